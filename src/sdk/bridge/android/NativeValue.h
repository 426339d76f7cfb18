// A value boxed for the native side under its native class name
// ("java.lang.Integer", ...), and the unboxing of values coming back.
#pragma once

#include <any>
#include <optional>
#include <string>

namespace sdk::bridge {

struct NativeValue {
  std::string className;
  std::any value;

  // Boxes integers, texts, bools and floating values by type; anything else passes unchanged.
  static std::any Box(const std::any& value);
  // The value as T, whether plain or boxed; nothing when it holds something else.
  template <class T>
  static std::optional<T> Unbox(const std::any& value) {
    if (auto* plain = std::any_cast<T>(&value)) return *plain;
    if (auto* boxed = std::any_cast<NativeValue>(&value)) {
      if (auto* inner = std::any_cast<T>(&boxed->value)) return *inner;
    }
    return std::nullopt;
  }
  // The inner value of a boxed value, else the value itself.
  static const std::any& Unwrap(const std::any& value);
};

}  // namespace sdk::bridge
