// Pointer hooks: a press on a collider, drags and the release go to that object only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace {

using engine::GameObject;
using engine::Vector3;

struct Touchable : engine::MonoBehaviour {
  std::vector<std::string> heard;
  void OnMouseDown() override { heard.push_back("down"); }
  void OnMouseDrag() override { heard.push_back("drag"); }
  void OnMouseUp() override { heard.push_back("up"); }
};

class PointerEventsTest : public enginetest::EngineTest {
 protected:
  PointerEventsTest() {
    GameObject* eye = GameObject::Create("camera");
    eye->AddComponent<engine::Camera>();
    eye->transform()->position({0, 0, -10});
    chest_ = Box("chest", {0, 0, 0});
    other_ = Box("other", {3, 0, 0});
    runtime().Step(0);  // Start
  }
  Touchable* Box(const char* name, Vector3 at) {
    GameObject* object = GameObject::Create(name);
    object->transform()->position(at);
    object->AddComponent<engine::BoxCollider>();
    return object->AddComponent<Touchable>();
  }
  Vector3 Pixel(Vector3 world) { return engine::Camera::main()->WorldToScreenPoint(world); }
  engine::PointerEvents& pointer() { return runtime().physics().pointer(); }

  Touchable* chest_;
  Touchable* other_;
};

TEST_F(PointerEventsTest, PressDragAndReleaseReachThePressedObject) {
  pointer().Update(true, Pixel({0, 0, 0}));
  pointer().Update(true, Pixel({3, 0, 0}));  // dragged over the other box: still the chest's
  pointer().Update(false, Pixel({3, 0, 0}));
  pointer().Update(false, Pixel({0, 0, 0}));
  EXPECT_EQ(chest_->heard, (std::vector<std::string>{"down", "drag", "up"}));
  EXPECT_TRUE(other_->heard.empty());

  pointer().Update(true, Pixel({1.5f, 0, 0}));  // between the boxes: nothing pressed
  pointer().Update(false, Pixel({1.5f, 0, 0}));
  EXPECT_EQ(chest_->heard.size(), 3u);
  EXPECT_TRUE(other_->heard.empty());
}

TEST_F(PointerEventsTest, AnObjectDestroyedWhilePressedHearsNoMore) {
  pointer().Update(true, Pixel({3, 0, 0}));
  engine::Destroy(other_->gameObject());
  runtime().Step(0);
  EXPECT_EQ(pointer().pressed(), nullptr);
  pointer().Update(true, Pixel({3, 0, 0}));
  pointer().Update(false, Pixel({3, 0, 0}));
  EXPECT_TRUE(chest_->heard.empty());
}

}  // namespace
