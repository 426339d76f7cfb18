#include <gtest/gtest.h>

#include <string>

#include "core/NumberText.h"
#include "core/Util.h"
#include "payments/CurrencyFixture.h"

using Master::NumberMode;
using Master::NumberText;

namespace {

class NumberTextTest : public bktest::CurrencyFixture {};

TEST_F(NumberTextTest, EachModeFormatsAndWraps) {
  UseCountry("US");
  struct Case {
    NumberMode mode;
    int64_t value;
    const char* expected;
  };
  for (const Case& c : {Case{NumberMode::Normal, 1234567, "1234567"}, Case{NumberMode::Normal, -5, "-5"},
                        Case{NumberMode::KMBT, 12345, "12.3k"}, Case{NumberMode::Currency, 12345678, "$1,234.567"},
                        Case{NumberMode::Currency, 5, "$0.000"}, Case{NumberMode::Thousand, 1234567, "1,234,567"},
                        Case{NumberMode::Thousand, 0, "0"}, Case{NumberMode::ThousandAtom, 123456789, "12,345.678"}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    EXPECT_EQ(NumberText::Format(c.value, c.mode), c.expected);
    EXPECT_EQ(NumberText::Format(c.value, c.mode, "<", ">"), std::string("<") + c.expected + ">");
  }
}

TEST_F(NumberTextTest, CurrencyModeUsesTheCurrentCurrency) {
  UseCountry("IN");
  EXPECT_EQ(NumberText::Format(19990, NumberMode::Currency), "Rs139.93");
  UseCountry("ID");
  EXPECT_EQ(NumberText::Format(10000000, NumberMode::Currency), "Rp14,000,000");
}

TEST_F(NumberTextTest, UnknownModeGivesNoTextAndNoWrapping) {
  EXPECT_EQ(NumberText::Format(7, static_cast<NumberMode>(9), "<", ">"), "");
}

TEST_F(NumberTextTest, UtilCurrencyStringIsSymbolAndConvertedValue) {
  UseCountry("IN");
  EXPECT_EQ(Master::Util::CurrencyToRateMoneyString(1.999, 0), "Rs139.93");
  EXPECT_EQ(Master::Util::CurrencyToRateMoneyString(1.999, 5, true), "Rs139.93");
  UseCountry("US");
  EXPECT_EQ(Master::Util::CurrencyToRateMoneyString(1234.5, 1, false), "$1,234.500");
}

}  // namespace
