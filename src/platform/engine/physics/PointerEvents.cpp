/*
 * Turns the pointer state passed to each Update into press, drag and release hooks. A change from
 * up to down casts the ray and stores the collider hit; later calls send to that stored collider
 * without casting again, until the release clears it.
 */
#include "platform/engine/physics/PointerEvents.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HookGuard.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"

namespace engine {
namespace {

enum class Phase { Down, Drag, Up };

// Same hearers as physics events: awoken behaviours of an active object that are not
// waiting for their Start.
void Send(Collider* target, Phase phase) {
  GameObject* object = target->gameObject();
  if (!object->activeInHierarchy()) return;
  const auto& components = object->components();
  const size_t count = components.size();
  // The count is taken before any hook runs, so components added by a hook are not called; the
  // second test stops the loop if a hook removed some.
  for (size_t i = 0; i < count && i < components.size(); ++i) {
    MonoBehaviour* b = components[i]->AsMonoBehaviour();
    if (b == nullptr || !b->awoken() || (b->isActiveAndEnabled() && !b->started())) continue;
    switch (phase) {
      case Phase::Down: RunHook("OnMouseDown", [b] { b->OnMouseDown(); }); break;
      case Phase::Drag: RunHook("OnMouseDrag", [b] { b->OnMouseDrag(); }); break;
      case Phase::Up: RunHook("OnMouseUp", [b] { b->OnMouseUp(); }); break;
    }
  }
}

}  // namespace

void PointerEvents::Update(bool held, base::Vector3 screenPoint) {
  const bool wasHeld = wasHeld_;
  wasHeld_ = held;
  if (held && !wasHeld) {
    pressed_ = nullptr;
    Camera* camera = Camera::main();
    RaycastHit hit;
    if (camera != nullptr && Physics::Raycast(camera->ScreenPointToRay(screenPoint), hit,
                                              camera->farClipPlane() - camera->nearClipPlane())) {
      pressed_ = hit.collider();
      Send(pressed_, Phase::Down);
    }
    // The call that sees the press sends no drag, even when nothing was hit; dragging starts with
    // the next one.
    return;
  }
  if (pressed_ == nullptr) return;
  if (held) {
    Send(pressed_, Phase::Drag);
  } else {
    Collider* released = pressed_;
    // Cleared before the hook runs, so pressed() is already null inside OnMouseUp.
    pressed_ = nullptr;
    Send(released, Phase::Up);
  }
}

void PointerEvents::Forget(const Collider* collider) {
  // wasHeld_ stays as it is, so a button still down picks no new target until it is released and
  // pressed again.
  if (pressed_ == collider) pressed_ = nullptr;
}

}  // namespace engine
