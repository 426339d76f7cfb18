/*
 * Turns attachment, activation, enabling and destruction into the Awake, OnEnable, OnDisable and
 * OnDestroy hooks. awoken_ keeps Awake to a single run, and live_ stops a second OnEnable or
 * OnDisable when several causes overlap. Start is not called here: the first OnEnable queues the
 * behaviour with the registry. Hooks go through RunHook, so one that throws does not stop the
 * steps after it.
 */
#include "platform/engine/MonoBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/HookGuard.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/detail/ObjectRegistry.h"
#include "platform/engine/detail/RoutineScheduler.h"

namespace engine {

MonoBehaviour::~MonoBehaviour() {
  // A behaviour may be freed when no runtime is current, so that is tested before Current is used.
  if (ownsRoutines_ && Runtime::HasCurrent()) Runtime::Current().routines().StopAll(this);
}

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
  ownsRoutines_ = true;
  return Runtime::Current().routines().Start(std::move(routine), this);
}

void MonoBehaviour::StopCoroutine(Coroutine coroutine) { Runtime::Current().routines().Stop(coroutine); }

void MonoBehaviour::StopAllCoroutines() {
  if (ownsRoutines_) Runtime::Current().routines().StopAll(this);
}

void MonoBehaviour::OnAttached() {
  Runtime::Current().objects().RegisterBehaviour(this);
  if (gameObject()->activeInHierarchy()) OnActiveChanged(true);
}

void MonoBehaviour::OnActiveChanged(bool active) {
  if (!active) {
    CallDisable();
    // Deactivating the object ends its routines; disabling the behaviour alone does not.
    StopAllCoroutines();
    return;
  }
  if (!awoken_) {
    awoken_ = true;
    RunHook("Awake", [this] { Awake(); });
  }
  // Checked after Awake, which may itself have disabled the behaviour or deactivated its object.
  if (enabled() && gameObject()->activeInHierarchy()) CallEnable();
}

void MonoBehaviour::OnEnabledChanged() {
  // Nothing is delivered before Awake or on an inactive object; OnActiveChanged reads enabled()
  // once the object becomes active.
  if (!awoken_ || !gameObject() || !gameObject()->activeInHierarchy()) return;
  if (enabled()) {
    CallEnable();
  } else {
    CallDisable();
  }
}

void MonoBehaviour::OnBeingDestroyed() {
  CallDisable();
  if (awoken_) RunHook("OnDestroy", [this] { OnDestroy(); });
  StopAllCoroutines();
}

void MonoBehaviour::CallEnable() {
  if (live_) return;
  live_ = true;
  RunHook("OnEnable", [this] { OnEnable(); });
  if (!started_ && !startQueued_) Runtime::Current().objects().QueueStart(this);
}

void MonoBehaviour::CallDisable() {
  if (!live_) return;
  // Cleared before the hook, so an OnDisable that deactivates its own object comes back here and
  // returns at once instead of running twice.
  live_ = false;
  RunHook("OnDisable", [this] { OnDisable(); });
}

}  // namespace engine
