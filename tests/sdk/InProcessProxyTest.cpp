/*
 * Checks the proxies that answer SDK calls inside the game's own process. Each call carries a
 * string key, and the answer is a fixed value, a counter or a JSON document, with a default for
 * unknown keys. Calls that show an ad also play its callbacks to the added handlers before they
 * return, so a test can read the recorded trace straight away. Most tests use the fixed Android
 * proxy; the last one sets the empty and default proxies against it, and the page jumps go through
 * the Sdk functions.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "platform/engine/Application.h"
#include "sdk/ParamConfigs.h"
#include "sdk/Sdk.h"
#include "sdk/bridge/DefaultProxy.h"
#include "sdk/bridge/EmptyProxy.h"
#include "sdk/bridge/FixedAndroidProxy.h"

namespace {

using sdk::Sdk;
using sdk::bridge::DefaultProxy;
using sdk::bridge::EmptyProxy;
using sdk::bridge::FixedAndroidProxy;
using sdktest::SdkFixture;

// Records "<handler>:<key>:<position>" for every simulated callback.
struct Trace {
  std::vector<std::string> entries;
  // The returned handler points back to this Trace, which must therefore stay in place for as long
  // as the handler can be called. The callback's string is not recorded.
  sdk::SdkAction::OnAction Handler(const char* name) {
    return sdk::SdkAction::OnAction(name, [this, name](const std::string& key, int32_t position, const std::string&) {
      entries.push_back(std::string(name) + ":" + key + ":" + std::to_string(position));
    });
  }
};

TEST_F(SdkFixture, AdCountersCountFullAndRewardedShows) {
  auto proxy = FixedAndroidProxy::Create();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(proxy->Is("ad_showOrLoadAd", 1, "{}"));
  proxy->Is("ad_showRewardAd", 2, "{}");
  // Counts as a rewarded show just as ad_showRewardAd does, which makes two.
  proxy->Do("ad_load2ShowReward", 2, false, "{}");
  // This call and the next change neither counter: if they counted as full ads, the result below
  // would be 5 instead of 3.
  proxy->Is("ad_showAd", 3, "{}");
  proxy->Is("ad_showOpenAd", 4, "{}");
  EXPECT_EQ(proxy->GetInt("ad_fullAdTimes", 0, ""), 3);
  EXPECT_EQ(proxy->GetInt("ad_rewardAdTimes", 0, ""), 2);
}

TEST_F(SdkFixture, EachHandlerGetsTheWholeSequenceInTurn) {
  auto proxy = FixedAndroidProxy::Create();
  Trace trace;
  // Kept in a variable because the same action is needed again to remove it.
  const auto b = trace.Handler("B");
  proxy->addAction(trace.Handler("A"));
  proxy->addAction(b);

  proxy->Is("ad_showAd", 5, "");
  // The order goes by handler, not by event: A receives both the show and the close before B hears
  // of the show.
  EXPECT_EQ(trace.entries,
            (std::vector<std::string>{"A:ad_onAdShow:5", "A:ad_onAdClosed:5", "B:ad_onAdShow:5", "B:ad_onAdClosed:5"}));
  trace.entries.clear();
  proxy->removeAction(b);
  proxy->Do("ad_load2ShowReward", 6, false, "");
  // With B removed, only A is called. A rewarded ad has five steps, and the reward is confirmed
  // before the ad closes.
  EXPECT_EQ(trace.entries,
            (std::vector<std::string>{"A:ad_onAdShow:6", "A:ad_onAdVideoStarted:6", "A:ad_onAdVideoComplete:6",
                                      "A:ad_onAdRewardVerify:6", "A:ad_onAdClosed:6"}));
}

TEST_F(SdkFixture, AHandlerErrorStopsTheSequenceAndReachesTheCaller) {
  auto proxy = FixedAndroidProxy::Create();
  Trace trace;
  int calls = 0;
  proxy->addAction(sdk::SdkAction::OnAction(&calls, [&calls](const std::string&, int32_t, const std::string&) {
    ++calls;
    throw std::runtime_error("handler failed");
  }));
  proxy->addAction(trace.Handler("late"));
  // The exception passes through the proxy to whoever asked for the ad. One call means that the
  // failing handler gets no further events, and the empty trace means that the later handler gets
  // none.
  EXPECT_THROW(proxy->Is("ad_showRewardAd", 1, ""), std::runtime_error);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(trace.entries.empty());
}

struct AllowCase {
  nlohmann::json testJson;
  bool allowed;
};

TEST_F(SdkFixture, AllowGameFunFollowsTheGoldSwitches) {
  auto proxy = FixedAndroidProxy::Create();
  EXPECT_TRUE(proxy->Is("allowGameFun", 0, ""));  // initial values: game_gold_switch is 1
  // A switch allows the feature only at exactly 1, and one such switch is enough. In the second
  // case the lucky switch at 1 outweighs the other at 0; in the third, both are 2 and the answer
  // is no.
  const std::vector<AllowCase> cases = {
      {{{"lucky_gold_switch", 0}, {"game_gold_switch", 0}}, false},
      {{{"lucky_gold_switch", 1}, {"game_gold_switch", 0}}, true},
      {{{"lucky_gold_switch", 2}, {"game_gold_switch", 2}}, false},
      {{{"value_state", 1}}, true},
      {{{"zs_k", 1}}, true},
      {{{"zs_k", 0}, {"value_state", 0}}, false},
  };
  for (const auto& c : cases) {
    // The document is set on the class, not on one proxy, so the proxy made before the loop
    // answers from it on its next call.
    FixedAndroidProxy::SetTestJson(c.testJson);
    EXPECT_EQ(proxy->Is("allowGameFun", 0, ""), c.allowed) << c.testJson.dump();
  }
}

TEST_F(SdkFixture, AbValuesOfTheFixedProxy) {
  auto proxy = FixedAndroidProxy::Create();
  EXPECT_FALSE(proxy->Is("ab_booleanValue", 0, "lucky_gold_switch"));  // 2 is not 1
  // The same switch that reads as false gives its real value, 2, when asked for as a number.
  EXPECT_EQ(proxy->GetInt("ab_intValue", 0, "lucky_gold_switch"), 2);
  EXPECT_TRUE(proxy->Is("ab_booleanValue", 0, "fun_rate_switch"));
  EXPECT_EQ(proxy->GetString("ab_stringValue", 0, "audit_mode_switch"), "2");
  EXPECT_EQ(proxy->GetString("ab_stringValue", 0, "absent"), "");
  // A missing name gives the default of the type asked for: an empty string above, -1 here and
  // -1.0 for a float.
  EXPECT_EQ(proxy->GetInt("ab_intValue", 0, "absent"), -1);
  EXPECT_FLOAT_EQ(proxy->GetFloat("ab_floatValue", 0, "lucky_gift_switch"), 1.0f);
  EXPECT_FLOAT_EQ(proxy->GetFloat("ab_floatValue", 0, "absent"), -1.0f);
  // An exact match is possible because the proxy takes its time from the fixture's clock.
  EXPECT_EQ(proxy->GetLong("ab_ntpTime", 0, ""), clock->NowUnixMillis());
  EXPECT_EQ(proxy->GetString("testConfig", 0, ""), R"({"log":false,"testmode":false,"adtest":false})");
}

TEST_F(SdkFixture, UnknownKeysGetTheDefaults) {
  auto proxy = FixedAndroidProxy::Create();
  EXPECT_FALSE(proxy->Is("nope", 0, ""));
  EXPECT_FALSE(proxy->Is("updateUser", 0, ""));
  // An unknown jump answers true, whereas an unknown question to Is answers false.
  EXPECT_TRUE(proxy->Jump("nope", "", 0));
  EXPECT_EQ(proxy->GetInt("nope", 0, ""), -1);
  EXPECT_EQ(proxy->GetInt("notchScreen", 0, ""), -1);
  EXPECT_EQ(proxy->GetString("nope", 0, ""), "");
  EXPECT_EQ(proxy->GetLong("nope", 0, ""), -1);
  EXPECT_DOUBLE_EQ(proxy->GetDouble("config_doubleValue", 0, "k"), -1.0);
  EXPECT_FALSE(proxy->GetObject("nope", 0, "").has_value());
}

TEST_F(SdkFixture, HeaderDocumentIsOneLineInFieldOrder) {
  auto proxy = FixedAndroidProxy::Create();
  const std::string header = proxy->GetString("header", 0, "");
  EXPECT_EQ(header.find('\n'), std::string::npos);
  // The ordered form keeps the keys as they stand in the text. The plain json type would sort
  // them, and the order could not be checked.
  const auto doc = nlohmann::ordered_json::parse(header);
  std::vector<std::string> keys;
  for (const auto& [key, value] : doc.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"version_code",
                                            "media_source",
                                            "dpi",
                                            "imsi",
                                            "screen_height",
                                            "country",
                                            "adset",
                                            "is_upgrade_user",
                                            "imei",
                                            "google_aid",
                                            "uuid",
                                            "os",
                                            "version_name",
                                            "package_name",
                                            "screen_width",
                                            "android_id",
                                            "os_language",
                                            "product_id",
                                            "stats_sdk_version",
                                            "net",
                                            "idfv",
                                            "adgroup",
                                            "os_version",
                                            "phone_model",
                                            "install_days",
                                            "ab_test",
                                            "campaign"}));
  EXPECT_EQ(doc["product_id"], 21028);
  EXPECT_EQ(doc["android_id"], doc["uuid"]);
  // The length of a UUID in text form: 32 hexadecimal digits and 4 hyphens.
  EXPECT_EQ(doc["uuid"].get<std::string>().size(), 36u);
}

TEST_F(SdkFixture, ConfigDocumentFeedsTheRecord) {
  auto proxy = FixedAndroidProxy::Create();
  const auto doc = nlohmann::ordered_json::parse(proxy->GetString("util_getConfigJson", 0, ""));
  EXPECT_EQ(doc.begin().key(), "productId");
  EXPECT_EQ(doc["productId"], doc["releaseProductId"]);
  // Parsed from the document as written out again, so the record is filled from the same values
  // that were checked above.
  const auto configs = Master::ParamConfigs::FromText(doc.dump());
  EXPECT_EQ(configs.h5_pay_channel, "PP");
  EXPECT_EQ(configs.h5_mail_name, "Gorvane");
  // Compares the last three characters. With an address shorter than that, the subtraction would
  // wrap around and substr would throw.
  EXPECT_EQ(configs.h5_url.substr(configs.h5_url.size() - 3), "/#/");
  EXPECT_EQ(configs.pay_url, "");
  EXPECT_EQ(configs.is_syn_release, 0);
}

TEST_F(SdkFixture, PageJumpsOpenTheConfiguredAddresses) {
  // The address passed in is ignored in favour of the configured one. The third jump shows the
  // same for an empty address.
  Sdk::Jump2TermsUse("https://ignored.example.com");
  Sdk::Jump2PrivacyCenter("https://ignored.example.com");
  Sdk::Jump2PrivacyCenter("");
  // This question is logged as well, so the count of 2 at the end is one from the three jumps
  // together and one from here.
  const auto configs = Master::ParamConfigs::FromText(Sdk::GetString("util_getConfigJson", 0, ""));
  EXPECT_EQ(engine::Application::openedUrls(),
            (std::vector<std::string>{configs.trems_url, configs.privacy_url, configs.privacy_url}));
  // The document is asked once, on the first jump.
  EXPECT_EQ(log.Count("[GetString]--util_getConfigJson"), 2u);
}

// Where the variants differ from the fixed proxy.
TEST_F(SdkFixture, EmptyAndDefaultProxiesDiffer) {
  auto fixed = FixedAndroidProxy::Create();
  auto empty = EmptyProxy::Create();
  auto fallback = DefaultProxy::Create();

  EXPECT_FALSE(empty->Is("ad_showOrLoadAd", 1, ""));
  // The empty proxy refused the ad one line earlier, and still the counter reads 1.
  EXPECT_EQ(empty->GetInt("ad_fullAdTimes", 0, ""), 1);
  EXPECT_TRUE(fallback->Is("ad_showOrLoadAd", 1, ""));
  EXPECT_FALSE(empty->Is("allowGameFun", 0, ""));
  EXPECT_TRUE(fallback->Is("allowGameFun", 0, ""));

  EXPECT_EQ(fixed->GetString("appName", 0, ""), "Brindlekeep");
  EXPECT_NE(empty->GetString("appName", 0, ""), "Brindlekeep");
  EXPECT_EQ(fallback->GetString("appName", 0, ""), empty->GetString("appName", 0, ""));
  // Keys for which the empty proxy has nothing to give; the fixed and default proxies do supply
  // the header and the configuration.
  for (const char* key : {"gaId", "host", "header", "util_getConfigJson"}) {
    EXPECT_EQ(empty->GetString(key, 0, ""), "") << key;
  }
  EXPECT_EQ(fallback->GetString("host", 0, ""), fixed->GetString("host", 0, ""));
  // The default proxy has its own product number here, while the fixed one gives 21028 in the
  // header test.
  EXPECT_EQ(nlohmann::json::parse(fallback->GetString("header", 0, ""))["product_id"], 21001);
  const auto config = nlohmann::json::parse(fallback->GetString("util_getConfigJson", 0, ""));
  EXPECT_EQ(config["productId"], 2559);
  EXPECT_NE(config["privacy_url"], nlohmann::json::parse(fixed->GetString("util_getConfigJson", 0, ""))["privacy_url"]);

  // These values explain the two allowGameFun answers above: 0 gives false and 1 gives true.
  EXPECT_EQ(EmptyProxy::GetTestJson()["game_gold_switch"], 0);
  EXPECT_EQ(DefaultProxy::GetTestJson()["game_gold_switch"], 1);
  // All three flags are on, where the fixed proxy has them all off.
  EXPECT_EQ(fallback->GetString("testConfig", 0, ""), R"({"log":true,"testmode":true,"adtest":true})");

  EXPECT_TRUE(empty->Jump("privacyCenter", "", 0));
  EXPECT_TRUE(fallback->Jump("termsUse", "", 0));
  // Both jumps answered true, but neither opened a page, unlike the jumps through Sdk in the test
  // before.
  EXPECT_TRUE(engine::Application::openedUrls().empty());
}

}  // namespace
