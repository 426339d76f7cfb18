#include "core/assets/SceneHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Util.h"
#include "core/assets/SimpleSceneCallbackImpl.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/SceneManager.h"
#include "sdk/SdkTest.h"
#include "support/RuntimeFixture.h"

namespace Master {
namespace {

class RecordingCallback : public SceneCallback {
 public:
  void OnSceneLoadFailed(const std::string& log) override { failures.push_back(log); }
  bool OnSceneLoadStart(engine::AsyncOperation&) override { return false; }
  bool OnSceneLoadEnd(engine::AsyncOperation&) override { return false; }
  std::vector<std::string> failures;
};

class SceneHelperTest : public bktest::RuntimeFixture {
 protected:
  SceneHelperTest() {
    // Framework lines go out through the SDK log sink, which has its own switch.
    Util::IsLog(true);
    sdk::SdkTest::NeedLog(true);
    engine::SceneManager::RegisterScene(0, "battle", [this] { ++battleBuilds; });
    engine::SceneManager::RegisterScene(1, "base", [this] { ++baseBuilds; });
  }

  void StepUntilIdle() {
    for (int i = 0; i < 120 && SceneHelper::isSceneLoading(); ++i) Step();
    ASSERT_FALSE(SceneHelper::isSceneLoading());
    Step();
  }

  int battleBuilds = 0;
  int baseBuilds = 0;
};

TEST_F(SceneHelperTest, SecondLoadWhileOneRunsIsRefused) {
  ASSERT_TRUE(SceneHelper::LoadSceneAsync("base", "menu"));
  EXPECT_TRUE(SceneHelper::isSceneLoading());
  EXPECT_NE(engine::GameObject::Find("[SceneHelper]"), nullptr);

  engine::LogCapture log;
  EXPECT_FALSE(SceneHelper::LoadSceneAsync("battle", "shop"));
  EXPECT_TRUE(log.Contains("GetItemAsset->shop->LoadScene= battle -> isSceneLoading=true,CanNotLoadNow!!!"));

  StepUntilIdle();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "base");
  EXPECT_EQ(baseBuilds, 1);
  EXPECT_EQ(battleBuilds, 0);
  // The helper survives the scene change and can load again.
  EXPECT_TRUE(SceneHelper::LoadSceneAsync("battle", "menu"));
}

TEST_F(SceneHelperTest, CallbackThatTakesOverActivationDecidesWhenTheSceneSwaps) {
  engine::AsyncOperation* seen = nullptr;
  auto callback = std::make_shared<SimpleSceneCallbackImpl>(nullptr, [&](engine::AsyncOperation& op) { seen = &op; });
  ASSERT_TRUE(SceneHelper::LoadSceneAsync("base", "menu", callback));
  StepUntilIdle();
  ASSERT_NE(seen, nullptr);
  EXPECT_GT(seen->progress(), SceneHelper::kActivationProgress);
  EXPECT_EQ(baseBuilds, 0);  // still held back: the callback owns activation

  seen->allowSceneActivation(true);
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(baseBuilds, 1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "base");
}

TEST_F(SceneHelperTest, FailuresReachTheCallbackAndLeaveNoLoadRunning) {
  auto callback = std::make_shared<RecordingCallback>();
  EXPECT_FALSE(SceneHelper::LoadSceneAsync("", "menu", callback));
  EXPECT_TRUE(SceneHelper::LoadSceneAsync("nowhere", "menu", callback));
  EXPECT_FALSE(SceneHelper::isSceneLoading());
  EXPECT_EQ(callback->failures, (std::vector<std::string>{"Can not empty SceneName!!", "Can not AsyncScene nowhere"}));
  EXPECT_TRUE(SceneHelper::LoadSceneAsync("base", "menu", callback));
}

TEST(SimpleSceneCallbackImplTest, TakesOverExactlyWhenAHookIsSet) {
  engine::AsyncOperation op(1);
  int calls = 0;
  SimpleSceneCallbackImpl none;
  SimpleSceneCallbackImpl both([&](engine::AsyncOperation&) { ++calls; }, [&](engine::AsyncOperation&) { ++calls; });
  EXPECT_FALSE(none.OnSceneLoadStart(op));
  EXPECT_FALSE(none.OnSceneLoadEnd(op));
  EXPECT_TRUE(both.OnSceneLoadStart(op));
  EXPECT_TRUE(both.OnSceneLoadEnd(op));
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace Master
