#include "core/assets/LoadManager.h"

#include <gtest/gtest.h>

#include "support/RuntimeFixture.h"

namespace Master {
namespace {

using LoadManagerTest = bktest::RuntimeFixture;

TEST_F(LoadManagerTest, LoadsBuiltInTextWithOrWithoutBundleName) {
  const auto asset = LoadManager::Load("ignored_bundle", "gamecore/sample_core_config");
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->name, "sample_core_config");
  EXPECT_NE(asset->text.find("\"version\""), std::string::npos);
  EXPECT_FALSE(LoadManager::Load("gamecore/absent"));

  const auto all = LoadManager::LoadAll("gamecore");
  ASSERT_FALSE(all.empty());
  bool found = false;
  for (const auto& a : all) found |= a.name == "sample_core_config" && a.text == asset->text;
  EXPECT_TRUE(found);
  EXPECT_TRUE(LoadManager::LoadAll("no_such_folder").empty());
}

}  // namespace
}  // namespace Master
