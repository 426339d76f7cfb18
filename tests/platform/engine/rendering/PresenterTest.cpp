#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"

namespace enginetest {
namespace {

class Late : public engine::MonoBehaviour {
 public:
  explicit Late(std::vector<std::string>* log) : log_(log) {}
  void LateUpdate() override { log_->push_back("LateUpdate"); }
  void OnDestroy() override { log_->push_back("OnDestroy"); }

 private:
  std::vector<std::string>* log_;
};

class PresenterTest : public EngineTest {};

TEST_F(PresenterTest, PresentersRunAfterTheFrameInOrderAndMayChangeTheList) {
  std::vector<std::string> log;
  engine::GameObject* object = engine::GameObject::Create("late");
  object->AddComponent<Late>(&log);
  int second = 0;
  int added = 0;
  const int first = runtime().AddPresenter([&] {
    log.push_back("first");
    runtime().AddPresenter([&] { ++added; });
  });
  second = runtime().AddPresenter([&] {
    log.push_back("second");
    runtime().RemovePresenter(first);
  });
  engine::Destroy(object);
  runtime().Step(0.1f);
  // After the frame's hooks and destroys; the presenter added meanwhile waits a frame.
  EXPECT_EQ(log, (std::vector<std::string>{"LateUpdate", "OnDestroy", "first", "second"}));
  EXPECT_EQ(added, 0);
  log.clear();
  runtime().Step(0.1f);
  EXPECT_EQ(log, std::vector<std::string>{"second"});  // the first was removed
  EXPECT_EQ(added, 1);
  runtime().RemovePresenter(second);
  log.clear();
  runtime().Step(0.1f);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace enginetest
