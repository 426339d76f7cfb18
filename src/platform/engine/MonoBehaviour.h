// The base of scripted components: lifecycle and frame hooks, and routines owned by it.
// The hook order is documented in README.md.
#pragma once

#include <cstddef>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Routine.h"

namespace engine {

class Collider;
class GameObject;

class MonoBehaviour : public Behaviour {
 public:
  ~MonoBehaviour() override;

  // Runs the routine now up to its first wait; it belongs to this behaviour and ends with it.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine coroutine);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Physics step: another collider overlapping one of this object's colliders, one of them a
  // trigger. Sent to every awoken behaviour of an active object, enabled or not, once started
  // (README.md, "Physics, navigation, particles, camera").
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  // A particle of this object's system hit `other`, or a particle of `other`'s system hit this.
  virtual void OnParticleCollision(GameObject* /*other*/) {}
  // Pointer pressed on, dragged from, released after pressing on this object's collider.
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  MonoBehaviour* AsMonoBehaviour() final { return this; }

 protected:
  MonoBehaviour() = default;
  MonoBehaviour(const MonoBehaviour& other) : Behaviour(other) {}
  MonoBehaviour& operator=(const MonoBehaviour&) { return *this; }

 private:
  friend class ObjectRegistry;
  void OnAttached() override;
  void OnActiveChanged(bool active) override;
  void OnEnabledChanged() override;
  void OnBeingDestroyed() override;
  void CallEnable();
  void CallDisable();

  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  // OnEnable delivered and OnDisable not yet.
  bool live_ = false;
  // Has started a routine: only then is there anything to stop.
  bool ownsRoutines_ = false;
  // Slots in the registry's behaviour list and Start queue.
  size_t behaviourSlot_ = 0;
  size_t startSlot_ = 0;
};

}  // namespace engine
