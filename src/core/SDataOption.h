// A saved option holding one T, stored as JSON through nlohmann to_json/from_json of T.
// SDataTypeName<T> names T in the option's store key; specialise it for stable keys.
#pragma once

#include <any>
#include <nlohmann/json.hpp>
#include <string>
#include <typeinfo>

#include "core/ISDataOption.h"
#include "core/base/ReflectionUtils.h"

namespace Master {

// The full type name used in the key of GetOption<T>(); defaults to the demangled name.
template <class T>
struct SDataTypeName {
  static std::string value() { return ReflectionUtils::TypeName(typeid(T)); }
};

template <class T>
class SDataOption final : public ISDataOption {
 public:
  explicit SDataOption(std::string optionName) : ISDataOption(std::move(optionName), typeid(T)) {}

  std::any storeObject() const override { return data; }
  // A value of another type is an error (std::bad_any_cast).
  void storeObject(const std::any& value) override;

  std::string ToJson() const override { return nlohmann::json(data).dump(); }
  void FromJson(const std::string& text) override { data = nlohmann::json::parse(text).template get<T>(); }
  void ResetToDefault() override { data = T{}; }

  T data{};
};

// Out of line: inlined into a caller, GCC 12 reports a false -Warray-bounds on the any_cast.
template <class T>
[[gnu::noinline]] void SDataOption<T>::storeObject(const std::any& value) {
  data = std::any_cast<const T&>(value);
}

}  // namespace Master
