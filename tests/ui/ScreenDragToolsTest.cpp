// Dragging a component by one finger, the snap to the nearer edge, and the stored position.
#include <gtest/gtest.h>

#include <memory>

#include "core/PlayerPrefsMgr.h"
#include "platform/uitk/EventContext.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GRoot.h"
#include "ui/ScreenDragTools.h"
#include "ui/UiFixture.h"

namespace uitest {
namespace {

using Master::PlayerPrefsMgr;
using Master::ScreenDragTools;

// Test buttons start on a shared holder instead of the root, so a test can tell whether setting up
// the drag has moved them.
class ScreenDragToolsTest : public UiFixture {
 protected:
  // A 100 x 100 button at (x, y) on a holder that fills the root.
  std::shared_ptr<uitk::GComponent> MakeButton(float x, float y) {
    // The first call makes the holder and later calls reuse it. Tests also call MakeButton just to
    // have a holder.
    if (!holder) {
      holder = uitk::GObject::Create<uitk::GComponent>();
      holder->SetSize(root()->width(), root()->height());
      holder->opaque(false);
      root()->AddChild(holder);
    }
    auto button = uitk::GObject::Create<uitk::GComponent>();
    button->SetSize(100, 100);
    button->SetXY(x, y);
    holder->AddChild(button);
    return button;
  }
  // Drags from `from` to `to` (screen points) with finger `touchId` and releases.
  void DragBy(uitk::Vector2 from, uitk::Vector2 to, int32_t touchId = 0) {
    // The path has two moves, one to the midpoint and one to the end, so the button must follow
    // the total travel and not a single jump.
    stage().TouchBegin(from, touchId);
    stage().TouchMove({(from.x + to.x) / 2, (from.y + to.y) / 2}, touchId);
    stage().TouchMove(to, touchId);
    stage().TouchEnd(to, touchId);
  }
  std::shared_ptr<uitk::GComponent> holder;
};

TEST_F(ScreenDragToolsTest, ReleasedJustRightOfTheMiddleItSnapsToTheRightEdgeAndIsStored) {
  auto button = MakeButton(100, 800);
  auto tools = ScreenDragTools::GetBuilder().SaveKey("bag").Drag(button.get());
  ASSERT_NE(tools, nullptr);
  EXPECT_EQ(button->parent(), root()) << "moved under the drag root";
  EXPECT_FLOAT_EQ(button->x(), 100);
  // The place at setup goes under its own "ini" keys at once, before any drag. The place after a
  // drag has separate keys.
  EXPECT_FLOAT_EQ(PlayerPrefsMgr::GetFloat("ScreenDrag_ini_xbag"), 100);
  EXPECT_FLOAT_EQ(PlayerPrefsMgr::GetFloat("ScreenDrag_ini_ybag"), 800);

  // Centre from x = 150 to x = 541, one unit right of the middle.
  DragBy({150, 850}, {541, 900});
  // The button keeps its offset from the finger: x = 100 + (541 - 150) = 491 and y = 800 + 50 =
  // 850. Its centre is at 541, just past 1080 / 2 = 540.
  EXPECT_FLOAT_EQ(button->x(), 491);
  EXPECT_FLOAT_EQ(button->y(), 850);
  EXPECT_FALSE(tools->isDragging());
  // Releasing only starts the snap, so x is still 491 above. These 36 frames let it finish before
  // the edge and the stored values are read.
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(button->x(), 1080 - 100 - ScreenDragTools::SIDE_OFF_SET);
  EXPECT_FLOAT_EQ(button->y(), 850);
  EXPECT_FLOAT_EQ(PlayerPrefsMgr::GetFloat("ScreenDrag_xbag"), 970);
  EXPECT_FLOAT_EQ(PlayerPrefsMgr::GetFloat("ScreenDrag_ybag"), 850);
}

TEST_F(ScreenDragToolsTest, ReleasedLeftOfTheMiddleItSnapsLeftAndStaysOnScreen) {
  auto button = MakeButton(600, 100);
  ScreenDragTools::Drag(button.get(), nullptr, "left");
  // The finger goes 350 left and 550 up. The centre ends at x = 300, left of 540, and y would be
  // 100 - 550 = -450, which the clamp raises to 0.
  DragBy({650, 150}, {300, -400});
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(button->x(), ScreenDragTools::SIDE_OFF_SET);
  EXPECT_FLOAT_EQ(button->y(), 0) << "clamped into the parent";
}

TEST_F(ScreenDragToolsTest, TheStoredPositionComesBackAndResetGoesToTheFirstOne) {
  {
    auto button = MakeButton(100, 800);
    ScreenDragTools::Drag(button.get(), nullptr, "bag");
    // The travel of (750, 150) puts the button at (850, 950). With the centre at 900 it snaps
    // right, so (970, 950) is what gets stored.
    DragBy({150, 850}, {900, 1000});
    StepSeconds(0.6f);
    // The first button is gone after this, so the second one can learn the place only from the
    // stored values.
    button->Dispose();
  }
  auto again = MakeButton(100, 800);
  auto tools = ScreenDragTools::Drag(again.get(), nullptr, "bag");
  // The stored place wins over the layout place (100, 800) given to MakeButton.
  EXPECT_FLOAT_EQ(again->x(), 970);
  EXPECT_FLOAT_EQ(again->y(), 950);
  tools->ResetPosition();
  EXPECT_FLOAT_EQ(again->x(), 100);
  EXPECT_FLOAT_EQ(again->y(), 800);
}

TEST_F(ScreenDragToolsTest, OnlyTheFingerThatDragsMovesIt) {
  auto button = MakeButton(100, 800);
  ScreenDragTools::Drag(button.get(), nullptr, "bag");
  stage().TouchBegin({150, 850}, 0);
  stage().TouchMove({200, 850}, 0);
  ASSERT_FLOAT_EQ(button->x(), 150);

  // A second finger on the screen, and a move of another touch handed to the button itself.
  stage().TouchBegin({800, 300}, 1);
  stage().TouchMove({900, 500}, 1);
  // This event is handed straight to the button's own listeners, past the stage's choice of
  // target. Only a comparison of touch ids in the drag code can reject it.
  uitk::EventContext other;
  other.type = uitk::EventType::TouchMove;
  other.inputEvent.touchId = 1;
  other.inputEvent.position = {700, 700};
  button->onTouchMove().Call(other);
  EXPECT_FLOAT_EQ(button->x(), 150);
  EXPECT_FLOAT_EQ(button->y(), 800);

  // Finger 0 is still dragging after the interruptions: x = 100 + (220 - 150) = 170.
  stage().TouchMove({220, 860}, 0);
  EXPECT_FLOAT_EQ(button->x(), 170);
}

TEST_F(ScreenDragToolsTest, WithAnEmptyKeyNothingIsStoredAndTheLayoutPlaceStands) {
  // These are the stored-position names with no key appended. The planted 500 would show up as a
  // wrong start place if they were read, and would change if they were written.
  PlayerPrefsMgr::SetFloat("ScreenDrag_x", 500);
  PlayerPrefsMgr::SetFloat("ScreenDrag_y", 500);
  auto button = MakeButton(300, 400);
  ScreenDragTools::Drag(button.get());
  EXPECT_FLOAT_EQ(button->x(), 300);
  EXPECT_FLOAT_EQ(button->y(), 400);
  // Snapping does not depend on storing: x reaches 850, the centre 900 is right of the middle, and
  // the button still ends at 970.
  DragBy({350, 450}, {900, 450});
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(button->x(), 970);
  EXPECT_FLOAT_EQ(PlayerPrefsMgr::GetFloat("ScreenDrag_x"), 500);
  EXPECT_FALSE(PlayerPrefsMgr::HasKey("ScreenDrag_ini_x"));
}

TEST_F(ScreenDragToolsTest, AComponentWithoutAParentIsPlacedWhenItReachesTheStage) {
  auto button = uitk::GObject::Create<uitk::GComponent>();
  button->SetSize(100, 100);
  int parentUpdates = 0;
  // With no parent there is nothing to place yet, so the callback has to wait until the button is
  // added below.
  ScreenDragTools::Drag(button.get(), nullptr, "late", [&] { ++parentUpdates; });
  EXPECT_EQ(parentUpdates, 0);
  MakeButton(0, 0);  // makes the holder
  // The place is set before the button joins the holder, because the position it has on arrival is
  // the one kept as its first: 60 for y.
  button->SetXY(40, 60);
  holder->AddChild(button);
  EXPECT_EQ(button->parent(), root());
  EXPECT_EQ(parentUpdates, 1);
  EXPECT_FLOAT_EQ(button->x(), 40);
  EXPECT_FLOAT_EQ(PlayerPrefsMgr::GetFloat("ScreenDrag_ini_ylate"), 60);
}

}  // namespace
}  // namespace uitest
