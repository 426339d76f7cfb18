/*
 * Checks the shape of the support settings read from the settings asset, comparing lengths,
 * markers and hex digits but not the full values.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/MasterConst.h"
#include "support/RuntimeFixture.h"

namespace Master {
namespace {

class MasterConstTest : public bktest::RuntimeFixture {};

bool IsLowerHex(const std::string& text) {
  for (char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

TEST_F(MasterConstTest, SupportSettingsComeFromTheSettingsAssetInTheirForms) {
  using Configure::Master::MasterConst;
  const std::string& key = MasterConst::AI_HELPER_KEY();
  const std::string& appId = MasterConst::AI_HELPER_APP_ID();
  // Length first, since substr throws past the end: 53 is 16 + 5 for the marker + 32 hex digits,
  // and 58 below is 16 + 10 + 32.
  ASSERT_EQ(key.size(), 53u);
  EXPECT_EQ(key.substr(16, 5), "_app_");
  EXPECT_TRUE(IsLowerHex(key.substr(21)));
  ASSERT_EQ(appId.size(), 58u);
  EXPECT_EQ(appId.substr(16, 10), "_platform_");
  EXPECT_TRUE(IsLowerHex(appId.substr(26)));
  EXPECT_NE(MasterConst::AI_HELPER_DOMAIN().find('.'), std::string::npos);
}

}  // namespace
}  // namespace Master
