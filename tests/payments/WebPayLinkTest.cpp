// The payment page address, the price conversion and the count text.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "payments/PayLink.h"
#include "payments/WebPayManager.h"
#include "sdk/RecordingBridge.h"
#include "sdk/SdkConst.h"
#include "sdk/bridge/Mgr.h"
#include "support/RuntimeFixture.h"

namespace paytest {
namespace {

using payments::PayLink;

// The query of an address split into its pairs, values unescaped.
std::vector<std::pair<std::string, std::string>> Query(const std::string& url) {
  // Cuts at '&' and then at the first '=', so a value may hold further '=' signs. The order of the
  // pairs is kept. The loop runs while start <= size: for "a=1" the end is 3, start becomes 4 and
  // the loop stops after one pair.
  std::vector<std::pair<std::string, std::string>> pairs;
  std::string query = url.substr(url.find('?') + 1);
  size_t start = 0;
  while (start <= query.size()) {
    size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    std::string pair = query.substr(start, end - start);
    std::string value;
    const std::string raw = pair.substr(pair.find('=') + 1);
    for (size_t i = 0; i < raw.size(); ++i) {
      // "%26" becomes the character 0x26, '&'. A '%' without two characters after it is kept as it
      // is, and '+' is not turned into a space, so "gem pack" matches only if its space was
      // written as %20.
      if (raw[i] == '%' && i + 2 < raw.size()) {
        value += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        value += raw[i];
      }
    }
    pairs.emplace_back(pair.substr(0, pair.find('=')), value);
    start = end + 1;
  }
  return pairs;
}

// The values hold '&', '=', '?' and '+' on purpose: unescaped, h5_tss_url would break at
// "&region=eu" and add a pair of its own.
Master::ParamConfigs Configs() {
  Master::ParamConfigs c;
  c.h5_url = "https://pay.example/h5";
  c.h5_pay_channel = "card&x";
  c.h5_source_url = "https://src.example/?a=1&b=2";
  c.mail = "help+pay@example.com";
  c.privacy_url = "https://example.com/privacy?lang=en";
  c.h5_tss_url = "https://api.example/base?tenant=7&region=eu";
  return c;
}

TEST(PayLinkAddress, EveryValueIsEscapedSoTheBaseAddressStaysOneValue) {
  Master::ShopGoodItem good;
  good.iconName = "gem pack";
  // -1 is the count shown as "∞", which the address carries as "+∞" in item_info.
  good.rewardCount = -1;
  Master::ParamConfigs configs = Configs();
  for (const char* currency : {"", "RUS"}) {
    configs.h5_currency = currency;
    const std::string url = PayLink::PageAddress(configs, good, "0.99", "42");
    EXPECT_EQ(url.find("https://pay.example/h5?"), 0u);
    std::vector<std::pair<std::string, std::string>> expected{
        {"amount", "0.99"},
        {"payChannel", configs.h5_pay_channel},
        {"sourceLink", configs.h5_source_url},
        {"contactUsEmail", configs.mail},
        {"policy", configs.privacy_url},
        {"item_path", "MiniMart"},
        {"item_id", "gem pack"},
        {"item_info", "+∞"},
        {"userId", "42"},
        {"host", configs.h5_tss_url},
    };
    // The currency pair is expected only for a non-empty currency, and then as the last one.
    if (*currency) expected.emplace_back("currency", "RUS");
    // Comparing vectors checks the order and number of the pairs as well as their values.
    EXPECT_EQ(Query(url), expected) << url;
  }
}

TEST(PayLinkAddress, CountText) {
  EXPECT_EQ(PayLink::CountToStr(-1), "∞");
  EXPECT_EQ(PayLink::CountToStr(0), "0");
  EXPECT_EQ(PayLink::CountToStr(1500), "1500");
}

class PayConfigFixture : public bktest::RuntimeFixture {
 protected:
  // The JSON is stored in the bridge before the move, because Install takes over ownership and the
  // local pointer is empty afterwards.
  void UseConfig(const std::string& json) {
    auto bridge = std::make_unique<sdktest::RecordingBridge>();
    bridge->strings[sdk::SdkConst::JSON_NAME] = json;
    ASSERT_TRUE(sdk::bridge::Mgr::Install(std::move(bridge)));
  }
};

TEST_F(PayConfigFixture, RublesSwitchPriceAndSymbolOtherwiseDollarsStay) {
  const std::map<std::string, std::pair<double, const char*>> cases{
      {R"({"h5_currency":"RUS"})", {99, "₽"}},
      {R"({"h5_currency":"USD"})", {0.99, "$"}},
      {R"({})", {0.99, "$"}},
  };
  for (const auto& [json, want] : cases) {
    // Reset comes before the new config so that nothing kept from the previous case decides this
    // one.
    Master::SystemState::Reset();
    UseConfig(json);
    // With "RUS" the 0.99 price turns into 99; another currency or a missing field leaves it at
    // 0.99.
    EXPECT_DOUBLE_EQ(payments::WebPayManager::ToCurrencyWithUSD(0.99), want.first) << json;
    EXPECT_EQ(payments::WebPayManager::CurrencySymbol(), want.second) << json;
  }
}

TEST_F(PayConfigFixture, ReleaseModeIsOnlyIsSynReleaseOne) {
  for (const auto& [json, release] : std::map<std::string, bool>{
           {R"({"is_syn_release":1})", true}, {R"({"is_syn_release":0})", false}, {"", false}}) {
    Master::SystemState::Reset();
    UseConfig(json);
    EXPECT_EQ(payments::WebPayManager::IsReleasePay(), release) << json;
  }
}

}  // namespace
}  // namespace paytest
