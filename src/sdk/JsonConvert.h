// Lenient conversion of one JSON value to a requested type, the way loosely
// typed remote values are read: numbers, numeric texts and bools interconvert;
// anything else yields no value.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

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
      if (value.is_number_integer()) return static_cast<T>(value.template get<int64_t>());
      if (value.is_number_float()) return static_cast<T>(std::lround(value.template get<double>()));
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
      if (value.is_number()) return static_cast<T>(value.template get<double>());
      if (value.is_string()) {
        try {
          size_t used = 0;
          const auto& s = value.template get_ref<const std::string&>();
          const double parsed = std::stod(s, &used);
          if (used == s.size()) return static_cast<T>(parsed);
        } catch (const std::exception&) {
        }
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
};

}  // namespace sdk
