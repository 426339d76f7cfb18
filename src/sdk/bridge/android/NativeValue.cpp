/*
 * Tags plain values with their Java class names on the way out and strips that tag on the way in.
 */
#include "sdk/bridge/android/NativeValue.h"

#include <cstdint>

namespace sdk::bridge {

std::any NativeValue::Box(const std::any& value) {
  if (!value.has_value()) return value;
  if (value.type() == typeid(int32_t)) return NativeValue{"java.lang.Integer", value};
  if (value.type() == typeid(std::string)) return NativeValue{"java.lang.String", value};
  if (value.type() == typeid(int64_t)) return NativeValue{"java.lang.Long", value};
  if (value.type() == typeid(float)) return NativeValue{"java.lang.Float", value};
  if (value.type() == typeid(double)) return NativeValue{"java.lang.Double", value};
  if (value.type() == typeid(bool)) return NativeValue{"java.lang.Boolean", value};
  // A value that is already boxed also ends up here, so boxing twice does not nest it.
  return value;
}

const std::any& NativeValue::Unwrap(const std::any& value) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing.
  if (auto* boxed = std::any_cast<NativeValue>(&value)) return boxed->value;
  return value;
}

}  // namespace sdk::bridge
