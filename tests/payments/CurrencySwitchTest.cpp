#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Util.h"
#include "payments/CurrencyFixture.h"
#include "platform/engine/LogCapture.h"
#include "sdk/SdkTest.h"

using currency::Currency;

namespace {

class CurrencySwitchTest : public bktest::CurrencyFixture {
 protected:
  // Framework debug lines reach the log only with the SDK's log switch on.
  CurrencySwitchTest() { sdk::SdkTest::NeedLog(true); }

  struct FakeButton : currency::CurrencyTestButton {
    explicit FakeButton(std::string* target) : label(target) {}
    void SetText(const std::string& text) override { *label = text; }
    std::string* label;
  };

  // Registers a factory that records the label and the touch handler of the button it makes.
  void RegisterFakeFactory() {
    Currency::SetTestModeButtonFactory([this](const std::string& text, std::function<void()> onTouchEnd) {
      ++created;
      label = text;
      touchEnd = std::move(onTouchEnd);
      return std::make_unique<FakeButton>(&label);
    });
  }

  static std::vector<std::string> Presses(int count) {
    std::vector<std::string> codes;
    for (int i = 0; i < count; ++i) {
      Currency::SwitchCurrency();
      EXPECT_EQ(StoredCode(), Currency::GetCountryCode());
      codes.push_back(Currency::GetCountryCode());
    }
    return codes;
  }

  int created = 0;
  std::string label;
  std::function<void()> touchEnd;
};

TEST_F(CurrencySwitchTest, FirstPressReselectsTheCurrentCountryThenSteps) {
  UseCountry("de");
  EXPECT_EQ(Presses(3), (std::vector<std::string>{"DE", "GB", "ID"}));
  EXPECT_EQ(Currency::GetCurrency().Abbr, "IDR");
}

TEST_F(CurrencySwitchTest, PressesWrapAtTheEndOfTheList) {
  UseCountry("vn");
  EXPECT_EQ(Presses(3), (std::vector<std::string>{"VN", "AU", "BR"}));
}

TEST_F(CurrencySwitchTest, CountryOutsideTheListStartsAtTheFirst) {
  UseCountry("ZZ");
  EXPECT_EQ(Presses(2), (std::vector<std::string>{"AU", "BR"}));
}

TEST_F(CurrencySwitchTest, TestModeOffOnlyLogs) {
  RegisterFakeFactory();
  Master::Util::IsTestMode(false);
  engine::LogCapture log;
  Currency::InitTestModeBtn();
  EXPECT_TRUE(log.Contains("InitTestModeBtn->测试模式没开-不创建按钮"));
  EXPECT_EQ(created, 0);
  EXPECT_EQ(Currency::currencyTestBtn(), nullptr);
}

TEST_F(CurrencySwitchTest, WithoutAFactoryNothingIsCreated) {
  Master::Util::IsTestMode(true);
  Currency::InitTestModeBtn();
  EXPECT_EQ(Currency::currencyTestBtn(), nullptr);
}

TEST_F(CurrencySwitchTest, ButtonIsMadeOnceAndItsTouchSwitchesAndRelabels) {
  UseCountry("fr");
  RegisterFakeFactory();
  Master::Util::IsTestMode(true);
  Currency::InitTestModeBtn();
  ASSERT_NE(Currency::currencyTestBtn(), nullptr);
  EXPECT_EQ(label, "货币=fr");

  engine::LogCapture log;
  Currency::InitTestModeBtn();
  EXPECT_EQ(created, 1);
  EXPECT_TRUE(log.Contains("有按钮存在-不再创建"));

  touchEnd();
  EXPECT_EQ(label, "货币=AU");  // "fr" is not in the list
  touchEnd();
  EXPECT_EQ(label, "货币=BR");
  EXPECT_EQ(Currency::GetCurrency().Abbr, "BRL");
}

}  // namespace
