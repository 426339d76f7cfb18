/*
 * Builds scene objects, looks them up among the registry's objects and passes activity changes
 * down the hierarchy. SetActive changes only the object's own flag; RefreshActive combines that
 * flag with the parent's state and, when the result changes, notifies the components first and
 * then the children.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/detail/ObjectRegistry.h"
#include "platform/engine/detail/SceneRegistry.h"

namespace engine {

GameObject::GameObject(std::string name, int scene) : name_(std::move(name)), scene_(scene) {
  // Stored directly rather than through Attach, so the transform is the first component and its
  // OnAttached is not called.
  auto transform = std::make_unique<Transform>();
  transform->gameObject_ = this;
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
  Runtime& runtime = Runtime::Current();
  return runtime.objects().Create(std::move(name), runtime.scenes().active().handle);
}

GameObject* GameObject::Find(std::string_view name) {
  for (const auto& object : Runtime::Current().objects().objects()) {
    if (object && object->activeInHierarchy_ && object->name_ == name) return object.get();
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (const auto& object : Runtime::Current().objects().objects()) {
    if (object && object->activeInHierarchy_ && object->tag_ == tag) return object.get();
  }
  return nullptr;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::RefreshActive() {
  const Transform* parent = transform_->parent();
  // An object with activeSelf_ true under an inactive parent comes out false here, so switching it
  // on runs no hook until the parent becomes active.
  const bool now = activeSelf_ && (parent == nullptr || parent->gameObject()->activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  // Stored before the hooks run: components read it inside OnActiveChanged, and the children's
  // RefreshActive reads it as their parent's state.
  activeInHierarchy_ = now;
  // Hooks may add components or children; only those present now are notified here.
  const size_t count = components_.size();
  // Goes by index and rechecks the live size, since a hook that changes the vector would
  // invalidate iterators.
  for (size_t i = 0; i < count && i < components_.size(); ++i) components_[i]->OnActiveChanged(now);
  const size_t children = childCount();
  for (size_t i = 0; i < children && i < childCount(); ++i) child(i)->RefreshActive();
}

// The owner is set and the component stored before OnAttached, because a MonoBehaviour's Awake may
// run inside that call and look up its object or sibling components.
void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  raw->OnAttached();
}

size_t GameObject::childCount() const { return transform_->children().size(); }
GameObject* GameObject::child(size_t index) const { return transform_->children()[index]->gameObject(); }
GameObject* GameObject::parentObject() const {
  return transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

}  // namespace engine
