#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/InputState.h"

namespace enginetest {
namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;

// Notes what Update sees, so the readings are those of the frame's hooks.
class KeyWatcher : public engine::MonoBehaviour {
 public:
  explicit KeyWatcher(std::vector<std::string>* seen) : seen_(seen) {}
  void Update() override {
    std::string s;
    if (Input::GetKeyDown(KeyCode::N)) s += "down ";
    if (Input::GetKey(KeyCode::N)) s += "held ";
    if (Input::GetKeyUp(KeyCode::N)) s += "up ";
    seen_->push_back(s);
  }

 private:
  std::vector<std::string>* seen_;
};

class InputTest : public EngineTest {
 protected:
  void Step() { runtime().Step(1.0f / 60); }
};

TEST_F(InputTest, KeyFlagsLiveOneFrameAndAPressInjectedAtOnceSpansTwoFrames) {
  std::vector<std::string> seen;
  engine::GameObject::Create("watch")->AddComponent<KeyWatcher>(&seen);

  Input::InjectKey(KeyCode::N, true);
  // Nothing changes before the next frame starts.
  EXPECT_FALSE(Input::GetKey(KeyCode::N));
  Step();  // down
  Step();  // held
  Input::InjectKey(KeyCode::N, false);
  Step();  // up
  Step();  // nothing
  Input::InjectKeyPress(KeyCode::N);
  Step();  // down (the release waits)
  Step();  // up
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"down held ", "held ", "up ", "", "down held ", "up ", ""}));
  EXPECT_EQ(runtime().input().pending(), 0u);
}

TEST_F(InputTest, RepeatedOrUnmatchedKeyEventsChangeNothing) {
  Input::InjectKey(KeyCode::Escape, false);  // released while up: ignored
  Step();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
  Input::InjectKey(KeyCode::Escape, true);
  Input::InjectKey(KeyCode::Escape, true);  // already down by then: no second press
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_EQ(runtime().input().pending(), 0u);
  // Other keys do not wait behind a key that waits.
  Input::InjectKeyPress(KeyCode::A);
  Input::InjectKey(KeyCode::B, true);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::B));
}

TEST_F(InputTest, TouchPhasesAcrossFramesWithTheMouseFollowingFingerZero) {
  Input::InjectTap({100, 200});
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition().x, 100);
  EXPECT_EQ(Input::mousePosition().y, 200);
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, MovesMergeWithinAFrameAndAHeldTouchTurnsStationary) {
  Input::InjectTouch(TouchPhase::Began, {10, 10});
  Input::InjectTouch(TouchPhase::Moved, {20, 10});  // waits: the press is seen at its point first
  Step();
  EXPECT_EQ(Input::GetTouch(0).position.x, 10);
  Input::InjectTouch(TouchPhase::Moved, {30, 15});
  Step();
  engine::Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  EXPECT_EQ(t.position.x, 30);
  EXPECT_EQ(t.deltaPosition.x, 20);  // both moves in one frame
  EXPECT_EQ(t.deltaPosition.y, 5);
  Step();
  t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Stationary);
  EXPECT_EQ(t.deltaPosition.x, 0);
  EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputTest, MouseButtonZeroIsTheFirstFingerAndOtherFingersStayTouchesOnly) {
  Input::InjectMouseButton(0, true, {5, 6});
  Input::InjectTouch(TouchPhase::Began, {50, 60}, 1);
  Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::mousePosition().x, 5);
  // Dragging the mouse with the button down moves finger 0.
  Input::InjectMousePosition({9, 6});
  Input::InjectTouch(TouchPhase::Ended, {50, 60}, 1);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position.x, 9);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButton(0));  // finger 1 ending leaves the mouse alone
  Input::InjectMouseButton(0, false, {9, 6});
  Step();
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  // Without a press, moving the mouse only moves the pointer.
  Input::InjectMousePosition({70, 80});
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::mousePosition().x, 70);
}

TEST_F(InputTest, AxesFromArrowsAndLetters) {
  Input::InjectKey(KeyCode::RightArrow, true);
  Input::InjectKey(KeyCode::S, true);
  Step();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1);
  EXPECT_EQ(Input::GetAxis("Vertical"), -1);
  Input::InjectKey(KeyCode::A, true);
  Step();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
}

}  // namespace
}  // namespace enginetest
