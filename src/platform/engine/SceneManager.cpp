/*
 * Checks scene indexes and names against the current Runtime's registry and passes valid requests
 * on to it. The overloads taking a name find the index and then follow the index path, so the
 * choice between loading now and queueing is made in one place. An unknown scene is logged and
 * reported as false or nullptr.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/detail/SceneRegistry.h"

namespace engine {
namespace {

SceneRegistry& Scenes() { return Runtime::Current().scenes(); }

bool Known(int index) {
  if (Scenes().Has(index)) return true;
  Debug::LogError("SceneManager: no scene with index " + std::to_string(index));
  return false;
}

std::optional<int> Lookup(const std::string& name) {
  auto index = Scenes().IndexOf(name);
  if (!index) Debug::LogError("SceneManager: no scene named \"" + name + "\"");
  return index;
}

}  // namespace

void SceneManager::RegisterScene(int index, std::string name, std::function<void()> build) {
  Scenes().Register(index, std::move(name), std::move(build));
}

bool SceneManager::LoadScene(int index) {
  if (!Known(index)) return false;
  if (Runtime::Current().inFrame()) {
    Scenes().QueueLoad(index);
  } else {
    Scenes().Load(index);
  }
  // True means the request was accepted; a queued scene has not been built yet.
  return true;
}

bool SceneManager::LoadScene(const std::string& name) {
  const auto index = Lookup(name);
  // The test asks whether an index was found, not whether it is nonzero, so scene 0 loads by name
  // too.
  return index && LoadScene(*index);
}

AsyncOperation* SceneManager::LoadSceneAsync(int index) {
  if (!Known(index)) return nullptr;
  return Scenes().LoadAsync(index);
}

AsyncOperation* SceneManager::LoadSceneAsync(const std::string& name) {
  const auto index = Lookup(name);
  return index ? LoadSceneAsync(*index) : nullptr;
}

Scene SceneManager::GetActiveScene() { return Scenes().active(); }
int SceneManager::sceneCountInBuildSettings() { return Scenes().count(); }

}  // namespace engine
