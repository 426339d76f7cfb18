// Lenient conversion of one JSON value to a requested type, the way loosely
// typed remote values are read: numbers, numeric texts and bools interconvert;
// anything else, and a number outside the range of T, yields no value.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace sdk {

class JsonConvert {
 public:
  template <class T, class Json>
  static std::optional<T> To(const Json& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      if (value.is_string()) return value.template get<std::string>();
      if (value.is_boolean()) return std::string(value.template get<bool>() ? "True" : "False");
      if (value.is_null() || value.is_discarded()) return std::nullopt;
      return value.dump();
    } else if constexpr (std::is_same_v<T, bool>) {
      if (value.is_boolean()) return value.template get<bool>();
      if (value.is_number()) return value.template get<double>() != 0.0;
      if (value.is_string()) {
        const auto& s = value.template get_ref<const std::string&>();
        if (s == "true" || s == "True") return true;
        if (s == "false" || s == "False") return false;
      }
      return std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
      if (value.is_number_unsigned()) return Narrow<T>(value.template get<uint64_t>());
      if (value.is_number_integer()) return Narrow<T>(value.template get<int64_t>());
      if (value.is_number_float()) return RoundToInteger<T>(value.template get<double>());
      if (value.is_boolean()) return static_cast<T>(value.template get<bool>() ? 1 : 0);
      if (value.is_string()) {
        const auto& s = value.template get_ref<const std::string&>();
        T parsed{};
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed);
        if (ec == std::errc() && end == s.data() + s.size()) return parsed;
      }
      return std::nullopt;
    } else {
      static_assert(std::is_floating_point_v<T>);
      if (value.is_number()) return ToFloating<T>(value.template get<double>());
      if (value.is_string()) {
        try {
          size_t used = 0;
          const auto& s = value.template get_ref<const std::string&>();
          const double parsed = std::stod(s, &used);
          if (used == s.size()) return ToFloating<T>(parsed);
        } catch (const std::exception&) {}
      }
      return std::nullopt;
    }
  }

  // The member `key` of an object converted to T; nothing when absent or not an object.
  template <class T, class Json>
  static std::optional<T> Member(const Json& object, const std::string& key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    return To<T>(*it);
  }

 private:
  template <class T, class I>
  static std::optional<T> Narrow(I value) {
    if (!std::in_range<T>(value)) return std::nullopt;
    return static_cast<T>(value);
  }

  // Halves away from zero, as lround does.
  template <class T>
  static std::optional<T> RoundToInteger(double value) {
    const double rounded = std::round(value);
    // 2^63 and 2^64 are exact doubles; the int64 bound is compared as a half-open range.
    if (!(rounded >= -0x1p63 && rounded < 0x1p63)) return std::nullopt;
    return Narrow<T>(static_cast<int64_t>(rounded));
  }

  // Infinities and NaN pass; a finite value beyond T's range does not.
  template <class T>
  static std::optional<T> ToFloating(double value) {
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<T>::max())) {
      return std::nullopt;
    }
    return static_cast<T>(value);
  }
};

}  // namespace sdk
