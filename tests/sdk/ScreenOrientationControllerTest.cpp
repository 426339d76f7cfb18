#include <gtest/gtest.h>

#include "platform/engine/LogCapture.h"
#include "sdk/ScreenOrientationController.h"
#include "support/RuntimeFixture.h"

namespace {

using sdk::ScreenOrientation;
using sdk::ScreenOrientationController;

class FakeHost final : public sdk::IOrientationHost, public sdk::IContentScaler {
 public:
  float width = 1080, height = 1920;
  int32_t screen = 1080;
  std::vector<ScreenOrientation> requested;
  sdk::IContentScaler* FindContentScaler() override { return this; }
  int32_t screenWidth() const override { return screen; }
  void RequestOrientation(ScreenOrientation o) override { requested.push_back(o); }
  float designWidth() const override { return width; }
  float designHeight() const override { return height; }
  void SetDesignResolution(float w, float h) override {
    width = w;
    height = h;
  }
};

using OrientationTest = bktest::RuntimeFixture;

TEST_F(OrientationTest, WithoutAScalerCompleteRunsAtOnce) {
  engine::LogCapture log;
  int completed = 0;
  ScreenOrientationController::Instance()->SwitchOrientation(ScreenOrientation::LandscapeLeft, [&] { ++completed; });
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "uiContentScaler == null"), 1u);
  Step();
  EXPECT_EQ(completed, 1);
}

TEST_F(OrientationTest, CompletesWhenTheWidthChangesOrAfterThirtyFrames) {
  auto host = std::make_shared<FakeHost>();
  auto* controller = ScreenOrientationController::Instance();
  controller->host(host);
  int completed = 0;

  controller->SwitchOrientation(ScreenOrientation::LandscapeLeft, [&] { ++completed; });
  EXPECT_EQ(host->width, 1920);
  EXPECT_EQ(host->height, 1080);
  Step();
  EXPECT_EQ(completed, 0);
  host->screen = 1920;
  Step();
  EXPECT_EQ(completed, 1);

  controller->SwitchOrientation(ScreenOrientation::Portrait, [&] { ++completed; });
  EXPECT_EQ(host->width, 1080);
  for (int i = 0; i < ScreenOrientationController::kMaxWaitFrames; ++i) Step();
  EXPECT_EQ(completed, 1);
  Step();
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(host->requested,
            (std::vector<ScreenOrientation>{ScreenOrientation::LandscapeLeft, ScreenOrientation::Portrait}));
}

}  // namespace
