// A scene object: name, tag, active flag, a Transform and owned components.
// The runtime owns every GameObject; pointers handed out are non-owning.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/detail/ComponentCast.h"

namespace engine {

class Transform;
class ObjectRegistry;

class GameObject final : public Object {
 public:
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // Creates an active, empty object in the active scene.
  static GameObject* Create(std::string name = "GameObject");
  // First active object with this name / tag, or nullptr.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);

  const std::string& name() const { return name_; }
  void name(std::string value) { name_ = std::move(value); }
  const std::string& tag() const { return tag_; }
  void tag(std::string value) { tag_ = std::move(value); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  // Layer 0..31: collision queries pick objects by a mask of layers.
  int32_t layer() const { return layer_; }
  void layer(int32_t value) { layer_ = value & 31; }

  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  Transform* transform() const { return transform_; }
  // Handle of the owning scene load; -1 once DontDestroyOnLoad.
  int sceneHandle() const { return scene_; }

  // Adds a component; when the object is active, Awake then OnEnable run before this returns.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Self first, then descendants depth-first; inactive objects skipped unless asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Hierarchy shortcuts through the transform.
  size_t childCount() const;
  GameObject* child(size_t index) const;
  GameObject* parentObject() const;
  bool destroyRequested() const { return destroyRequested_; }

 private:
  friend class ObjectRegistry;
  friend class Transform;
  friend class Object;
  GameObject(std::string name, int scene);

  void Attach(std::unique_ptr<Component> component);
  // Recomputes activeInHierarchy for this subtree and fires enable/disable hooks.
  void RefreshActive();
  template <class T>
  static void Collect(const GameObject& object, bool includeInactive, std::vector<T*>& out);
  template <class T>
  static T* FindInChildren(const GameObject& object, bool includeInactive);

  std::string name_;
  std::string tag_ = "Untagged";
  int32_t layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  // Being freed with its subtree right now.
  bool freeing_ = false;
  int scene_;
  // Slots in the registry's object list and, once destroy is asked for, its destroy queue.
  size_t registrySlot_ = 0;
  size_t destroySlot_ = 0;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* t = detail::CastComponent<T>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (auto* t = detail::CastComponent<T>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::FindInChildren(const GameObject& object, bool includeInactive) {
  if (!includeInactive && !object.activeInHierarchy_) return nullptr;
  if (T* own = object.GetComponent<T>()) return own;
  for (size_t i = 0, n = object.childCount(); i < n; ++i) {
    if (T* found = FindInChildren<T>(*object.child(i), includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
void GameObject::Collect(const GameObject& object, bool includeInactive, std::vector<T*>& out) {
  if (!includeInactive && !object.activeInHierarchy_) return;
  for (const auto& c : object.components_) {
    if (auto* t = detail::CastComponent<T>(c.get())) out.push_back(t);
  }
  for (size_t i = 0, n = object.childCount(); i < n; ++i) Collect(*object.child(i), includeInactive, out);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  return FindInChildren<T>(*this, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  Collect(*this, includeInactive, out);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o != nullptr; o = o->parentObject()) {
    if (T* found = o->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine

// Users of GameObject reach its transform.
#include "platform/engine/Transform.h"
