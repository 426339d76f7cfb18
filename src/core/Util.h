// Shared static helpers of the framework: the "tag->v1, v2" log convention, number,
// money and time formatting, dialog argument access, small list helpers and the
// shop catalogue cache. Formatting is culture invariant ('.' decimal separator).
#pragma once

#include <algorithm>
#include <any>
#include <charconv>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/GeneralProductItemData.h"
#include "core/ShopGoodItem.h"
#include "core/ShopItemRow.h"

namespace Master {

class Util {
 public:
  // Debug logging on (initially true).
  static bool IsLog();
  static void IsLog(bool value);
  // Shows the test-mode buttons (initially false).
  static bool IsTestMode();
  static void IsTestMode(bool value);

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
    std::string text;
    AppendLogValue(text, value);
    return text;
  }
  // Appends the log text of one value.
  template <class T>
  static void AppendLogValue(std::string& out, const T& value);
  // Log text of a type-erased value: the value for the usual scalar and text kinds, else the type name.
  static std::string AnyToString(const std::any& value);

  // ---- Platform ------------------------------------------------------------
  static bool IsIOS();
  static bool IsAndroid();

  // ---- Arguments -----------------------------------------------------------
  // Element `index` of dialog arguments as a T; the default (with a log line) when it is
  // missing or of another type; T{} for an empty element.
  template <class T>
  static T TryGetArgs(const std::vector<std::any>* args, int index, T defaultValue);
  template <class T>
  static T TryGetArgs(const std::vector<std::any>& args, int index, T defaultValue) {
    return TryGetArgs<T>(&args, index, std::move(defaultValue));
  }

  // ---- Numbers -------------------------------------------------------------
  static char GetDotChar();
  // Truncates towards zero to keepCount decimals; exactly that many decimals, or up to
  // that many with isTrimZero.
  static std::string NumberToString(double value, int keepCount, bool isTrimZero = false);
  // "0" for v <= 0, else grouped by thousands.
  static std::string ToThousandsString(int64_t v);
  // atomValue is the number times 10000.
  static std::string ToThousandAtomString(int64_t atomValue, int keepCount = 3);
  static std::string ToThousandString(double v);
  // Currency symbol + the value converted into the current currency (keepCount unused).
  static std::string CurrencyToRateMoneyString(double value, int keepCount, bool trim = true);
  // value is in ten-thousandths of a dollar.
  static std::string ToUsdStrAuto(int64_t value);
  static std::string ToKMBTUnitString(int64_t v);
  static std::string ToKMBTUnitString(const std::string& numberStr);
  // "5k" -> 5000; no unit letter -> 0; throws std::invalid_argument on a malformed number.
  static int64_t KMBTStringToLong(const std::string& str);

  // ---- Time ----------------------------------------------------------------
  // Now, Unix seconds / milliseconds, from the engine clock.
  static int64_t localTimeStamp();
  static int64_t localTimeStampMill();
  // The engine clock's time-zone offset from UTC, seconds.
  static int32_t UtcOffsetSeconds();
  static int64_t DateToTimeStamp(std::chrono::sys_seconds utcDate);
  static int64_t DateToTimeStamp(std::chrono::local_seconds localDate);
  static int64_t DateToTimeStampMill(std::chrono::sys_time<std::chrono::milliseconds> utcDate);
  static int64_t DateToTimeStampMill(std::chrono::local_time<std::chrono::milliseconds> localDate);
  static std::chrono::local_seconds TimeStampToDate(int64_t seconds);
  // Local "yyyy-MM-dd HH:mm:ss".
  static std::string TimeStampFormat(int64_t seconds);
  // Local "yyyy-MM-dd".
  static std::string TimeStampFormatDate(int64_t seconds);
  // UTC "yyyy/MM/dd HH:mm:ss".
  static std::string ConvertTimestampToDateTime(int64_t seconds);
  // "0" for 0, else local "yyyy/MM/dd/HH:mm:ss".
  static std::string TimeLogStr(int64_t seconds);
  // Up to maxCount parts of "1d 2h 3m 4s".
  static std::string FormatSeconds(int64_t seconds, int maxCount = 3);
  // "1D 01:01:01"; the day part only when there is a whole day.
  static std::string FormatSecondsWithDay(int64_t seconds);
  // Total hours (not limited to a day), minutes and seconds, two digits each.
  static void FormatSeconds(int64_t seconds, std::string& hourStr, std::string& minStr, std::string& secStr);
  // Total minutes and seconds, two digits each.
  static void FormatSeconds(int64_t seconds, std::string& minStr, std::string& secStr);

  // ---- Small utilities -----------------------------------------------------
  template <class T, class U>
  static bool HasArrayKey(const std::vector<T>& array, const U& value) {
    return std::find(array.begin(), array.end(), value) != array.end();
  }
  // Ordinal, ASCII case-insensitive.
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
  // "null" for null, else "[a,b,c]".
  template <class T>
  static std::string ListToStr(const std::vector<T>* values);
  template <class T>
  static std::string ListToStr(const std::vector<T>& values) { return ListToStr(&values); }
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
  static std::string TypeName(const std::type_info& type);
  static std::string ShortestFloat(double value, bool single);
  static uint64_t TimeSeed();
};

template <class T>
void Util::AppendLogValue(std::string& out, const T& value) {
  using Plain = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<Plain, std::nullptr_t>) {
    out += "null";
  } else if constexpr (std::is_same_v<Plain, bool>) {
    out += value ? "True" : "False";
  } else if constexpr (std::is_same_v<Plain, char>) {
    out += value;
  } else if constexpr (std::is_integral_v<Plain>) {
    out += std::to_string(value);
  } else if constexpr (std::is_floating_point_v<Plain>) {
    out += ShortestFloat(static_cast<double>(value), std::is_same_v<Plain, float>);
  } else if constexpr (std::is_enum_v<Plain>) {
    out += std::to_string(static_cast<std::underlying_type_t<Plain>>(value));
  } else if constexpr (std::is_array_v<Plain>) {
    out += std::string_view(value);
  } else if constexpr (std::is_same_v<Plain, const char*> || std::is_same_v<Plain, char*>) {
    out += value ? std::string_view(value) : std::string_view("null");
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    out += std::string_view(value);
  } else if constexpr (std::is_same_v<Plain, std::any>) {
    out += AnyToString(value);
  } else if constexpr (requires { value.has_value(); *value; }) {
    if (value.has_value()) AppendLogValue(out, *value);
    else out += "null";
  } else if constexpr (std::is_pointer_v<Plain>) {
    if (value == nullptr) {
      out += "null";
    } else {
      std::ostringstream text;
      text << static_cast<const void*>(value);
      out += text.str();
    }
  } else {
    std::ostringstream text;
    text << value;
    out += text.str();
  }
}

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
