// Text forms the SDK layer writes into log lines: bools as "True"/"False",
// floats in their shortest round-trip form, std::any by what it holds.
#pragma once

#include <any>
#include <string>
#include <typeinfo>

#include "core/base/LogText.h"

namespace sdk {

class SdkText {
 public:
  static std::string Of(bool value) { return value ? "True" : "False"; }
  static std::string Of(float value) { return Master::LogText::Of<Master::SdkLogStyle>(value); }
  static std::string Of(double value) { return Master::LogText::Of<Master::SdkLogStyle>(value); }
  // Empty for an empty std::any; strings and numbers by value; other objects by type name.
  static std::string Of(const std::any& value) { return Master::LogText::AnyText<Master::SdkLogStyle>(value); }
  // A type's name without namespaces, e.g. "FixedAndroidProxy".
  static std::string ShortTypeName(const std::type_info& type) { return Master::LogText::ShortTypeName(type); }

  // Appends one part of a line; a null C string adds nothing.
  template <class T>
  static void Append(std::string& out, const T& part) {
    Master::LogText::Append<Master::SdkLogStyle>(out, part);
  }
};

}  // namespace sdk
