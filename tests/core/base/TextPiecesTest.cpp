// The ground-floor text pieces: one log-text formatter in two styles, number and time texts at
// the edges of their ranges, "now" without a Runtime and the money-text hook.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/base/LogText.h"
#include "core/base/MoneyText.h"
#include "core/base/Now.h"
#include "core/base/NumberFormat.h"
#include "core/base/NumberStrings.h"
#include "core/base/TimeText.h"
#include "platform/engine/Runtime.h"

namespace Master {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

TEST(LogTextStyles, FrameworkAndSdkDifferOnlyWhereTheirLinesDo) {
  // An empty any and one holding nullptr are different cases: only the second has a type for the
  // SDK style to name. That style also falls back to the type's name for uint32_t and char, where
  // the framework style prints the value.
  const struct {
    std::any value;
    const char* framework;
    const char* sdk;
  } cases[] = {
      {std::any{}, "null", ""},
      {std::any{nullptr}, "null", "decltype(nullptr)"},
      {std::any{std::string("text")}, "text", "text"},
      {std::any{true}, "True", "True"},
      {std::any{int64_t{-5}}, "-5", "-5"},
      {std::any{uint32_t{7}}, "7", "unsigned int"},
      {std::any{1e30}, "1E+30", "1e+30"},
      {std::any{0.1f}, "0.1", "0.1"},
      {std::any{'x'}, "x", "char"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LogText::AnyText<FrameworkLogStyle>(c.value), c.framework) << c.framework;
    EXPECT_EQ(LogText::AnyText<SdkLogStyle>(c.value), c.sdk) << c.sdk;
  }
  const char* none = nullptr;
  EXPECT_EQ(LogText::Of<FrameworkLogStyle>(none), "null");
  EXPECT_EQ(LogText::Of<SdkLogStyle>(none), "");
  EXPECT_EQ(LogText::Of<FrameworkLogStyle>(std::optional<int>{}), "null");
  EXPECT_EQ(LogText::Of<FrameworkLogStyle>(std::optional<int>{3}), "3");
  EXPECT_EQ(LogText::Of<SdkLogStyle>(2.5e-7), "2.5e-07");
}

TEST(NumberStringsRange, ExtremesNeitherWrapNorTurnNegative) {
  // Values beyond the int64 range stop at its ends. The amounts are counted in ten-thousandths, so
  // the largest, 9223372036854775807, reads as 922,337,203,685,477.58.
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {1e24, "922,337,203,685,477.58"},
      {-1e24, "-922,337,203,685,477.58"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
      {1.5, "1.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberStrings::ToThousandString(c.value), c.expected) << c.value;
  // The lowest int64 has no positive counterpart, so simply negating it would overflow.
  EXPECT_EQ(NumberStrings::ToThousandAtomString(kMin), "-922,337,203,685,477.58");
  EXPECT_EQ(NumberStrings::ToThousandAtomString(-5000), "-0.5");
  // The width of 2 is a minimum and cuts nothing off.
  EXPECT_EQ(NumberFormat::Padded(kMin, 2), "-9223372036854775808");
}

TEST(TimeTextRange, ExtremeTimesShowTheCalendarLimit) {
  // No Runtime: the system clock's zone, whichever it is, is added without overflow.
  const std::string high = TimeText::TimeLogStr(kMax);
  const std::string low = TimeText::TimeLogStr(kMin);
  const int highYear = std::stoi(high.substr(0, high.find('/')));
  // The search starts behind the minus sign, which stays in the text for stoi.
  const int lowYear = std::stoi(low.substr(0, low.find('/', 1)));
  EXPECT_TRUE(highYear > 30000 && highYear <= 32767) << high;
  EXPECT_TRUE(lowYear < -26000 && lowYear >= -32767) << low;
  EXPECT_EQ(TimeText::ConvertTimestampToDateTime(0), "1970/01/01 00:00:00");
}

TEST(NowWithoutRuntime, ReadsTheSystemClock) {
  // With a Runtime present the test would not reach the system clock path it is about.
  ASSERT_FALSE(engine::Runtime::HasCurrent());
  // Taken first, so the later reading cannot be smaller unless the clock is set back.
  const int64_t before =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  const int64_t now = Now::UnixMillis();
  EXPECT_GE(now, before);
  EXPECT_LT(now - before, 60'000);
}

// Brackets in place of the dollar sign show which formatter ran.
std::string Bracketed(double usd, bool trim) { return "[" + NumberFormat::Trimmed(usd, trim ? 1 : 3) + "]"; }

TEST(MoneyTextHook, InstalledFormatterIsUsedUntilRestored) {
  EXPECT_EQ(MoneyText::Format(1.5, true), "$1.5");
  EXPECT_EQ(MoneyText::Format(1.5, false), "$1.50");
  // The hook is shared by the whole process, so the earlier formatter is kept and put back for the
  // tests that follow.
  const MoneyText::Formatter previous = MoneyText::Install(&Bracketed);
  // 2.25 is exact in binary and lies midway between 2.2 and 2.3; the text takes the even digit.
  EXPECT_EQ(MoneyText::Format(2.25, true), "[2.2]");
  MoneyText::Install(previous);
  EXPECT_EQ(MoneyText::Format(2.25, true), "$2.25");
}

}  // namespace
}  // namespace Master
