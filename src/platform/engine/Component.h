// Base of everything attached to a GameObject. Copying a component copies its own fields
// only; the engine state (owner, lifecycle) starts fresh, which is what Clone relies on.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/engine/Object.h"

namespace engine {

class GameObject;
class MonoBehaviour;
class ObjectRemap;
class Transform;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;
  template <class T>
  T* GetComponent() const;

  // A copy for Instantiate; nullptr means "not cloneable" (Instantiate skips it with a warning).
  // Implement as `return CloneAs(*this);`.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  // After cloning a hierarchy: point references into the source hierarchy at the clones.
  virtual void RemapReferences(const ObjectRemap& /*remap*/) {}
  // The component as a MonoBehaviour, or nullptr: a virtual call where event dispatch would
  // otherwise pay for a dynamic_cast per component and event.
  virtual MonoBehaviour* AsMonoBehaviour() { return nullptr; }

 protected:
  Component() = default;
  Component(const Component& other) : Object(other) {}
  Component& operator=(const Component&) { return *this; }

  template <class T>
  static std::unique_ptr<Component> CloneAs(const T& self) {
    return std::make_unique<T>(self);
  }

  // Called by GameObject when the component is attached, activated, deactivated or destroyed.
  friend class GameObject;
  friend class ObjectRegistry;
  virtual void OnAttached() {}
  virtual void OnActiveChanged(bool /*active*/) {}
  virtual void OnBeingDestroyed() {}

 private:
  GameObject* gameObject_ = nullptr;
  bool destroyRequested_ = false;
  size_t destroySlot_ = 0;  // in the registry's destroy queue, once requested
};

}  // namespace engine

// GameObject completes Component::GetComponent.
#include "platform/engine/GameObject.h"
