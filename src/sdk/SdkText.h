// Text forms the SDK layer writes into log lines: bools as "True"/"False",
// floats in their shortest round-trip form, std::any by what it holds.
#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

namespace sdk {

class SdkText {
 public:
  static std::string Of(bool value) { return value ? "True" : "False"; }
  static std::string Of(float value);
  static std::string Of(double value);
  // Empty for an empty std::any; strings and numbers by value; other objects by type name.
  static std::string Of(const std::any& value);
  // A type's name without namespaces, e.g. "FixedAndroidProxy".
  static std::string ShortTypeName(const std::type_info& type);

  // Appends one part of a line; a null C string adds nothing.
  template <class T>
  static void Append(std::string& out, const T& part) {
    using U = std::decay_t<T>;
    if constexpr (std::is_same_v<U, std::nullptr_t>) {
    } else if constexpr (std::is_array_v<T>) {
      out += std::string_view(part);
    } else if constexpr (std::is_same_v<U, bool>) {
      out += Of(part);
    } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
      if (part) out += part;
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
      out += std::string_view(part);
    } else if constexpr (std::is_same_v<U, char>) {
      out += part;
    } else if constexpr (std::is_integral_v<U> || std::is_enum_v<U>) {
      out += std::to_string(static_cast<std::conditional_t<std::is_enum_v<U>, int64_t, U>>(part));
    } else if constexpr (std::is_floating_point_v<U>) {
      out += Of(part);
    } else if constexpr (std::is_same_v<U, std::any>) {
      out += Of(part);
    } else if constexpr (requires { part.dump(); }) {
      out += part.dump();
    } else {
      static_assert(requires { part.ToString(); }, "no text form for this log part");
      out += part.ToString();
    }
  }
};

}  // namespace sdk
