/*
 * Passes the load hooks on to two optional functions and returns true only if one was set and
 * called; an unset function returns false, leaving activation to SceneHelper.
 */
#include "core/assets/SimpleSceneCallbackImpl.h"

#include "core/Util.h"

namespace Master {

void SimpleSceneCallbackImpl::OnSceneLoadFailed(const std::string& log) {
  Util::LogDebug("SceneHelper", std::string_view("CallbackImpl"), log);
}

bool SimpleSceneCallbackImpl::OnSceneLoadStart(engine::AsyncOperation& operation) {
  if (!sceneLoadStart) return false;
  sceneLoadStart(operation);
  return true;
}

bool SimpleSceneCallbackImpl::OnSceneLoadEnd(engine::AsyncOperation& operation) {
  if (!sceneLoadEnd) return false;
  sceneLoadEnd(operation);
  return true;
}

}  // namespace Master
