#include "platform/engine/detail/ObjectRegistry.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HookGuard.h"
#include "platform/engine/MonoBehaviour.h"

namespace engine {

ObjectRegistry::~ObjectRegistry() { DestroyAll(); }

GameObject* ObjectRegistry::Create(std::string name, int scene) {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), scene)));
  return objects_.back().get();
}

void ObjectRegistry::RegisterBehaviour(MonoBehaviour* behaviour) { behaviours_.push_back(behaviour); }

void ObjectRegistry::QueueStart(MonoBehaviour* behaviour) {
  behaviour->startQueued_ = true;
  pendingStart_.push_back(behaviour);
}

void ObjectRegistry::RequestDestroy(GameObject* object, double dueTime) {
  if (object->destroyRequested_ || object->freeing_) return;
  object->destroyRequested_ = true;
  pendingDestroys_.push_back({object, nullptr, dueTime});
}

void ObjectRegistry::RequestDestroy(Component* component, double dueTime) {
  if (component->destroyRequested_) return;
  if (component == component->gameObject()->transform()) {
    Debug::LogError("Destroy: a Transform cannot be destroyed; destroy its GameObject instead");
    return;
  }
  component->destroyRequested_ = true;
  pendingDestroys_.push_back({nullptr, component, dueTime});
}

template <class Hook>
void ObjectRegistry::ForEachLive(Hook hook) {
  // Behaviours added during the pass wait for the next one.
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    MonoBehaviour* b = behaviours_[i];
    if (b != nullptr && b->started_ && b->isActiveAndEnabled()) hook(b);
  }
}

template <class Hook>
void ObjectRegistry::ForEachEnabled(Hook hook) {
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    MonoBehaviour* b = behaviours_[i];
    if (b != nullptr && b->live_) hook(b);
  }
}

void ObjectRegistry::RunFixedUpdate() {
  ForEachLive([](MonoBehaviour* b) { RunHook("FixedUpdate", [b] { b->FixedUpdate(); }); });
}

void ObjectRegistry::RunStart() {
  std::swap(pendingStart_, startScratch_);
  for (MonoBehaviour* b : startScratch_) {
    if (b == nullptr) continue;
    b->startQueued_ = false;
    // One disabled again before its Start is queued anew when it is next enabled.
    if (b->started_ || !b->isActiveAndEnabled()) continue;
    b->started_ = true;
    RunHook("Start", [b] { b->Start(); });
  }
  startScratch_.clear();
}

void ObjectRegistry::RunUpdate() {
  ForEachLive([](MonoBehaviour* b) { RunHook("Update", [b] { b->Update(); }); });
}

void ObjectRegistry::RunLateUpdate() {
  ForEachLive([](MonoBehaviour* b) { RunHook("LateUpdate", [b] { b->LateUpdate(); }); });
}

void ObjectRegistry::ProcessDestroys(double now) {
  for (size_t i = 0; i < pendingDestroys_.size();) {
    if (pendingDestroys_[i].due > now) {
      ++i;
      continue;
    }
    const PendingDestroy due = pendingDestroys_[i];
    pendingDestroys_.erase(pendingDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
    if (due.object != nullptr) {
      DestroyNow(due.object);
    } else {
      DestroyNow(due.component);
    }
  }
  Compact();
}

void ObjectRegistry::CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
  out.push_back(object);
  for (size_t i = 0; i < object->childCount(); ++i) CollectSubtree(object->child(i), out);
}

void ObjectRegistry::DestroyNow(GameObject* object) {
  if (object->freeing_) return;
  std::vector<GameObject*> subtree;
  subtree.swap(subtreeScratch_);
  subtree.clear();
  CollectSubtree(object, subtree);
  for (GameObject* o : subtree) o->freeing_ = true;
  for (GameObject* o : subtree) {
    for (size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->OnBeingDestroyed();
  }
  Free(object);
  subtree.clear();
  subtree.swap(subtreeScratch_);
}

void ObjectRegistry::DestroyNow(Component* component) {
  GameObject* owner = component->gameObject();
  if (owner->freeing_) return;
  component->OnBeingDestroyed();
  Forget(component);
  auto& list = owner->components_;
  auto it = std::find_if(list.begin(), list.end(), [component](const auto& c) { return c.get() == component; });
  if (it != list.end()) list.erase(it);
}

void ObjectRegistry::Forget(Component* component) {
  auto* behaviour = dynamic_cast<MonoBehaviour*>(component);
  if (behaviour != nullptr) {
    std::replace(behaviours_.begin(), behaviours_.end(), behaviour, static_cast<MonoBehaviour*>(nullptr));
    std::replace(pendingStart_.begin(), pendingStart_.end(), behaviour, static_cast<MonoBehaviour*>(nullptr));
    needsCompact_ = true;
  }
  for (auto& pending : pendingDestroys_) {
    if (pending.component == component) pending.component = nullptr;
  }
}

void ObjectRegistry::Free(GameObject* root) {
  if (Transform* parent = root->transform()->parent()) {
    auto& siblings = parent->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), root->transform()), siblings.end());
    root->transform()->parent_ = nullptr;
  }
  for (const auto& object : objects_) {
    if (!object->freeing_) continue;
    for (const auto& component : object->components_) Forget(component.get());
    // The whole subtree goes at once, so links inside it need no unwinding.
    object->transform_->parent_ = nullptr;
    object->transform_->children_.clear();
  }
  pendingDestroys_.erase(std::remove_if(pendingDestroys_.begin(), pendingDestroys_.end(),
                                        [](const PendingDestroy& p) {
                                          return (p.object && p.object->freeing_) ||
                                                 (p.object == nullptr && p.component == nullptr);
                                        }),
                         pendingDestroys_.end());
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->freeing_; }),
                 objects_.end());
}

void ObjectRegistry::Compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
}

void ObjectRegistry::DestroyScene(int scene) {
  std::vector<GameObject*> roots;
  for (const auto& object : objects_) {
    if (object->transform()->parent() == nullptr && object->scene_ == scene) roots.push_back(object.get());
  }
  for (GameObject* root : roots) DestroyNow(root);
  Compact();
}

void ObjectRegistry::DestroyAll() {
  std::vector<GameObject*> roots;
  for (const auto& object : objects_) {
    if (object->transform()->parent() == nullptr) roots.push_back(object.get());
  }
  for (GameObject* root : roots) DestroyNow(root);
  Compact();
}

void ObjectRegistry::BroadcastPause(bool paused) {
  ForEachEnabled([paused](MonoBehaviour* b) { RunHook("OnApplicationPause", [&] { b->OnApplicationPause(paused); }); });
}

void ObjectRegistry::BroadcastFocus(bool focused) {
  ForEachEnabled([focused](MonoBehaviour* b) { RunHook("OnApplicationFocus", [&] { b->OnApplicationFocus(focused); }); });
}

void ObjectRegistry::BroadcastQuit() {
  ForEachEnabled([](MonoBehaviour* b) { RunHook("OnApplicationQuit", [b] { b->OnApplicationQuit(); }); });
}

}  // namespace engine
