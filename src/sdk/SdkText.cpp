/*
 * Turns numbers, std::any values and type names into the text used in log lines.
 */
#include "sdk/SdkText.h"

#include <cxxabi.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <memory>

namespace sdk {

namespace {

// Keeping F as the argument's own type matters: 0.1f prints as "0.1", but widened to double first
// it would print as "0.10000000149011612". The longest result for a double has 24 characters, so
// 64 are enough.
template <class F>
std::string Shortest(F value) {
  std::array<char, 64> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::string SdkText::Of(float value) { return Shortest(value); }
std::string SdkText::Of(double value) { return Shortest(value); }

// any_cast matches the exact stored type only, so an int16_t or a char*, for example, falls
// through to the type name.
std::string SdkText::Of(const std::any& value) {
  if (!value.has_value()) return "";
  if (auto* s = std::any_cast<std::string>(&value)) return *s;
  if (auto* c = std::any_cast<const char*>(&value)) return *c ? *c : "";
  if (auto* b = std::any_cast<bool>(&value)) return Of(*b);
  if (auto* i = std::any_cast<int32_t>(&value)) return std::to_string(*i);
  if (auto* l = std::any_cast<int64_t>(&value)) return std::to_string(*l);
  if (auto* f = std::any_cast<float>(&value)) return Of(*f);
  if (auto* d = std::any_cast<double>(&value)) return Of(*d);
  return ShortTypeName(value.type());
}

std::string SdkText::ShortTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Namespaces of template arguments stay; only the outer name is cut.
  const auto angle = name.find('<');
  // Searching backwards from '<' skips scopes inside template arguments. In "a::Box<b::C>", '<' is
  // at 6 and "::" is found at 1, so the text from 3 on, "Box<b::C>", remains.
  const auto scope = name.rfind("::", angle);
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace sdk
