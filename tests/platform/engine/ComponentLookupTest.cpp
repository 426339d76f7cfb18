// GetComponent and FindObjectsOfType keep the cast of each concrete type: lookups through a
// second base class must land on that base in every object, and a type that is not a T must
// stay out however often it is asked about.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"

namespace {

using engine::GameObject;

struct Labelled {
  virtual ~Labelled() = default;
  virtual std::string label() const = 0;
  int padding[3] = {1, 2, 3};  // keeps this base away from offset 0
};

class Plain : public engine::MonoBehaviour {};

class Tagged : public engine::MonoBehaviour, public Labelled {
 public:
  std::string label() const override { return "tagged " + name(); }
};

class TaggedMore : public Tagged {
 public:
  std::string label() const override { return "more " + name(); }
};

using ComponentLookupTest = enginetest::EngineTest;

TEST_F(ComponentLookupTest, CastsThroughSecondBasesAndSkipsOtherTypes) {
  for (int round = 0; round < 3; ++round) {
    GameObject* a = GameObject::Create("a" + std::to_string(round));
    a->AddComponent<Plain>();
    auto* tagged = a->AddComponent<Tagged>();
    GameObject* b = GameObject::Create("b" + std::to_string(round));
    auto* more = b->AddComponent<TaggedMore>();

    Labelled* fromA = a->GetComponent<Labelled>();
    ASSERT_EQ(fromA, static_cast<Labelled*>(tagged));
    EXPECT_EQ(fromA->label(), "tagged a" + std::to_string(round));
    Labelled* fromB = b->GetComponent<Labelled>();
    ASSERT_EQ(fromB, static_cast<Labelled*>(more));
    EXPECT_EQ(fromB->label(), "more b" + std::to_string(round));
    EXPECT_EQ(b->GetComponent<Plain>(), nullptr);
    EXPECT_EQ(a->GetComponent<TaggedMore>(), nullptr);
    EXPECT_EQ(b->GetComponent<Tagged>(), more);
  }
  EXPECT_EQ(engine::Object::FindObjectsOfType<Labelled>().size(), 6u);
  EXPECT_EQ(engine::Object::FindObjectsOfType<Tagged>().size(), 6u);
  EXPECT_EQ(engine::Object::FindObjectsOfType<TaggedMore>().size(), 3u);
  EXPECT_EQ(engine::Object::FindObjectsOfType<Plain>().size(), 3u);
}

}  // namespace
