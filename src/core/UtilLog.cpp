// Util: log switches, the SDK log sink and the text of logged values.
#include <charconv>
#include <typeindex>

#include "core/base/ReflectionUtils.h"
#include "core/Util.h"
#include "platform/engine/Debug.h"
#include "sdk/SdkLog.h"

namespace Master {
namespace {

bool s_isLog = true;
bool s_isTestMode = false;

}  // namespace

bool Util::IsLog() { return s_isLog; }
void Util::IsLog(bool value) { s_isLog = value; }
bool Util::IsTestMode() { return s_isTestMode; }
void Util::IsTestMode(bool value) { s_isTestMode = value; }

void Util::EmitDebug(const std::string& line) { sdk::SdkLog::Log(line); }
void Util::EmitWarning(const std::string& line) { sdk::SdkLog::LogWarning(line); }
void Util::EmitError(const std::string& line) { sdk::SdkLog::LogError(line); }

void Util::ArgsError(const std::string& line) { engine::Debug::LogError(line); }

std::string Util::TypeName(const std::type_info& type) { return ReflectionUtils::TypeName(std::type_index(type)); }

std::string Util::ShortestFloat(double value, bool single) {
  char buffer[64];
  const auto result = single ? std::to_chars(buffer, buffer + sizeof(buffer), static_cast<float>(value))
                             : std::to_chars(buffer, buffer + sizeof(buffer), value);
  std::string text(buffer, result.ptr);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

std::string Util::AnyToString(const std::any& value) {
  if (!value.has_value() || value.type() == typeid(std::nullptr_t)) return "null";
  if (const auto* v = std::any_cast<std::string>(&value)) return *v;
  if (const auto* v = std::any_cast<const char*>(&value)) return *v ? *v : "null";
  if (const auto* v = std::any_cast<bool>(&value)) return LogText(*v);
  if (const auto* v = std::any_cast<int32_t>(&value)) return LogText(*v);
  if (const auto* v = std::any_cast<int64_t>(&value)) return LogText(*v);
  if (const auto* v = std::any_cast<uint32_t>(&value)) return LogText(*v);
  if (const auto* v = std::any_cast<uint64_t>(&value)) return LogText(*v);
  if (const auto* v = std::any_cast<float>(&value)) return LogText(*v);
  if (const auto* v = std::any_cast<double>(&value)) return LogText(*v);
  if (const auto* v = std::any_cast<char>(&value)) return LogText(*v);
  return TypeName(value.type());
}

}  // namespace Master
