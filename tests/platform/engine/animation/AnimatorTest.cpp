#include <gtest/gtest.h>

#include <string>

#include "../EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/animation/Animator.h"

namespace enginetest {
namespace {

using engine::Animator;
using Kind = engine::AnimatorEvent::Kind;

class AnimatorTest : public EngineTest {
 protected:
  Animator* animator_ = engine::GameObject::Create("model")->AddComponent<Animator>();
};

TEST_F(AnimatorTest, RecordsTriggersEveryTimeAndValuesOnlyWhenTheyChange) {
  runtime().Step(0.1f);  // frame 1
  animator_->SetBool("run0", true);
  animator_->SetBool("run0", true);  // same value: not recorded again
  animator_->SetTrigger("attack0");
  runtime().Step(0.1f);  // frame 2
  animator_->SetTrigger(Animator::StringToHash("attack0"));
  animator_->SetBool("run0", false);
  animator_->SetFloat("speed", 0.5f);
  animator_->SetInteger("skin", 3);

  const auto& events = animator_->events();
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[0].kind, Kind::Bool);
  EXPECT_EQ(events[0].name, "run0");
  EXPECT_EQ(events[0].frame, 1);
  EXPECT_EQ(events[1].kind, Kind::Trigger);
  EXPECT_EQ(events[1].frame, 1);
  // Fired by hash, it is still recorded under the name it was first given.
  EXPECT_EQ(events[2].name, "attack0");
  EXPECT_EQ(events[2].frame, 2);
  EXPECT_EQ(events[3].value, 0);
  EXPECT_EQ(animator_->firedCount(), 2u);
  EXPECT_FALSE(animator_->GetBool("run0"));
  EXPECT_FLOAT_EQ(animator_->GetFloat("speed"), 0.5f);
  EXPECT_EQ(animator_->GetInteger("skin"), 3);
  EXPECT_EQ(animator_->LastEvent(Kind::Trigger, "attack0")->frame, 2);
  EXPECT_EQ(animator_->LastEvent(Kind::Trigger, "hide"), nullptr);
}

TEST_F(AnimatorTest, TriggerStaysSetUntilResetAndUnknownParametersReadAsDefaults) {
  EXPECT_FALSE(animator_->GetBool("missing"));
  EXPECT_EQ(animator_->GetFloat("missing"), 0);
  EXPECT_EQ(animator_->GetInteger("missing"), 0);
  animator_->SetTrigger("show");
  EXPECT_TRUE(animator_->IsTriggerSet("show"));
  animator_->ResetTrigger("show");
  EXPECT_FALSE(animator_->IsTriggerSet("show"));
  EXPECT_EQ(animator_->events().back().kind, Kind::ResetTrigger);
  // Integers keep every int32 exactly.
  animator_->SetInteger("big", 2147483647);
  EXPECT_EQ(animator_->GetInteger("big"), 2147483647);
}

TEST_F(AnimatorTest, HistoryKeepsTheLatestEntriesWhileTheCountKeepsAll) {
  animator_->historyLimit(3);
  for (int i = 0; i < 10; ++i) animator_->SetTrigger(i % 2 ? "attack1" : "attack2");
  EXPECT_EQ(animator_->events().size(), 3u);
  EXPECT_EQ(animator_->firedCount(), 10u);
  EXPECT_EQ(animator_->events().back().name, "attack1");
}

TEST_F(AnimatorTest, HistoryStaysInOrderAcrossWrapsAndLimitChanges) {
  auto names = [this] {
    std::string joined;
    for (const auto& event : animator_->events()) joined += event.name + " ";
    return joined;
  };
  animator_->historyLimit(3);
  for (const char* name : {"a", "b", "c", "d", "e"}) animator_->SetTrigger(name);
  EXPECT_EQ(names(), "c d e ");
  // A larger limit after the ring wrapped keeps the order and grows from there.
  animator_->historyLimit(5);
  for (const char* name : {"f", "g", "h"}) animator_->SetTrigger(name);
  EXPECT_EQ(names(), "d e f g h ");
  // A smaller one drops the oldest.
  animator_->historyLimit(2);
  EXPECT_EQ(names(), "g h ");
  animator_->SetTrigger("a name longer than the small string buffer");
  EXPECT_EQ(names(), "h a name longer than the small string buffer ");
  ASSERT_NE(animator_->LastEvent(Kind::Trigger, "h"), nullptr);
  EXPECT_EQ(animator_->LastEvent(Kind::Trigger, "g"), nullptr);
  animator_->historyLimit(0);
  animator_->SetTrigger("x");
  EXPECT_TRUE(animator_->events().empty());
}

TEST_F(AnimatorTest, AClonedTemplateKeepsParametersAndStateButNotTheRecord) {
  animator_->SetBool("run0", true);
  animator_->speed(1.5f);
  animator_->Play("Idle");
  animator_->enabled(false);
  auto* clone = engine::Instantiate(*animator_->gameObject())->GetComponent<Animator>();
  ASSERT_NE(clone, nullptr);
  EXPECT_TRUE(clone->GetBool("run0"));
  EXPECT_EQ(clone->currentState(), "Idle");
  EXPECT_FLOAT_EQ(clone->speed(), 1.5f);
  EXPECT_FALSE(clone->enabled());
  EXPECT_TRUE(clone->events().empty());
  clone->SetTrigger("attack0");
  EXPECT_EQ(animator_->firedCount(), 0u);
}

}  // namespace
}  // namespace enginetest
