// Base of every engine object (GameObject, Component), plus the object-level operations:
// Destroy (deferred to the end of the frame), Instantiate, DontDestroyOnLoad, FindObjectOfType.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/detail/ComponentCast.h"

namespace engine {

class Component;
class GameObject;
class Transform;

class Object {
 public:
  virtual ~Object();
  int32_t GetInstanceID() const { return instanceId_; }
  // A flag that stays true while this object exists and turns false when it is freed; made on
  // first request, so objects nobody watches pay nothing.
  std::shared_ptr<const bool> LifeToken() const;

  // Destroys the object (with its children) at the end of the frame, or after `delay`
  // seconds of scaled time. Destroying twice is harmless.
  static void Destroy(GameObject* object, float delay = 0);
  static void Destroy(Component* component, float delay = 0);
  // Moves a root object out of its scene so LoadScene keeps it.
  static void DontDestroyOnLoad(GameObject* object);
  // Clones the hierarchy into the active scene (under `parent` if given): each component
  // through Component::Clone, references inside the clone remapped, outside kept.
  static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
  template <class T>
  static T* Instantiate(const T& originalComponent, Transform* parent = nullptr);

  // First component of type T on an active object, in creation order, or nullptr.
  template <class T>
  static T* FindObjectOfType();
  template <class T>
  static std::vector<T*> FindObjectsOfType();

 protected:
  Object();
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }

 private:
  // Visits active components in creation order until `visit` returns true.
  static void VisitComponents(bool (*visit)(Component*, void*), void* context);
  // Instantiates the game object of `component` and returns the matching clone component.
  static Component* InstantiateComponent(const Component& component, Transform* parent);
  static GameObject* InstantiateTree(const GameObject& original, Transform* parent, class ObjectRemap& remap);

  int32_t instanceId_;
  mutable std::shared_ptr<bool> life_;
};

// A non-owning reference that reads null once its object is freed.
template <class T>
class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(T* object) : object_(object), life_(object ? object->LifeToken() : nullptr) {}
  T* get() const { return life_ && *life_ ? object_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const bool> life_;
};

// Free-standing spellings for code outside behaviours.
inline void Destroy(GameObject* object, float delay = 0) { Object::Destroy(object, delay); }
inline void Destroy(Component* component, float delay = 0) { Object::Destroy(component, delay); }
inline void DontDestroyOnLoad(GameObject* object) { Object::DontDestroyOnLoad(object); }
inline GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr) {
  return Object::Instantiate(original, parent);
}
template <class T>
T* FindObjectOfType() {
  return Object::FindObjectOfType<T>();
}

template <class T>
T* Object::FindObjectOfType() {
  T* found = nullptr;
  VisitComponents(
      [](Component* c, void* out) {
        if (auto* t = detail::CastComponent<T>(c)) {
          *static_cast<T**>(out) = t;
          return true;
        }
        return false;
      },
      &found);
  return found;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType() {
  std::vector<T*> found;
  VisitComponents(
      [](Component* c, void* out) {
        if (auto* t = detail::CastComponent<T>(c)) static_cast<std::vector<T*>*>(out)->push_back(t);
        return false;
      },
      &found);
  return found;
}

template <class T>
T* Object::Instantiate(const T& originalComponent, Transform* parent) {
  return dynamic_cast<T*>(InstantiateComponent(originalComponent, parent));
}

}  // namespace engine
