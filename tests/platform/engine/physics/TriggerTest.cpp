// Trigger enter, stay and exit in the fixed step; leaving and re-joining the world; objects
// destroyed inside a trigger; the order events come in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/SphereCollider.h"

namespace {

using engine::Collider;
using engine::GameObject;
using engine::Vector3;

std::vector<std::string>* g_log = nullptr;

struct Recorder : engine::MonoBehaviour {
  void OnTriggerEnter(Collider* other) override { Note("enter", other); }
  void OnTriggerStay(Collider* other) override { Note("stay", other); }
  void OnTriggerExit(Collider* other) override { Note("exit", other); }
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void Note(const char* what, Collider* other) {
    if (g_log == nullptr) return;  // the runtime tearing down after the test
    g_log->push_back(std::string(what) + " " + gameObject()->name() + "<" + other->gameObject()->name());
  }
};

class TriggerTest : public enginetest::EngineTest {
 protected:
  TriggerTest() { g_log = &log_; }
  ~TriggerTest() override { g_log = nullptr; }

  template <class Shape = engine::BoxCollider>
  Shape* Make(const std::string& name, Vector3 at, bool trigger) {
    GameObject* object = GameObject::Create(name);
    object->transform()->position(at);
    auto* shape = object->AddComponent<Shape>();
    shape->isTrigger(trigger);
    object->AddComponent<Recorder>();
    return shape;
  }
  // A frame without a fixed step (new behaviours start, destroys happen), then a frame with
  // exactly one (fixed delta 0.02).
  void Step() {
    runtime().Step(0);
    runtime().Step(0.02f);
  }
  std::vector<std::string> Take() { return std::exchange(log_, {}); }

  std::vector<std::string> log_;
};

TEST_F(TriggerTest, EnterStayExitReachBothObjects) {
  Make("zone", {0, 0, 0}, true);
  engine::BoxCollider* walker = Make("walker", {5, 0, 0}, false);
  Step();
  EXPECT_TRUE(Take().empty());

  walker->transform()->position({0.5f, 0, 0});
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"enter zone<walker", "enter walker<zone"}));
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"stay zone<walker", "stay walker<zone"}));

  walker->transform()->position({1.2f, 0, 0});  // boxes 1 wide: 0.2 apart, inside the margin
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"exit zone<walker", "exit walker<zone"}));
  Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, SolidPairsAndSeparateShapesStaySilent) {
  Make("a", {0, 0, 0}, false);
  Make("b", {0.2f, 0, 0}, false);  // solid on solid: no trigger events
  Make<engine::SphereCollider>("ball", {0, 3, 0}, true);
  Make<engine::CapsuleCollider>("pill", {0, 4.6f, 0}, false);  // 0.1 above the ball: not touching
  Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, ClonesOfAnInactiveTemplateTakePartWhereTheyArePut) {
  Make("zone", {0, 0, 0}, true);
  engine::BoxCollider* shape = Make("walker", {0.3f, 0, 0}, false);
  GameObject* templ = shape->gameObject();
  templ->layer(5);
  templ->SetActive(false);
  Step();
  EXPECT_TRUE(Take().empty());

  GameObject* clone = engine::Instantiate(*templ);
  clone->SetActive(true);
  clone->transform()->position({20, 0, 0});
  Step();
  EXPECT_TRUE(Take().empty());  // it was placed away from the zone before the step
  EXPECT_EQ(clone->layer(), 5);
  clone->transform()->position({0.3f, 0, 0});
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"enter zone<walker(Clone)", "enter walker(Clone)<zone"}));
}

TEST_F(TriggerTest, AnObjectsOwnChildrenNeverTriggerIt) {
  engine::BoxCollider* body = Make("body", {0, 0, 0}, true);
  engine::BoxCollider* hand = Make("hand", {0.3f, 0, 0}, false);
  hand->transform()->SetParent(body->transform());
  Step();
  EXPECT_TRUE(Take().empty());
  hand->transform()->SetParent(nullptr);  // let go: now a separate object
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"enter body<hand", "enter hand<body"}));
}

TEST_F(TriggerTest, DisableAndDeactivateSendExitAndComingBackEntersAgain) {
  Make("zone", {0, 0, 0}, true);
  engine::BoxCollider* walker = Make("walker", {0.3f, 0, 0}, false);
  Step();
  Take();

  walker->enabled(false);
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"exit zone<walker", "exit walker<zone"}));
  Step();
  EXPECT_TRUE(Take().empty());
  walker->enabled(true);
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"enter zone<walker", "enter walker<zone"}));

  // An inactive object hears nothing; the zone still learns it left and came back.
  walker->gameObject()->SetActive(false);
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"exit zone<walker"}));
  walker->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"enter zone<walker", "enter walker<zone"}));
}

TEST_F(TriggerTest, ObjectDestroyedInsideATriggerSendsExitToTheSurvivor) {
  engine::BoxCollider* zone = Make("zone", {0, 0, 0}, true);
  engine::BoxCollider* walker = Make("walker", {0.3f, 0, 0}, false);
  Step();
  Take();

  engine::Destroy(walker->gameObject());
  Step();  // the frame's destroy slot sends the exit
  EXPECT_EQ(Take(), (std::vector<std::string>{"exit zone<walker"}));
  EXPECT_EQ(runtime().physics().overlapCount(), 0u);
  Step();
  EXPECT_TRUE(Take().empty());

  // Destroying the collider alone, and the trigger itself, work the same way.
  engine::BoxCollider* second = Make("second", {0.3f, 0, 0}, false);
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"enter zone<second", "enter second<zone"}));
  engine::Destroy(zone->gameObject());
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"exit second<zone"}));
  Step();
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(runtime().physics().overlapCount(), 0u);
  EXPECT_TRUE(second->inWorld());
}

// Behaviours created this frame start after the frame's fixed steps; what they stand in
// enters at the first step after their Start, on both sides.
struct Starter : engine::MonoBehaviour {
  void Start() override { g_log->push_back("start " + gameObject()->name()); }
};

TEST_F(TriggerTest, NothingEntersBeforeTheBehavioursStarted) {
  Make("zone", {0, 0, 0}, true);
  runtime().Step(0.02f);
  Take();
  GameObject* late = GameObject::Create("late");
  late->transform()->position({0.3f, 0, 0});
  late->AddComponent<engine::BoxCollider>();
  late->AddComponent<Starter>();
  late->AddComponent<Recorder>();
  runtime().Step(0.02f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"start late"}));
  runtime().Step(0.02f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"enter zone<late", "enter late<zone"}));
}

TEST_F(TriggerTest, EventsComeInOrderOfCreationWhateverTheWorldSays) {
  // Created in this order; placed so Bullet's own pair order differs from it.
  Make("z1", {9, 0, 0}, true);
  Make("z2", {0, 0, 0}, true);
  Make("w1", {0.2f, 0, 0}, false);
  Make("w2", {9.2f, 0, 0}, false);
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"enter z1<w2", "enter w2<z1", "enter z2<w1", "enter w1<z2"}));
}

// A hook switching a collider off stops the events of its later pairs in the same step.
struct Disabler : engine::MonoBehaviour {
  void OnTriggerEnter(Collider* other) override { other->enabled(false); }
};

TEST_F(TriggerTest, ColliderSwitchedOffByAHookMissesItsLaterPairs) {
  GameObject* mine = GameObject::Create("mine");
  mine->AddComponent<engine::SphereCollider>()->isTrigger(true);
  mine->AddComponent<Disabler>();
  engine::BoxCollider* walker = Make("walker", {0.2f, 0, 0}, false);
  Make("zone", {1.1f, 0, 0}, true);  // overlaps the walker, not the mine
  Step();
  // Pairs in id order: (mine, walker) turns the walker off, so (walker, zone) never enters...
  EXPECT_EQ(Take(), (std::vector<std::string>{"enter walker<mine"}));
  EXPECT_FALSE(walker->inWorld());
  Step();
  // ...and never exits; the pair that did enter exits.
  EXPECT_EQ(Take(), (std::vector<std::string>{"exit walker<mine"}));
  EXPECT_EQ(runtime().physics().overlapCount(), 0u);
}

TEST_F(TriggerTest, PausedSimulationDeliversNothingUntilResumedOrSteppedByHand) {
  Make("zone", {0, 0, 0}, true);
  Make("walker", {0.3f, 0, 0}, false);
  engine::Physics::autoSimulation(false);
  Step();
  Step();
  EXPECT_TRUE(Take().empty());
  engine::Physics::Simulate(0.02f);
  EXPECT_EQ(Take().size(), 2u);
  engine::Physics::autoSimulation(true);
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"stay zone<walker", "stay walker<zone"}));
}

TEST_F(TriggerTest, ScaledAndRotatedShapesFollowTheirTransforms) {
  engine::BoxCollider* zone = Make("zone", {0, 0, 0}, true);
  zone->transform()->localScale({4, 1, 1});  // 4 wide along X
  Make("walker", {1.8f, 0, 0}, false);
  Step();
  EXPECT_EQ(Take().size(), 2u);
  zone->transform()->localEulerAngles({0, 90, 0});  // now 4 wide along Z
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"exit zone<walker", "exit walker<zone"}));
}

}  // namespace
