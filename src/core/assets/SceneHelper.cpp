/*
 * Runs background scene loads as a coroutine on one lazily created object, with a shared flag
 * admitting one load at a time. LoadSceneAsync checks the flag and the name, then starts
 * LoadRoutine, which raises the flag, polls progress once a frame and lowers the flag on both of
 * its exits. The callback may take over activation at the start or near the end; without one the
 * routine does both steps itself.
 */
#include "core/assets/SceneHelper.h"

#include "core/Util.h"
#include "core/base/SystemState.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace Master {

SceneHelper::Shared& SceneHelper::State() { return SystemState::Of<Shared>(); }

SceneHelper* SceneHelper::instance() {
  Shared& s = State();
  if (!s.instance) {
    engine::GameObject* host = engine::GameObject::Create("[SceneHelper]");
    engine::Object::DontDestroyOnLoad(host);
    s.instance = host->AddComponent<SceneHelper>();
  }
  return s.instance;
}

void SceneHelper::OnDestroy() {
  Shared& s = State();
  // Another instance being destroyed must not clear the state of the registered one.
  if (s.instance != this) return;
  s.instance = nullptr;
  // The routine dies with this object; a load left marked as running would block every later one.
  s.isSceneLoading = false;
}

bool SceneHelper::LoadSceneAsync(const std::string& sceneName, const std::string& from,
                                 std::shared_ptr<SceneCallback> callback) {
  const std::string what = "GetItemAsset->" + from + "->LoadScene= " + sceneName;
  if (State().isSceneLoading) {
    Util::LogWarning(TAG, what + " -> isSceneLoading=true,CanNotLoadNow!!!");
    return false;
  }
  Util::LogDebug(TAG, what);
  if (sceneName.empty()) {
    if (callback) callback->OnSceneLoadFailed("Can not empty SceneName!!");
    return false;
  }
  instance()->StartCoroutine(LoadRoutine(sceneName, std::move(callback)));
  return true;
}

// Both parameters are taken by value so that the coroutine owns them across frames, after the
// caller's own string is gone.
engine::Routine SceneHelper::LoadRoutine(std::string sceneName, std::shared_ptr<SceneCallback> callback) {
  State().isSceneLoading = true;
  engine::AsyncOperation* operation = engine::SceneManager::LoadSceneAsync(sceneName);
  // LoadSceneAsync returns true even in this case, so the callback is the caller's only report of
  // the failure.
  if (!operation) {
    if (callback) callback->OnSceneLoadFailed("Can not AsyncScene " + sceneName);
    State().isSceneLoading = false;
    co_return;
  }
  if (!callback || !callback->OnSceneLoadStart(*operation)) operation->allowSceneActivation(false);
  while (operation->progress() <= kActivationProgress) co_await engine::NextFrame{};
  // Reached once progress exceeds 0.8; exactly 0.8 waits another frame. When OnSceneLoadEnd
  // returns true, a hold set at the start stays until the callback lifts it.
  const bool callbackActivates = callback && callback->OnSceneLoadEnd(*operation);
  if (!callbackActivates) operation->allowSceneActivation(true);
  State().isSceneLoading = false;
}

}  // namespace Master
