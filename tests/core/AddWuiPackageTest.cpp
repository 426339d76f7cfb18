// LoadManager::AddWuiPackage over the repo's packages: one package per name, pictures kept by
// the framework (the toolkit is told not to free them), a clear error for a missing package,
// and every pay app's logo and icon present in "SRedeemUI".
#include <gtest/gtest.h>

#include "core/SPlayer.h"
#include "core/assets/LoadManager.h"
#include "payments/PayApp.h"
#include "platform/engine/LogCapture.h"
#include "platform/uitk/PackageItem.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/StageCamera.h"
#include "platform/uitk/UIPackage.h"
#include "support/RuntimeFixture.h"

namespace {

using Master::LoadManager;

class AddWuiPackageTest : public bktest::RuntimeFixture {
 protected:
  // Held by the fixture so that a stage exists for as long as the packages and objects under test.
  uitk::Stage stage{1080, 1920};
};

TEST_F(AddWuiPackageTest, SecondCallReturnsTheLoadedPackage) {
  uitk::UIPackage* first = LoadManager::AddWuiPackage("Common");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "Common");
  // The two-argument form names the bundle first and the package second. A loaded package is found
  // by its package name, so another bundle name still gives the same pointer and registers nothing
  // new.
  EXPECT_EQ(LoadManager::AddWuiPackage("common_bundle", "Common"), first);
  EXPECT_EQ(uitk::UIPackage::GetPackages().size(), 1u);
  EXPECT_NE(uitk::UIPackage::CreateObject("Common", "新通用提示"), nullptr);
}

TEST_F(AddWuiPackageTest, PicturesStayTheFrameworks) {
  uitk::UIPackage* package = LoadManager::AddWuiPackage("UserLogin");
  ASSERT_NE(package, nullptr);
  // Counted so the checks below cannot pass on a package without pictures.
  int images = 0;
  for (const auto& item : package->items()) {
    if (item->type != uitk::PackageItemType::Image) continue;
    ++images;
    ASSERT_NE(item->texture, nullptr) << item->name;
    EXPECT_FALSE(item->broken) << item->name;
    EXPECT_FALSE(item->texture->owned()) << item->name;
  }
  EXPECT_GT(images, 10);
}

TEST_F(AddWuiPackageTest, LoaderReadsTheUiFolderWithTheTypeAsked) {
  // Descriptions come back as bytes and images as a decoded object; in both cases toolkitOwns is
  // false, so the toolkit must not free them.
  const uitk::LoadedResource description =
      LoadManager::WuiResourceLoader("Common/Common.json", uitk::ResourceType::Description);
  EXPECT_FALSE(description.bytes.empty());
  EXPECT_FALSE(description.toolkitOwns);

  const uitk::LoadedResource image =
      LoadManager::WuiResourceLoader("Common/images/toast_bg.png", uitk::ResourceType::Image);
  ASSERT_NE(image.object, nullptr);
  EXPECT_FALSE(image.toolkitOwns);
  // Decoded once and kept: the same object every time.
  EXPECT_EQ(LoadManager::WuiResourceLoader("Common/images/toast_bg.png", uitk::ResourceType::Image).object,
            image.object);

  // A missing picture gives an empty result rather than an exception.
  EXPECT_TRUE(LoadManager::WuiResourceLoader("Common/images/none.png", uitk::ResourceType::Image).empty());
}

TEST_F(AddWuiPackageTest, MissingPackageIsNullWithAnErrorLine) {
  engine::LogCapture log;
  EXPECT_EQ(LoadManager::AddWuiPackage("NoSuchPackage"), nullptr);
  // At least one line must name the package; the failed call must also leave nothing registered
  // under that name.
  EXPECT_GE(log.Count(engine::LogLevel::Error, "NoSuchPackage"), 1u);
  EXPECT_EQ(uitk::UIPackage::GetByName("NoSuchPackage"), nullptr);
}

TEST_F(AddWuiPackageTest, EveryPayAppHasItsLogoAndIcon) {
  ASSERT_NE(LoadManager::AddWuiPackage("SRedeemUI"), nullptr);
  // An empty map would let the loop pass without checking a single app.
  ASSERT_FALSE(currency::PayApp::PayAppMap().empty());
  for (const auto& [name, app] : currency::PayApp::PayAppMap()) {
    for (const std::string& url : {app->logoUrl(), app->iconUrl()}) {
      // The URL is resolved among the loaded packages, which is why SRedeemUI is added first.
      const uitk::PackageItem* item = uitk::UIPackage::GetItemByURL(url);
      ASSERT_NE(item, nullptr) << url;
      EXPECT_EQ(item->type, uitk::PackageItemType::Image) << url;
      EXPECT_FALSE(item->broken) << url;
    }
  }
}

// The log-in host's order: the player's start-up, then the package, on the system's own stage.
using StartUpThenPackageTest = bktest::RuntimeFixture;

// Uses the plain runtime fixture, since a stage owned by the fixture would hide whether CheckInit
// creates one. The stage must be missing before the call and configured after it.
TEST_F(StartUpThenPackageTest, StartUpSetsTheToolkitUpForThePackages) {
  ASSERT_EQ(uitk::Stage::Current(), nullptr);
  Master::SPlayer::instance().CheckInit();
  uitk::Stage* stage = uitk::Stage::Current();
  ASSERT_NE(stage, nullptr);
  EXPECT_TRUE(stage->config().enhancedTextOutlineEffect);
  EXPECT_EQ(stage->config().modalLayerColor, (base::Color{0, 0, 0, 0.6f}));
  EXPECT_NE(uitk::StageCamera::main(), nullptr);
  EXPECT_NE(LoadManager::AddWuiPackage("UserLogin"), nullptr);
  EXPECT_NE(uitk::UIPackage::CreateObject("UserLogin", "登录界面"), nullptr);
}

}  // namespace
