// The camera's field of view on tall screens, and objects that scale with it.
#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "support/RuntimeFixture.h"
#include "ui/SCameraAdjust.h"
#include "ui/SFieldOfViewSyncScale.h"

namespace uitest {
namespace {

using Master::SCameraAdjust;

// One screen size in pixels and the factor expected for it when the cap is 1.5.
struct FactorCase {
  int width, height;
  float factor;
};

// H is the height the screen would have at a width of 1080, rounded to a whole number. The factor
// is H / 1920, held between 1 and the cap. For 720 x 1560, H = 1560 * 1080 / 720 = 2340 and the
// factor is 1.21875; for 1080 x 3000 the ratio 1.5625 is cut to 1.5.
TEST(SCameraAdjustFactorTest, GrowsWithTheExtraHeightUpToOneAndAHalf) {
  const FactorCase cases[] = {
      {1080, 2340, 1.21875f},  // H = 2340
      {1080, 1920, 1.0f},      // exactly 16:9
      {1440, 1920, 1.0f},      // wider
      {720, 1560, 1.21875f},   // the same shape at another size
      {1080, 3000, 1.5f},      // capped
      {1080, 1921, 1921.0f / 1920.0f},
      {2160, 3841, 1.0f},               // H = 1920.5: halves go to the even 1920
      {2160, 3843, 1922.0f / 1920.0f},  // H = 1921.5 -> 1922
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(SCameraAdjust::FactorFor(c.width, c.height, 1.5f), c.factor) << c.width << "x" << c.height;
  }
}

class ScreenFittingTest : public bktest::RuntimeFixture {
 protected:
  // The view of 60 is set before the adjuster is added, so 60 is the value it starts from.
  engine::Camera* MakeCamera() {
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView(60);
    object->AddComponent<SCameraAdjust>();
    return camera;
  }
  // The scale is likewise set before the sync component is added, since that component multiplies
  // the scale it first finds.
  engine::Transform* MakeScaled(engine::Vector3 scale) {
    engine::GameObject* object = engine::GameObject::Create("castle");
    object->transform()->localScale(scale);
    object->AddComponent<Master::SFieldOfViewSyncScale>();
    return object->transform();
  }
};

TEST_F(ScreenFittingTest, ATallScreenWidensTheViewAndScalesTheSyncedObjects) {
  engine::Screen::SetResolution(1080, 2340);
  engine::LogCapture log;
  engine::Camera* camera = MakeCamera();
  // This object exists before the first frame, so the adjustment reaches it during Step: 2 *
  // 1.21875 = 2.4375.
  engine::Transform* before = MakeScaled({2, 2, 2});
  Step();
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 60 * 1.21875f);
  EXPECT_TRUE(log.Contains("CameraAdjust.fieldOfView:1.21875"));
  EXPECT_FLOAT_EQ(before->localScale().x, 2 * 1.21875f);

  // Registered after the adjustment: scaled at once, from its own first scale.
  engine::Transform* after = MakeScaled({1, 3, 1});
  // A second frame also tests the older object: scaling from its current value instead of its
  // first one would give about 2.97.
  Step();
  EXPECT_FLOAT_EQ(after->localScale().y, 3 * 1.21875f);
  EXPECT_FLOAT_EQ(before->localScale().x, 2 * 1.21875f) << "not scaled twice";
}

TEST_F(ScreenFittingTest, A16By9ScreenKeepsTheView) {
  // H is exactly 1920 here, so the factor is 1 and the view stays at 60.
  engine::Screen::SetResolution(1080, 1920);
  engine::Camera* camera = MakeCamera();
  Step();
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 60);
  EXPECT_FLOAT_EQ(SCameraAdjust::instance()->fixScale(), 1);
}

TEST_F(ScreenFittingTest, WithoutACameraAdjustNothingIsScaled) {
  // No SCameraAdjust is made in this test, so the sync component has no factor to apply and must
  // leave the scale as it is.
  engine::Transform* object = MakeScaled({2, 2, 2});
  Step();
  EXPECT_FLOAT_EQ(object->localScale().x, 2);
}

}  // namespace
}  // namespace uitest
