/*
 * Does the part of log formatting that needs no templates: shortest float text, type names and the
 * text of a std::any. AnyText compares the held type with a fixed list and falls back to the
 * type's name, which ShortTypeName cuts down from FullTypeName. Its flags come from the style
 * types, so one body serves both log formats.
 */
#include "core/base/LogText.h"

#include <array>
#include <charconv>
#include <typeindex>

#include "core/base/ReflectionUtils.h"

namespace Master {

std::string LogText::ShortestFloat(double value, bool single, bool upperExponent) {
  std::array<char, 64> buffer{};
  // Narrowing back to float matters: 0.1f widened to double would print as 0.10000000149011612,
  // while as a float it prints as 0.1.
  const auto result = single ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<float>(value))
                             : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  std::string text(buffer.data(), result.ptr);
  if (upperExponent) {
    for (char& c : text) {
      if (c == 'e') c = 'E';
    }
  }
  return text;
}

std::string LogText::FullTypeName(const std::type_info& type) {
  return ReflectionUtils::TypeName(std::type_index(type));
}

std::string LogText::ShortTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Only a scope before the first '<' is cut, so a::B<c::D> gives B<c::D>. Without a '<' the
  // search covers the whole name.
  const auto angle = name.find('<');
  const auto scope = name.rfind("::", angle);
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string LogText::AnyText(const std::any& value, std::string_view nullText, bool upperExponent, bool shortTypeNames,
                             bool wideAny) {
  if (!value.has_value()) return std::string(nullText);
  if (wideAny && value.type() == typeid(std::nullptr_t)) return std::string(nullText);
  // any_cast matches the exact type without conversions, so a held short or std::string_view
  // passes every test and is shown by its type name.
  if (const auto* v = std::any_cast<std::string>(&value)) return *v;
  if (const auto* v = std::any_cast<const char*>(&value)) return *v ? std::string(*v) : std::string(nullText);
  if (const auto* v = std::any_cast<bool>(&value)) return *v ? "True" : "False";
  if (const auto* v = std::any_cast<int32_t>(&value)) return std::to_string(*v);
  if (const auto* v = std::any_cast<int64_t>(&value)) return std::to_string(*v);
  if (wideAny) {
    if (const auto* v = std::any_cast<uint32_t>(&value)) return std::to_string(*v);
    if (const auto* v = std::any_cast<uint64_t>(&value)) return std::to_string(*v);
  }
  if (const auto* v = std::any_cast<float>(&value)) return ShortestFloat(*v, true, upperExponent);
  if (const auto* v = std::any_cast<double>(&value)) return ShortestFloat(*v, false, upperExponent);
  if (wideAny) {
    if (const auto* v = std::any_cast<char>(&value)) return std::string(1, *v);
  }
  return shortTypeNames ? ShortTypeName(value.type()) : FullTypeName(value.type());
}

}  // namespace Master
