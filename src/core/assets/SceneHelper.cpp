#include "core/assets/SceneHelper.h"

#include "core/Util.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace Master {

SceneHelper* SceneHelper::s_instance = nullptr;
bool SceneHelper::s_isSceneLoading = false;

SceneHelper* SceneHelper::instance() {
  if (!s_instance) {
    engine::GameObject* host = engine::GameObject::Create("[SceneHelper]");
    engine::Object::DontDestroyOnLoad(host);
    s_instance = host->AddComponent<SceneHelper>();
  }
  return s_instance;
}

void SceneHelper::OnDestroy() {
  if (s_instance != this) return;
  s_instance = nullptr;
  // The routine dies with this object; a load left marked as running would block every later one.
  s_isSceneLoading = false;
}

bool SceneHelper::LoadSceneAsync(const std::string& sceneName, const std::string& from,
                                 std::shared_ptr<SceneCallback> callback) {
  const std::string what = "GetItemAsset->" + from + "->LoadScene= " + sceneName;
  if (s_isSceneLoading) {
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

engine::Routine SceneHelper::LoadRoutine(std::string sceneName, std::shared_ptr<SceneCallback> callback) {
  s_isSceneLoading = true;
  engine::AsyncOperation* operation = engine::SceneManager::LoadSceneAsync(sceneName);
  if (!operation) {
    if (callback) callback->OnSceneLoadFailed("Can not AsyncScene " + sceneName);
    s_isSceneLoading = false;
    co_return;
  }
  if (!callback || !callback->OnSceneLoadStart(*operation)) operation->allowSceneActivation(false);
  while (operation->progress() <= kActivationProgress) co_await engine::NextFrame{};
  const bool callbackActivates = callback && callback->OnSceneLoadEnd(*operation);
  if (!callbackActivates) operation->allowSceneActivation(true);
  s_isSceneLoading = false;
}

}  // namespace Master
