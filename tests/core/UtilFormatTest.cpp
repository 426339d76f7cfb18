#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Util.h"
#include "core/base/NumberFormat.h"
#include "platform/engine/LogCapture.h"
#include "support/RuntimeFixture.h"

namespace Master {
namespace {

struct TextCase {
  std::string actual;
  std::string expected;
};

void ExpectAll(const std::vector<TextCase>& cases) {
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
}

TEST(UtilNumbers, NumberToStringTruncatesTowardsZero) {
  ExpectAll({
      {Util::NumberToString(2.789, 2), "2.78"},
      {Util::NumberToString(-2.789, 2), "-2.78"},
      {Util::NumberToString(2.5, 2, true), "2.5"},
      {Util::NumberToString(7.0, 1, true), "7"},
      {Util::NumberToString(7.0, 2), "7.00"},
      {Util::NumberToString(3.99, 0), "3"},
      {Util::NumberToString(-3.99, 0), "-3"},
  });
}

TEST(UtilNumbers, ThousandFormats) {
  ExpectAll({
      {Util::ToThousandAtomString(123456789, 3), "12,345.678"},
      {Util::ToThousandAtomString(12000LL * 10000), "12,000"},
      {Util::ToThousandAtomString(0), "0"},
      {Util::ToThousandAtomString(5000), "0.5"},
      {Util::ToThousandAtomString(12345678, 2), "1,234.56"},
      {Util::ToThousandString(1234.5), "1,234.5"},
      {Util::ToThousandsString(0), "0"},
      {Util::ToThousandsString(-5), "0"},
      {Util::ToThousandsString(999), "999"},
      {Util::ToThousandsString(1234567), "1,234,567"},
      {Util::ToUsdStrAuto(19990), "1.999"},
      {Util::ToUsdStrAuto(19999), "1.999"},
      {Util::ToUsdStrAuto(10000), "1"},
  });
}

TEST(UtilNumbers, KMBTUnits) {
  ExpectAll({
      {Util::ToKMBTUnitString(999), "999"},
      {Util::ToKMBTUnitString(1000), "1.00k"},
      {Util::ToKMBTUnitString(1234), "1.23k"},
      {Util::ToKMBTUnitString(12345), "12.3k"},
      {Util::ToKMBTUnitString(123456), "123k"},
      {Util::ToKMBTUnitString(1234567), "1.23m"},
      {Util::ToKMBTUnitString(1234567890), "1.23b"},
      {Util::ToKMBTUnitString(12345678901234), "12.3t"},
      {Util::ToKMBTUnitString(std::string("123456789012345")), "123t"},
      {Util::ToKMBTUnitString(std::string("1234567890123456")), "1234t"},
  });
}

TEST(UtilNumbers, KMBTStringToLong) {
  EXPECT_EQ(Util::KMBTStringToLong(""), 0);
  EXPECT_EQ(Util::KMBTStringToLong("5k"), 5000);
  EXPECT_EQ(Util::KMBTStringToLong("3m"), 3000000);
  EXPECT_EQ(Util::KMBTStringToLong("2b"), 2000000000LL);
  EXPECT_EQ(Util::KMBTStringToLong("7t"), 7000000000000LL);
  EXPECT_EQ(Util::KMBTStringToLong("5000"), 0);
  try {
    Util::KMBTStringToLong("1.5k");
    FAIL() << "1.5k parsed";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()).rfind("format failed：1.5k, ", 0), 0u) << e.what();
  }
  EXPECT_THROW(Util::KMBTStringToLong("k"), std::invalid_argument);
}

TEST(UtilNumbers, NumberFormatPatterns) {
  ExpectAll({
      {NumberFormat::Fixed(2.675, 2), "2.67"},  // the binary value is just below 2.675
      {NumberFormat::Fixed(-0.001, 2), "0.00"},
      {NumberFormat::Trimmed(1.50, 2), "1.5"},
      {NumberFormat::Trimmed(2.0, 3), "2"},
      {NumberFormat::Grouped(0), ""},
      {NumberFormat::Grouped(-1234567), "-1,234,567"},
      {NumberFormat::GroupedFixed(1234567.8916, 3), "1,234,567.892"},
      {NumberFormat::Padded(7, 2), "07"},
      {NumberFormat::Padded(123, 2), "123"},
  });
  EXPECT_EQ(Util::GetDotChar(), '.');
}

TEST(UtilDurations, FormatSeconds) {
  ExpectAll({
      {Util::FormatSeconds(0), "0s"},
      {Util::FormatSeconds(5), "5s"},
      {Util::FormatSeconds(60), "1m 0s"},
      {Util::FormatSeconds(3725), "1h 2m 5s"},
      {Util::FormatSeconds(90061), "1d 1h 1m "},
      {Util::FormatSeconds(86400), "1d 0h "},
      {Util::FormatSeconds(3725, 2), "1h 2m "},
      {Util::FormatSecondsWithDay(90061), "1D 01:01:01"},
      {Util::FormatSecondsWithDay(3725), "01:02:05"},
  });
  std::string h, m, s;
  Util::FormatSeconds(90061, h, m, s);
  EXPECT_EQ(h + ":" + m + ":" + s, "25:01:01");
  Util::FormatSeconds(3725, m, s);
  EXPECT_EQ(m + ":" + s, "62:05");
}

class UtilTime : public bktest::RuntimeFixture {};

TEST_F(UtilTime, DatesUseTheEngineClockAndItsTimeZone) {
  clock->SetUtcOffset(8 * 3600);
  const int64_t t = 1700000000;  // 2023-11-14 22:13:20 UTC
  ExpectAll({
      {Util::TimeStampFormat(t), "2023-11-15 06:13:20"},
      {Util::TimeStampFormatDate(t), "2023-11-15"},
      {Util::ConvertTimestampToDateTime(t), "2023/11/14 22:13:20"},
      {Util::TimeLogStr(t), "2023/11/15/06:13:20"},
      {Util::TimeLogStr(0), "0"},
  });
  EXPECT_EQ(Util::localTimeStampMill(), clock->NowUnixMillis());
  EXPECT_EQ(Util::localTimeStamp(), clock->NowUnixMillis() / 1000);
  EXPECT_EQ(Util::DateToTimeStamp(Util::TimeStampToDate(t)), t);
  EXPECT_EQ(Util::TimeStampToDate(t).time_since_epoch().count(), t + 8 * 3600);
}

TEST(UtilLog, MessageIsTagArrowAndValuesJoined) {
  const char* none = nullptr;
  ExpectAll({
      {Util::ToLogMessage("save", "a", 1.5), "save->a, 1.5"},
      {Util::ToLogMessage("t"), "t->"},
      {Util::ToLogMessage("t", nullptr, none, true, false), "t->null, null, True, False"},
      {Util::ToLogMessage("t", 0.1f, 42, std::string("s"), 'c'), "t->0.1, 42, s, c"},
      {Util::ToLogMessage("t", std::optional<int>{}, std::any(7)), "t->null, 7"},
  });
}

TEST(UtilSmall, ListsAndComparisons) {
  const std::vector<int> values{1, 2, 3};
  const std::vector<std::vector<int>> rows{{1, 2}, {3, 4}};
  ExpectAll({
      {Util::ListToStr(values), "[1,2,3]"},
      {Util::ListToStr<int>(nullptr), "null"},
      {Util::ListToStr(std::vector<int>{}), "[]"},
      {Util::List2ToStr(rows, 1), "[2, 4]"},
      {Util::List2ToStr<int>(nullptr, 0), "null"},
  });
  EXPECT_TRUE(Util::EqualsIgnoreCase("Gem", "gEM"));
  EXPECT_FALSE(Util::EqualsIgnoreCase("Gem", "Gems"));
  EXPECT_TRUE(Util::HasArrayKey(values, 2));
  EXPECT_FALSE(Util::HasArrayKey(values, 9));
}

TEST(UtilArgs, TryGetArgsReturnsTheElementOrTheDefault) {
  engine::LogCapture log;
  const std::vector<std::any> args{std::any(5), std::any(std::string("x")), std::any()};

  EXPECT_EQ(Util::TryGetArgs<int>(args, 0, -1), 5);
  EXPECT_EQ(Util::TryGetArgs<std::string>(args, 1, "d"), "x");
  EXPECT_EQ(log.lines().size(), 0u);

  EXPECT_EQ(Util::TryGetArgs<int>(args, 3, -1), -1);
  EXPECT_TRUE(log.Contains("GetArgsException on getting index=3 >>>error index!!! args Length=3"));
  EXPECT_EQ(Util::TryGetArgs<int>(args, -1, -1), -1);
  EXPECT_EQ(Util::TryGetArgs<int>(nullptr, 0, -1), -1);
  EXPECT_TRUE(log.Contains("GetArgsException on getting index=0 >>>args is null!!! "));
  EXPECT_EQ(Util::TryGetArgs<int>(std::vector<std::any>{}, 0, -1), -1);

  EXPECT_EQ(Util::TryGetArgs<int>(args, 1, -1), -1);
  EXPECT_TRUE(log.Contains("GetArgsException on getting index=1 >>> args=x >>> ["));
  EXPECT_TRUE(log.Contains("] can not convert to [int]"));

  // An empty element is "null": the value-initialised T, not the default.
  EXPECT_EQ(Util::TryGetArgs<int*>(args, 2, reinterpret_cast<int*>(0x10)), nullptr);
}

}  // namespace
}  // namespace Master
