// Util: the static helpers the framework's code calls by name. Each job lives in its own
// piece of core/base (log text, number text, time text, "now", money text); Util forwards to
// them and adds the "tag->v1, v2" log convention, dialog arguments and the shop catalogue.
#pragma once

#include <algorithm>
#include <any>
#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/GeneralProductItemData.h"
#include "core/ShopGoodItem.h"
#include "core/ShopItemRow.h"
#include "core/base/LogSwitch.h"
#include "core/base/LogText.h"
#include "core/base/MoneyText.h"
#include "core/base/Now.h"
#include "core/base/NumberStrings.h"
#include "core/base/TextCompare.h"
#include "core/base/TimeText.h"

namespace Master {

class Util {
 public:
  // Debug logging on (initially true).
  static bool IsLog() { return LogSwitch::IsLog(); }
  static void IsLog(bool value) { LogSwitch::IsLog(value); }
  // Shows the test-mode buttons (initially false).
  static bool IsTestMode() { return LogSwitch::IsTestMode(); }
  static void IsTestMode(bool value) { LogSwitch::IsTestMode(value); }

  // ---- Logging -------------------------------------------------------------
  // tag + "->" + the values joined with ", "; null is "null", bools "True"/"False".
  template <class... V>
  static std::string ToLogMessage(std::string_view tag, const V&... values) {
    std::string line(tag);
    line += "->";
    [[maybe_unused]] bool first = true;
    ((line += first ? "" : ", ", first = false, AppendLogValue(line, values)), ...);
    return line;
  }
  template <class... V>
  static void LogDebug(std::string_view tag, const V&... values) {
    if (IsLog()) EmitDebug(ToLogMessage(tag, values...));
  }
  template <class... V>
  static void LogWarning(std::string_view tag, const V&... values) {
    if (IsLog()) EmitWarning(ToLogMessage(tag, values...));
  }
  template <class... V>
  static void LogError(std::string_view tag, const V&... values) {
    if (IsLog()) EmitError(ToLogMessage(tag, values...));
  }

  // Log text of one value.
  template <class T>
  static std::string LogText(const T& value) {
    return Master::LogText::Of<FrameworkLogStyle>(value);
  }
  // Appends the log text of one value.
  template <class T>
  static void AppendLogValue(std::string& out, const T& value) {
    Master::LogText::Append<FrameworkLogStyle>(out, value);
  }
  // Log text of a type-erased value: the value for the usual scalar and text kinds, else the type name.
  static std::string AnyToString(const std::any& value) { return Master::LogText::AnyText<FrameworkLogStyle>(value); }

  // ---- Platform ------------------------------------------------------------
  static bool IsIOS();
  static bool IsAndroid();
  // Switches off the mesh renderer of the scene object with that tag.
  static void HideMeshRenderByTag(const std::string& tag);

  // ---- Arguments -----------------------------------------------------------
  // Element `index` of dialog arguments as a T; the default (with a log line) when it is
  // missing or of another type; T{} for an empty element.
  template <class T>
  static T TryGetArgs(const std::vector<std::any>* args, int index, T defaultValue);
  template <class T>
  static T TryGetArgs(const std::vector<std::any>& args, int index, T defaultValue) {
    return TryGetArgs<T>(&args, index, std::move(defaultValue));
  }

  // ---- Numbers (see NumberStrings) -----------------------------------------
  static char GetDotChar() { return NumberStrings::GetDotChar(); }
  static std::string NumberToString(double value, int keepCount, bool isTrimZero = false) {
    return NumberStrings::NumberToString(value, keepCount, isTrimZero);
  }
  static std::string ToThousandsString(int64_t v) { return NumberStrings::ToThousandsString(v); }
  static std::string ToThousandAtomString(int64_t atomValue, int keepCount = 3) {
    return NumberStrings::ToThousandAtomString(atomValue, keepCount);
  }
  static std::string ToThousandString(double v) { return NumberStrings::ToThousandString(v); }
  // Currency symbol + the value converted into the current currency (keepCount unused).
  static std::string CurrencyToRateMoneyString(double value, int /*keepCount*/, bool trim = true) {
    return MoneyText::Format(value, trim);
  }
  static std::string ToUsdStrAuto(int64_t value) { return NumberStrings::ToUsdStrAuto(value); }
  static std::string ToKMBTUnitString(int64_t v) { return NumberStrings::ToKMBTUnitString(v); }
  static std::string ToKMBTUnitString(const std::string& numberStr) {
    return NumberStrings::ToKMBTUnitString(numberStr);
  }
  static int64_t KMBTStringToLong(const std::string& str) { return NumberStrings::KMBTStringToLong(str); }

  // ---- Time (see Now and TimeText) -----------------------------------------
  // Now, Unix seconds / milliseconds.
  static int64_t localTimeStamp() { return Now::UnixSeconds(); }
  static int64_t localTimeStampMill() { return Now::UnixMillis(); }
  static int32_t UtcOffsetSeconds() { return Now::UtcOffsetSeconds(); }
  static int64_t DateToTimeStamp(std::chrono::sys_seconds utcDate) { return TimeText::DateToTimeStamp(utcDate); }
  static int64_t DateToTimeStamp(std::chrono::local_seconds localDate) { return TimeText::DateToTimeStamp(localDate); }
  static int64_t DateToTimeStampMill(std::chrono::sys_time<std::chrono::milliseconds> utcDate) {
    return TimeText::DateToTimeStampMill(utcDate);
  }
  static int64_t DateToTimeStampMill(std::chrono::local_time<std::chrono::milliseconds> localDate) {
    return TimeText::DateToTimeStampMill(localDate);
  }
  static std::chrono::local_seconds TimeStampToDate(int64_t seconds) { return TimeText::TimeStampToDate(seconds); }
  static std::string TimeStampFormat(int64_t seconds) { return TimeText::TimeStampFormat(seconds); }
  static std::string TimeStampFormatDate(int64_t seconds) { return TimeText::TimeStampFormatDate(seconds); }
  static std::string ConvertTimestampToDateTime(int64_t seconds) {
    return TimeText::ConvertTimestampToDateTime(seconds);
  }
  static std::string TimeLogStr(int64_t seconds) { return TimeText::TimeLogStr(seconds); }
  static std::string FormatSeconds(int64_t seconds, int maxCount = 3) {
    return TimeText::FormatSeconds(seconds, maxCount);
  }
  static std::string FormatSecondsWithDay(int64_t seconds) { return TimeText::FormatSecondsWithDay(seconds); }
  static void FormatSeconds(int64_t seconds, std::string& hourStr, std::string& minStr, std::string& secStr) {
    TimeText::FormatSeconds(seconds, hourStr, minStr, secStr);
  }
  static void FormatSeconds(int64_t seconds, std::string& minStr, std::string& secStr) {
    TimeText::FormatSeconds(seconds, minStr, secStr);
  }

  // ---- Small utilities -----------------------------------------------------
  template <class T, class U>
  static bool HasArrayKey(const std::vector<T>& array, const U& value) {
    return std::find(array.begin(), array.end(), value) != array.end();
  }
  // Ordinal, ASCII case-insensitive.
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return Master::EqualsIgnoreCase(a, b); }
  // "null" for null, else "[a,b,c]".
  template <class T>
  static std::string ListToStr(const std::vector<T>* values);
  template <class T>
  static std::string ListToStr(const std::vector<T>& values) {
    return ListToStr(&values);
  }
  // "null" for null, else "[" + element `index` of each inner list joined with ", " + "]".
  template <class T>
  static std::string List2ToStr(const std::vector<std::vector<T>>* values, int index);
  template <class T>
  static std::string List2ToStr(const std::vector<std::vector<T>>& values, int index) {
    return List2ToStr(&values, index);
  }
  // Fisher-Yates with a fresh time-seeded generator; an element may stay in place.
  template <class T>
  static void Shuffle(std::vector<T>& list);

  // ---- Shop catalogue ------------------------------------------------------
  // Loads the "ShopItem" text asset and indexes its rows by product id.
  static void ShopItemInit();
  static const std::map<int32_t, ShopItemRow>& ShopItemCfg();
  // Built on first use from rows 0 .. count - 1; throws std::out_of_range on a gap.
  static const std::vector<GeneralProductItemData>& GetShopItemData();
  static const std::vector<ShopGoodItem>& GetShopGoodItem();

 private:
  static void EmitDebug(const std::string& line);
  static void EmitWarning(const std::string& line);
  static void EmitError(const std::string& line);
  static void ArgsError(const std::string& line);
  static std::string TypeName(const std::type_info& type) { return Master::LogText::FullTypeName(type); }
  static uint64_t TimeSeed();
};

template <class T>
T Util::TryGetArgs(const std::vector<std::any>* args, int index, T defaultValue) {
  if (args == nullptr || args->empty()) {
    ArgsError("GetArgsException on getting index=" + std::to_string(index) + " >>>args is null!!! ");
    return defaultValue;
  }
  if (index < 0 || index >= static_cast<int>(args->size())) {
    ArgsError("GetArgsException on getting index=" + std::to_string(index) + " >>>error index!!! " +
              "args Length=" + std::to_string(args->size()));
    return defaultValue;
  }
  const std::any& element = (*args)[static_cast<size_t>(index)];
  if (!element.has_value() || element.type() == typeid(std::nullptr_t)) return T{};
  if (const T* typed = std::any_cast<T>(&element)) return *typed;
  ArgsError("GetArgsException on getting index=" + std::to_string(index) + " >>> args=" + AnyToString(element) +
            " >>> [" + TypeName(element.type()) + "] can not convert to [" + TypeName(typeid(T)) + "]");
  return defaultValue;
}

template <class T>
std::string Util::ListToStr(const std::vector<T>* values) {
  if (values == nullptr) return "null";
  std::string text = "[";
  for (size_t i = 0; i < values->size(); ++i) {
    if (i > 0) text += ",";
    AppendLogValue(text, (*values)[i]);
  }
  return text + "]";
}

template <class T>
std::string Util::List2ToStr(const std::vector<std::vector<T>>* values, int index) {
  if (values == nullptr) return "null";
  std::string text = "[";
  for (size_t i = 0; i < values->size(); ++i) {
    if (i > 0) text += ", ";
    AppendLogValue(text, (*values)[i].at(static_cast<size_t>(index)));
  }
  return text + "]";
}

template <class T>
void Util::Shuffle(std::vector<T>& list) {
  std::mt19937_64 generator(TimeSeed());
  for (size_t n = list.size(); n > 1; --n) {
    std::uniform_int_distribution<size_t> pick(0, n - 1);
    std::swap(list[pick(generator)], list[n - 1]);
  }
}

}  // namespace Master
