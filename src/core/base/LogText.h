// Text of values written into log lines. One formatter serves the framework's "tag->v1, v2"
// lines and the SDK's "UBridge:" lines; a style type fixes the few places where they differ.
#pragma once

#include <any>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Master {

// Framework lines: null is "null", exponents "E", std::any names types in full.
struct FrameworkLogStyle {
  static constexpr std::string_view kNull = "null";
  static constexpr bool kUpperExponent = true;
  static constexpr bool kShortTypeNames = false;
  // std::any also shows unsigned, char and null values.
  static constexpr bool kWideAny = true;
};

// SDK lines: null adds nothing, exponents "e", types by their outer name.
struct SdkLogStyle {
  static constexpr std::string_view kNull = "";
  static constexpr bool kUpperExponent = false;
  static constexpr bool kShortTypeNames = true;
  static constexpr bool kWideAny = false;
};

class LogText {
 public:
  template <class Style, class T>
  static void Append(std::string& out, const T& value);

  template <class Style, class T>
  static std::string Of(const T& value) {
    std::string text;
    Append<Style>(text, value);
    return text;
  }

  // Shortest round-trip text; `single` formats as float.
  static std::string ShortestFloat(double value, bool single, bool upperExponent);
  static std::string FullTypeName(const std::type_info& type);
  // Without the outer namespaces, e.g. "FixedAndroidProxy"; template arguments keep theirs.
  static std::string ShortTypeName(const std::type_info& type);

  template <class Style>
  static std::string AnyText(const std::any& value) {
    return AnyText(value, Style::kNull, Style::kUpperExponent, Style::kShortTypeNames, Style::kWideAny);
  }

 private:
  static std::string AnyText(const std::any& value, std::string_view nullText, bool upperExponent, bool shortTypeNames,
                             bool wideAny);
};

template <class Style, class T>
void LogText::Append(std::string& out, const T& value) {
  using Plain = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<Plain, std::nullptr_t>) {
    out += Style::kNull;
  } else if constexpr (std::is_same_v<Plain, bool>) {
    out += value ? "True" : "False";
  } else if constexpr (std::is_same_v<Plain, char>) {
    out += value;
  } else if constexpr (std::is_integral_v<Plain>) {
    out += std::to_string(value);
  } else if constexpr (std::is_floating_point_v<Plain>) {
    out += ShortestFloat(static_cast<double>(value), std::is_same_v<Plain, float>, Style::kUpperExponent);
  } else if constexpr (std::is_enum_v<Plain>) {
    out += std::to_string(static_cast<std::underlying_type_t<Plain>>(value));
  } else if constexpr (std::is_array_v<Plain>) {
    out += std::string_view(value);
  } else if constexpr (std::is_same_v<Plain, const char*> || std::is_same_v<Plain, char*>) {
    out += value ? std::string_view(value) : Style::kNull;
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    out += std::string_view(value);
  } else if constexpr (std::is_same_v<Plain, std::any>) {
    out += AnyText<Style>(value);
  } else if constexpr (requires {
                         value.has_value();
                         *value;
                       }) {
    if (value.has_value())
      Append<Style>(out, *value);
    else
      out += Style::kNull;
  } else if constexpr (requires { value.dump(); }) {
    out += value.dump();
  } else if constexpr (std::is_pointer_v<Plain>) {
    if (value == nullptr) {
      out += Style::kNull;
    } else {
      std::ostringstream text;
      text << static_cast<const void*>(value);
      out += text.str();
    }
  } else if constexpr (requires(std::ostream & os) { os << value; }) {
    std::ostringstream text;
    text << value;
    out += text.str();
  } else {
    static_assert(
        requires { value.ToString(); }, "no text form for this log value");
    out += value.ToString();
  }
}

}  // namespace Master
