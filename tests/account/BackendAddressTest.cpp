/*
 * Checks how the client settles on its back-end address. The rule for permitted addresses is
 * tested alone, without a runtime; the other tests go through Base() and cover a configured
 * address, the embedded starter as fallback, a refused address and none at all. Starters must be
 * installed before Base() is first asked.
 */
#include <gtest/gtest.h>

#include "AccountFixture.h"
#include "account/AccountHooks.h"
#include "account/BackendAddress.h"
#include "sdk/ParamConfigs.h"
#include "sdk/Sdk.h"
#include "sdk/SdkConst.h"

namespace accounttest {
namespace {

using account::BackendAddress;

using BackendAddressTest = AccountFixture;

TEST(BackendAddressRuleTest, HttpsAnywherePlainHttpOnlyOnLoopback) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://api.example.com", true},
      {"HTTPS://api.example.com:8443/base", true},
      {"http://127.0.0.1:8080", true},
      {"http://localhost:1", true},
      {"http://[::1]:9000/x", true},
      {"http://api.example.com", false},
      {"http://127.0.0.1.example.com", false},
      {"http://127.0.0.1@evil.example", false},
      {"http://10.0.0.2:80", false},
      {"ftp://127.0.0.1", false},
      {"127.0.0.1:8080", false},
      {"https://", false},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(BackendAddress::IsAllowed(c.url, &why), c.allowed) << c.url;
    // A reason must be given exactly when the address is refused.
    EXPECT_EQ(why.empty(), c.allowed) << c.url;
  }
}

TEST_F(BackendAddressTest, TheConfigurationDocumentsAddressWinsOverTheEmbeddedBackEnd) {
  bool started = false;
  account::EmbeddedBackendHook::Install([&] {
    started = true;
    return std::string("http://127.0.0.1:1");
  });
  const std::string documented =
      Master::ParamConfigs::FromText(sdk::Sdk::GetString(sdk::SdkConst::JSON_NAME, 0, "")).h5_tss_url;
  // The expected result depends on whether the configuration document carries an address, so the
  // test holds for either kind.
  if (documented.empty()) {
    EXPECT_EQ(BackendAddress::Base(), "http://127.0.0.1:1");
    EXPECT_TRUE(started);
  } else {
    EXPECT_EQ(BackendAddress::Base(), documented);
    EXPECT_FALSE(started);
  }
}

TEST_F(BackendAddressTest, WithNoAddressConfiguredTheEmbeddedBackEndIsStartedOnce) {
  int starts = 0;
  account::EmbeddedBackendHook::Install([&] {
    ++starts;
    return std::string("http://127.0.0.1:4321/");
  });
  BackendAddress::Configure("");
  // The starter's trailing slash is dropped, so that request paths, which begin with one, can be
  // appended directly. The second call must reuse this result, leaving `starts` at 1.
  EXPECT_EQ(BackendAddress::Base(), "http://127.0.0.1:4321");
  EXPECT_EQ(BackendAddress::Base(), "http://127.0.0.1:4321");
  EXPECT_EQ(starts, 1);
}

TEST_F(BackendAddressTest, APlainRemoteAddressIsRefusedWithALogLine) {
  BackendAddress::Configure("http://api.example.com");
  EXPECT_EQ(BackendAddress::Base(), "");
  EXPECT_TRUE(log.Contains("LoginNetManager->refusing back-end address http://api.example.com: plain HTTP is allowed"));
}

TEST_F(BackendAddressTest, NoAddressAndNoStarterLeavesTheBaseEmpty) {
  BackendAddress::Configure("");
  EXPECT_EQ(BackendAddress::Base(), "");
  EXPECT_TRUE(log.Contains("no back-end address is configured"));
}

}  // namespace
}  // namespace accounttest
