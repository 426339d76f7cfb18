// The frame's input slot feeds the primary pointer to the collider hooks, before Update.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/BoxCollider.h"

namespace enginetest {
namespace {

using engine::Input;
using engine::TouchPhase;

struct Marker : engine::MonoBehaviour {
  std::vector<std::string> heard;
  void OnMouseDown() override { heard.push_back("down@" + std::to_string(engine::Time::frameCount())); }
  void OnMouseDrag() override { heard.push_back("drag"); }
  void OnMouseUp() override { heard.push_back("up"); }
  void Update() override {
    if (Input::GetMouseButtonDown(0)) heard.push_back("update sees the press");
  }
};

class TapOnColliderTest : public EngineTest {};

TEST_F(TapOnColliderTest, InjectedTouchesReachTheColliderUnderThePointer) {
  engine::GameObject* eye = engine::GameObject::Create("camera");
  eye->AddComponent<engine::Camera>();
  eye->transform()->position({0, 0, -10});
  engine::GameObject* box = engine::GameObject::Create("marker");
  box->AddComponent<engine::BoxCollider>();
  Marker* marker = box->AddComponent<Marker>();
  runtime().Step(1.0f / 60);  // frame 1: Start

  const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint({0, 0, 0});
  Input::InjectTouch(TouchPhase::Began, {at.x, at.y});
  runtime().Step(1.0f / 60);
  Input::InjectTouch(TouchPhase::Moved, {at.x + 300, at.y});
  runtime().Step(1.0f / 60);
  Input::InjectTouch(TouchPhase::Ended, {at.x + 300, at.y});
  runtime().Step(1.0f / 60);
  EXPECT_EQ(marker->heard, (std::vector<std::string>{"down@2", "update sees the press", "drag", "up"}));
  // A tap beside it reaches nothing.
  marker->heard.clear();
  Input::InjectTap({at.x + 300, at.y});
  runtime().Step(1.0f / 60);
  runtime().Step(1.0f / 60);
  EXPECT_EQ(marker->heard, std::vector<std::string>{"update sees the press"});
}

}  // namespace
}  // namespace enginetest
