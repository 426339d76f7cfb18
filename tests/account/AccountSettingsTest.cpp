/*
 * Checks the account settings as the client reads them: the key lengths, the token header's name
 * and an RSA key that parses, then an environment variable taking the place of one value while
 * another keeps its length.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "AccountFixture.h"
#include "account/AccountSettings.h"
#include "platform/crypto/RsaPublicKey.h"

namespace accounttest {
namespace {

using account::AccountSettings;

using AccountSettingsTest = AccountFixture;

TEST_F(AccountSettingsTest, TheShippedDevelopmentKeysAreUsable) {
  const AccountSettings& settings = AccountSettings::Get();
  EXPECT_EQ(settings.aesKey.size(), 16u);
  EXPECT_EQ(settings.responseIv.size(), 16u);
  EXPECT_EQ(settings.signKey.size(), 15u);
  EXPECT_EQ(settings.tokenHeader, "X-Token");
  const auto key = crypto::RsaPublicKey::FromXml(settings.publicKeyXml);
  ASSERT_TRUE(key) << key.error();
  EXPECT_EQ(key->size(), 256u);  // the development pair is 2048 bits
  EXPECT_FALSE(log.Contains("AccountSettings->"));
}

TEST_F(AccountSettingsTest, ADeploymentReplacesAKeyThroughTheEnvironment) {
  setenv("BRINDLEKEEP_SECRET_sign_key", "deploySignKey15", 1);
  // Copied into a string so that the variable can be unset before the checks, which keeps it from
  // leaking into later tests.
  const std::string signKey = AccountSettings::Get().signKey;
  unsetenv("BRINDLEKEEP_SECRET_sign_key");
  EXPECT_EQ(signKey, "deploySignKey15");
  EXPECT_EQ(AccountSettings::Get().aesKey.size(), 16u);
}

}  // namespace
}  // namespace accounttest
