// The transient notice: where it starts and rises, stacking of several, fading out, the text
// of a result code, clearing, and the configuration error.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/uitk/GRoot.h"
#include "ui/BigTips.h"
#include "ui/STopUILayer.h"
#include "ui/UiFixture.h"

namespace uitest {
namespace {

using Master::BigTips;

// Drives BigTips through UiFixture's simulated frames and reads the result from two places: the
// live objects on STopUILayer and the list from BigTips::counted(). The two differ on purpose,
// since a notice leaves the counted list before it leaves the screen. Each test shows notices,
// steps time by a known amount and compares positions in stage units, where the start is y = 960
// and the full rise is 192. The last test replaces the fixture's runtime with one that has no UI
// packages.
class BigTipsTest : public UiFixture {
 protected:
  // Asks exists() before instance(), so a test can look for notices when there is no layer. The
  // pointers are borrowed from the layer's children, in child order, so back() is the topmost
  // notice.
  std::vector<uitk::GObject*> NoticesOnTop() {
    std::vector<uitk::GObject*> found;
    if (!Master::STopUILayer::exists()) return found;
    for (const auto& child : Master::STopUILayer::instance()->children()) {
      if (child->name() == BigTips::kName && !child->isDisposed()) found.push_back(child.get());
    }
    return found;
  }
};

TEST_F(BigTipsTest, ANoticeStartsInTheMiddleRisesATenthOfTheScreenAndFadesOut) {
  BigTips::ShowTips("Saved");
  auto notices = NoticesOnTop();
  ASSERT_EQ(notices.size(), 1u);
  uitk::GObject* notice = notices[0];
  EXPECT_EQ(notice->text(), "Saved");
  EXPECT_FALSE(notice->touchable());
  EXPECT_FLOAT_EQ(notice->width(), 1080);
  EXPECT_FLOAT_EQ(notice->x(), 540);
  EXPECT_FLOAT_EQ(notice->y(), 960);
  EXPECT_FLOAT_EQ(notice->scaleY(), 0.1f);

  StepSeconds(0.25f);
  EXPECT_FLOAT_EQ(notice->alpha(), 1);
  EXPECT_FLOAT_EQ(notice->scaleY(), 1);
  EXPECT_FLOAT_EQ(notice->y(), 960) << "the rise waits 0.3 s";

  StepSeconds(1.3f);
  // 1.55 s have passed: the notice has risen 192, a tenth of the 1920 high screen, and ends at
  // 768. It is still on the layer although no longer counted.
  EXPECT_NEAR(notice->y(), 960 - 192, 0.01);
  EXPECT_TRUE(BigTips::counted().empty()) << "released from stacking after 1 s";
  StepSeconds(0.3f);
  EXPECT_TRUE(NoticesOnTop().empty());
}

TEST_F(BigTipsTest, AThirdNoticeCutsTheSecondShortAndTheOthersStay) {
  BigTips::ShowTips("one");
  Step();
  BigTips::ShowTips("two");
  Step();
  auto two = NoticesOnTop().back();
  BigTips::ShowTips("three");
  auto* twoTip = dynamic_cast<BigTips*>(two);
  ASSERT_NE(twoTip, nullptr);
  // The cut happens inside ShowTips: the second notice is marked and uncounted before another
  // frame runs.
  EXPECT_TRUE(twoTip->needToRemove());
  ASSERT_EQ(BigTips::counted().size(), 2u);
  EXPECT_EQ(BigTips::counted()[0]->text(), "one");
  EXPECT_EQ(BigTips::counted()[1]->text(), "three");

  StepSeconds(0.12f);
  std::vector<std::string> shown;
  for (auto* notice : NoticesOnTop()) shown.push_back(notice->text());
  EXPECT_EQ(shown, (std::vector<std::string>{"one", "three"}));
}

TEST_F(BigTipsTest, EachCountedNoticeBeforeItLowersTheRiseByTwentyUnits) {
  BigTips::ShowTips("first");
  Step();
  BigTips::ShowTips("second");
  uitk::GObject* second = NoticesOnTop().back();
  StepSeconds(1.5f);
  // One counted notice lies ahead, so the end is 768 + 20 = 788.
  EXPECT_NEAR(second->y(), 960 - 192 + 20, 0.01);
}

TEST_F(BigTipsTest, ACodeWithoutALanguageTextShowsItsName) {
  BigTips::SetResultCodeNamer([](int32_t code) { return code == 1002102 ? "WrongCredentials" : "测试页.title"; });
  BigTips::ShowTips(1002102);
  ASSERT_EQ(NoticesOnTop().size(), 1u);
  EXPECT_EQ(NoticesOnTop()[0]->text(), "WrongCredentials");
  // Lets the first notice go, so that index 0 is the new one below.
  StepSeconds(2);
  BigTips::ShowTips(200);
  EXPECT_EQ(NoticesOnTop()[0]->text(), "Test") << "the English text of the key";
}

TEST_F(BigTipsTest, ClearingDisposesEveryNoticeAndNoneStaysCounted) {
  BigTips::ShowTips("a");
  BigTips::ShowTips("b");
  BigTips::ClearBigTips();
  EXPECT_TRUE(NoticesOnTop().empty());
  EXPECT_TRUE(BigTips::counted().empty());
  // The next notice starts at the first place again.
  BigTips::ShowTips("c");
  uitk::GObject* notice = NoticesOnTop().back();
  StepSeconds(1.5f);
  EXPECT_NEAR(notice->y(), 960 - 192, 0.01);
}

TEST_F(BigTipsTest, ClearingWithoutATopLayerDoesNothing) {
  EXPECT_NO_THROW(BigTips::ClearBigTips());
  EXPECT_FALSE(Master::STopUILayer::exists());
}

TEST_F(BigTipsTest, AMissingNoticeComponentIsAConfigurationError) {
  // Assets without UI packages.
  bktest::TempDir bare;
  std::filesystem::create_symlink(std::filesystem::path(BK_ASSETS_DIR) / "settings", bare.path() / "settings");
  // Ends the old runtime first; the assignment alone would build the new one while the old still
  // lived.
  runtime.reset();
  runtime = std::make_unique<engine::Runtime>(
      engine::RuntimeOptions{.dataDir = dataDir.path(), .assetsDir = bare.path(), .clock = clock});
  Master::SPlayer::instance().CheckInit();
  try {
    BigTips::ShowTips("x");
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "需要适配tips的路径");
  }
}

}  // namespace
}  // namespace uitest
