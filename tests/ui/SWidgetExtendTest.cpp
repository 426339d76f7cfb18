// Edges and centres with and without the pivot as anchor, placement, controller pages,
// point conversion, and throttled button clicks on unscaled time.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/assets/LoadManager.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GRoot.h"
#include "ui/SWidgetExtend.h"
#include "ui/UiFixture.h"

namespace uitest {
namespace {

using Master::SWidgetExtend;

// Checks the geometry helpers of SWidgetExtend on bare nodes, then point conversion, controllers
// and button clicks on a real stage. The geometry tests are tables: a case pairs a helper with the
// numbers it must give, and MakeNode builds the node it runs on. Most cases run with and without
// the pivot as anchor, because that flag decides whether x and y mean the pivot point or the
// top-left corner.
struct NodeSetup {
  float x, y, width, height, scale, pivot;
  bool anchor;
};

// The single scale and pivot values serve both axes. The node has no parent; tests that need the
// stage add it to the root themselves.
std::shared_ptr<uitk::GObject> MakeNode(const NodeSetup& setup) {
  auto node = uitk::GObject::Create<uitk::GComponent>();
  node->SetSize(setup.width, setup.height);
  node->SetScale(setup.scale, setup.scale);
  node->SetPivot(setup.pivot, setup.pivot, setup.anchor);
  node->SetXY(setup.x, setup.y);
  return node;
}

// At scale 2 the 40 x 20 node measures 80 x 40. With the anchor, x = 100 is the middle, so the box
// runs from 60 to 140; without it, x is the left edge and the box runs from 100 to 180. In y the
// same rule gives 30 to 70 and 50 to 90.
struct GeometryCase {
  const char* name;
  std::function<float(const uitk::GObject*)> op;
  float anchored;    // pivot 0.5 as anchor, x = 100, y = 50, 40 x 20, scale 2
  float unanchored;  // the same without the anchor flag
};

TEST(SWidgetExtendGeometryTest, EdgesAndCentresFollowPivotAndScale) {
  // The GetTo helpers return the x or y that brings the named part to 300. For the centre, an
  // anchored node needs 300 itself, while an unanchored one needs 300 - 40 = 260. For the right
  // edge it is 300 - 40 = 260 against 300 - 80 = 220.
  const GeometryCase cases[] = {
      {"GetLeftX", [](auto* n) { return SWidgetExtend::GetLeftX(n); }, 60, 100},
      {"GetCenterX", [](auto* n) { return SWidgetExtend::GetCenterX(n); }, 100, 140},
      {"GetRightX", [](auto* n) { return SWidgetExtend::GetRightX(n); }, 140, 180},
      {"GetTopY", [](auto* n) { return SWidgetExtend::GetTopY(n); }, 30, 50},
      {"GetCenterY", [](auto* n) { return SWidgetExtend::GetCenterY(n); }, 50, 70},
      {"GetBottomY", [](auto* n) { return SWidgetExtend::GetBottomY(n); }, 70, 90},
      {"GetToCenterX(300)", [](auto* n) { return SWidgetExtend::GetToCenterX(n, 300); }, 300, 260},
      {"GetToCenterY(300)", [](auto* n) { return SWidgetExtend::GetToCenterY(n, 300); }, 300, 280},
      {"GetToRightX(300)", [](auto* n) { return SWidgetExtend::GetToRightX(n, 300); }, 260, 220},
      {"GetToBottomY(300)", [](auto* n) { return SWidgetExtend::GetToBottomY(n, 300); }, 280, 260},
      {"GetFromRightX(300)", [](auto* n) { return SWidgetExtend::GetFromRightX(n, 300); }, 340, 380},
      {"GetFromBottomY(300)", [](auto* n) { return SWidgetExtend::GetFromBottomY(n, 300); }, 320, 340},
  };
  auto anchored = MakeNode({100, 50, 40, 20, 2, 0.5f, true});
  auto unanchored = MakeNode({100, 50, 40, 20, 2, 0.5f, false});
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(c.op(anchored.get()), c.anchored) << c.name << " with the anchor";
    EXPECT_FLOAT_EQ(c.op(unanchored.get()), c.unanchored) << c.name << " without the anchor";
  }
}

// The expected place is the box's edge and not the raw x and y, so one pair of numbers serves both
// anchor settings.
struct PlacementCase {
  const char* name;
  std::function<void(uitk::GObject*)> place;
  float left, top;  // where the node's box ends up
};

TEST(SWidgetExtendGeometryTest, PlacementPutsTheNamedEdgeOnThePoint) {
  // Worked from the scaled size of 80 x 40: a centre at (500, 400) puts the corner at (460, 380),
  // a bottom edge at 400 puts the top at 360, and a right edge at 500 puts the left at 420.
  // SetToLeft and SetToRight leave the top at its starting 30.
  const PlacementCase cases[] = {
      {"SetToCenter", [](auto* n) { SWidgetExtend::SetToCenter(n, 500, 400); }, 460, 380},
      {"SetLocalCenterXY",
       [](auto* n) {
         SWidgetExtend::SetLocalCenterXY(n, {500, 400});
       },
       460, 380},
      {"SetToCenterBottom", [](auto* n) { SWidgetExtend::SetToCenterBottom(n, 500, 400); }, 460, 360},
      {"SetToCenterTop", [](auto* n) { SWidgetExtend::SetToCenterTop(n, 500, 400); }, 460, 400},
      {"SetToLeftBottom", [](auto* n) { SWidgetExtend::SetToLeftBottom(n, 500, 400); }, 500, 360},
      {"SetToLeftTop", [](auto* n) { SWidgetExtend::SetToLeftTop(n, 500, 400); }, 500, 400},
      {"SetToLeft", [](auto* n) { SWidgetExtend::SetToLeft(n, 500); }, 500, 30},
      {"SetToRight", [](auto* n) { SWidgetExtend::SetToRight(n, 500); }, 420, 30},
  };
  for (bool anchor : {true, false}) {
    for (const auto& c : cases) {
      // A fresh node for each case, since placing moves it. The differing y gives both kinds the
      // same top: anchored, 50 - 20 = 30; unanchored, 30 itself.
      auto node = MakeNode({100, anchor ? 50.0f : 30.0f, 40, 20, 2, 0.5f, anchor});
      c.place(node.get());
      EXPECT_FLOAT_EQ(SWidgetExtend::GetLeftX(node.get()), c.left) << c.name << (anchor ? " anchored" : "");
      EXPECT_FLOAT_EQ(SWidgetExtend::GetTopY(node.get()), c.top) << c.name << (anchor ? " anchored" : "");
    }
  }
  // The two nodes differ in size and anchor, so copying the target's x and y would miss. The
  // target's centre is its anchor, (200, 300), which puts this node's corner at (180, 290).
  auto node = MakeNode({0, 0, 40, 20, 1, 0, false});
  auto target = MakeNode({200, 300, 100, 50, 1, 0.5f, true});
  SWidgetExtend::SetToCenter(node.get(), target.get());
  EXPECT_FLOAT_EQ(SWidgetExtend::GetCenterX(node.get()), 200);
  EXPECT_FLOAT_EQ(SWidgetExtend::GetCenterY(node.get()), 300);
}

class SWidgetExtendStageTest : public UiFixture {};

TEST_F(SWidgetExtendStageTest, ConvertsAPointOfOneObjectIntoAnothersSpace) {
  auto self = MakeNode({100, 200, 40, 20, 2, 0.5f, true});
  auto target = MakeNode({50, 50, 10, 10, 1, 0, false});
  root()->AddChild(self);
  root()->AddChild(target);
  // Centre of self: (100, 200) whatever its scale; its top-left corner: (60, 180).
  EXPECT_EQ(SWidgetExtend::ConvertToTargetXY(self.get(), target.get()), (base::Vector2{50, 150}));
  // The target's corner is at (50, 50), so the centre becomes (100 - 50, 200 - 50) and the corner
  // (60 - 50, 180 - 50). The trailing zeros choose the corner in place of the default centre.
  EXPECT_EQ(SWidgetExtend::ConvertToTargetXY(self.get(), target.get(), 0, 0), (base::Vector2{10, 130}));
}

TEST_F(SWidgetExtendStageTest, ControllerPagesAndChildrenFromAUrl) {
  ASSERT_NE(Master::LoadManager::AddWuiPackage("UserLogin"), nullptr);
  auto holder = uitk::GObject::Create<uitk::GComponent>();
  uitk::GObject* account = SWidgetExtend::AddChildWithURL(holder.get(), "ui://UserLogin/用户账号");
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(account->parent(), holder.get());
  EXPECT_EQ(SWidgetExtend::ApplyControllerPage(account, "state", "登录注册"), account);
  EXPECT_TRUE(SWidgetExtend::IsControllerPage(account, "state", "登录注册"));
  EXPECT_FALSE(SWidgetExtend::IsControllerPage(account, "state", "登出"));
  EXPECT_FALSE(SWidgetExtend::IsControllerPage(account, "noSuchController", "登录注册"));
  // An unknown controller name changes nothing: the page set above is still selected afterwards.
  SWidgetExtend::ApplyControllerPage(account, "noSuchController", "x");
  EXPECT_TRUE(SWidgetExtend::IsControllerPage(account, "state", "登录注册"));
  auto* asLabel = SWidgetExtend::AddChildWithURL<uitk::GComponent>(holder.get(), "ui://UserLogin/测试页");
  EXPECT_NE(asLabel, nullptr);
  // An item that the package lacks gives null rather than an exception.
  EXPECT_EQ(SWidgetExtend::AddChildWithURL(holder.get(), "ui://UserLogin/noSuchItem"), nullptr);
}

TEST_F(SWidgetExtendStageTest, AThrottledButtonFiresOncePerIntervalAndStartsFreshOnTheStageAgain) {
  StepSeconds(1.0f);  // unscaled time past the first interval
  auto button = MakeNode({100, 100, 200, 100, 1, 0, false});
  root()->AddChild(button);
  int fired = 0;
  // The helper returns the object it was given, and null for null as the last check shows.
  EXPECT_EQ(SWidgetExtend::AddButtonClick(
                button.get(), [&] { ++fired; }, 1.0f),
            button.get());
  // Inside the button's box, which runs from (100, 100) to (300, 200). This click is accepted and
  // starts the 1 s interval, so the tap 0.5 s later is refused.
  stage().Tap({150, 150});
  StepSeconds(0.5f);
  stage().Tap({150, 150});
  EXPECT_EQ(fired, 1);

  // The local pointer keeps the button alive while it is off the stage. Leaving and returning
  // resets the throttle, so the next tap counts without waiting out the interval.
  root()->RemoveChild(button.get());
  root()->AddChild(button);
  stage().Tap({150, 150});
  EXPECT_EQ(fired, 2) << "0.5 s after the last click, but fresh on the stage";
  EXPECT_EQ(SWidgetExtend::AddButtonClick(
                nullptr, [] {}, 1.0f),
            nullptr);
}

}  // namespace
}  // namespace uitest
