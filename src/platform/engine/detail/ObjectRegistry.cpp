/*
 * Keeps objects, behaviours, queued starts and queued destroys in lists whose entries are found by
 * a slot number stored in the item itself. Create, RegisterBehaviour, QueueStart and
 * RequestDestroy append; the Run and Broadcast methods walk the lists and call hooks, which may
 * append or destroy while the walk is running. Freeing therefore only blanks slots, and walks skip
 * the blanks. Compact closes the gaps and renumbers the moved items once no walk or destroy pass
 * is active. A stored slot must always match the item's place in its list, or freeing would miss
 * it.
 */
#include "platform/engine/detail/ObjectRegistry.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HookGuard.h"
#include "platform/engine/MonoBehaviour.h"

namespace engine {
namespace {

// Removes the entries `empty` picks, keeping the order of the rest; `moved` learns the new
// slot of every entry that had to move.
template <class T, class Empty, class Moved>
void CloseGaps(std::vector<T>& list, Empty empty, Moved moved) {
  // For A, empty, B, empty, C the result is A, B, C: B is told slot 1 and C slot 2, while A did
  // not move and gets no call.
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (empty(list[i])) continue;
    if (kept != i) {
      list[kept] = std::move(list[i]);
      moved(list[kept], kept);
    }
    ++kept;
  }
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
}

// Empties the slot if it still holds `item`.
template <class T>
bool Clear(std::vector<T*>& list, size_t slot, const T* item) {
  // Comparing the item as well as the slot protects another entry that now sits at that index.
  if (slot >= list.size() || list[slot] != item) return false;
  list[slot] = nullptr;
  return true;
}

}  // namespace

// Destroys through the normal path while the lists still exist, because the hooks and Forget use
// them.
ObjectRegistry::~ObjectRegistry() { DestroyAll(); }

GameObject* ObjectRegistry::Create(std::string name, int scene) {
  std::unique_ptr<GameObject> object(new GameObject(std::move(name), scene));
  // The slot is the index the object is about to get, so it is read before the push. The returned
  // pointer stays valid when the list grows or is compacted, since only the owning pointers move.
  object->registrySlot_ = objects_.size();
  objects_.push_back(std::move(object));
  return objects_.back().get();
}

void ObjectRegistry::RegisterBehaviour(MonoBehaviour* behaviour) {
  behaviour->behaviourSlot_ = behaviours_.size();
  behaviours_.push_back(behaviour);
}

void ObjectRegistry::QueueStart(MonoBehaviour* behaviour) {
  behaviour->startQueued_ = true;
  behaviour->startSlot_ = pendingStart_.size();
  pendingStart_.push_back(behaviour);
}

void ObjectRegistry::RequestDestroy(GameObject* object, double dueTime) {
  // The first request wins: a second one with an earlier due time changes nothing.
  if (object->destroyRequested_ || object->freeing_) return;
  object->destroyRequested_ = true;
  object->destroySlot_ = pendingDestroys_.size();
  pendingDestroys_.push_back({object, nullptr, dueTime});
}

void ObjectRegistry::RequestDestroy(Component* component, double dueTime) {
  if (component->destroyRequested_) return;
  if (component == component->gameObject()->transform()) {
    Debug::LogError("Destroy: a Transform cannot be destroyed; destroy its GameObject instead");
    return;
  }
  component->destroyRequested_ = true;
  component->destroySlot_ = pendingDestroys_.size();
  pendingDestroys_.push_back({nullptr, component, dueTime});
}

template <class Hook>
void ObjectRegistry::ForEachLive(Hook hook) {
  Busy busy(*this);
  // Behaviours added during the pass wait for the next one.
  const size_t count = behaviours_.size();
  // Walks by index up to the count taken at the start, because a hook may register behaviours and
  // make the vector reallocate. State is checked at each behaviour's turn, so one disabled by an
  // earlier hook is skipped in the same pass.
  for (size_t i = 0; i < count; ++i) {
    MonoBehaviour* b = behaviours_[i];
    if (b != nullptr && b->started_ && b->isActiveAndEnabled()) hook(b);
  }
}

template <class Hook>
void ObjectRegistry::ForEachEnabled(Hook hook) {
  Busy busy(*this);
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
  Busy busy(*this);
  // The batch moves to the scratch list, so a behaviour queued by a Start hook lands in
  // pendingStart_ and waits for the next RunStart. The swap also hands back the emptied list with
  // its storage.
  std::swap(pendingStart_, startScratch_);
  for (MonoBehaviour* b : startScratch_) {
    if (b == nullptr) continue;
    // Cleared before the checks and the hook, so Forget stops looking for this behaviour in the
    // start lists.
    b->startQueued_ = false;
    // One disabled again before its Start is queued anew when it is next enabled.
    if (b->started_ || !b->isActiveAndEnabled()) continue;
    // Set before the hook, so a behaviour enters Start only once.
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
  {
    Busy busy(*this);
    // Destroys asked for by the hooks below join this pass when they are due already.
    for (size_t i = 0; i < pendingDestroys_.size(); ++i) {
      PendingDestroy& entry = pendingDestroys_[i];
      if (entry.due > now || (entry.object == nullptr && entry.component == nullptr)) continue;
      // Copied because hooks can append to pendingDestroys_ and leave the reference dangling. The
      // slot is blanked before the destroy so that the entry is not carried out twice.
      const PendingDestroy due = entry;
      entry.object = nullptr;
      entry.component = nullptr;
      destroysHaveGaps_ = true;
      if (due.object != nullptr) {
        DestroyNow(due.object);
      } else {
        DestroyNow(due.component);
      }
    }
  }
  Compact();
}

// Parents come before their children, which sets the order of the destroy hooks.
void ObjectRegistry::CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
  out.push_back(object);
  for (size_t i = 0; i < object->childCount(); ++i) CollectSubtree(object->child(i), out);
}

void ObjectRegistry::DestroyNow(GameObject* object) {
  if (object->freeing_) return;
  // Borrows the scratch vector to reuse its storage. A nested destroy from a hook finds the member
  // empty and works on its own vector, leaving this list intact.
  std::vector<GameObject*> subtree;
  subtree.swap(subtreeScratch_);
  subtree.clear();
  CollectSubtree(object, subtree);
  // The whole subtree is marked before the first hook runs, so a hook that destroys one of these
  // objects, or a component on one, returns early instead of freeing it under this loop.
  for (GameObject* o : subtree) o->freeing_ = true;
  for (GameObject* o : subtree) {
    // Indexed, since a hook that adds a component could invalidate iterators. Nothing is freed
    // until all hooks have run, so they can still reach the other objects of the subtree.
    for (size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->OnBeingDestroyed();
  }
  Free(object, subtree);
  subtree.clear();
  subtree.swap(subtreeScratch_);
}

void ObjectRegistry::DestroyNow(Component* component) {
  GameObject* owner = component->gameObject();
  // An owner being freed takes its components along, hook included.
  if (owner->freeing_) return;
  component->OnBeingDestroyed();
  // The registry's pointers must go before the erase below, which ends the component's life.
  Forget(component);
  auto& list = owner->components_;
  auto it = std::find_if(list.begin(), list.end(), [component](const auto& c) { return c.get() == component; });
  if (it != list.end()) list.erase(it);
}

void ObjectRegistry::Forget(Component* component) {
  if (MonoBehaviour* behaviour = component->AsMonoBehaviour()) {
    if (Clear(behaviours_, behaviour->behaviourSlot_, behaviour)) behavioursHaveGaps_ = true;
    // Queued for Start: in the queue, or in the batch RunStart took over from it (same slot).
    if (behaviour->startQueued_ && !Clear(pendingStart_, behaviour->startSlot_, behaviour)) {
      Clear(startScratch_, behaviour->startSlot_, behaviour);
    }
  }
  // A destroy still waiting for its time is blanked, so it cannot later act on a freed component.
  if (component->destroyRequested_ && component->destroySlot_ < pendingDestroys_.size()) {
    PendingDestroy& entry = pendingDestroys_[component->destroySlot_];
    if (entry.component == component) {
      entry.component = nullptr;
      destroysHaveGaps_ = true;
    }
  }
}

void ObjectRegistry::Free(GameObject* root, const std::vector<GameObject*>& subtree) {
  // Only the root has a parent that survives, so only that link is removed from a child list.
  if (Transform* parent = root->transform()->parent()) {
    auto& siblings = parent->children_;
    if (auto it = std::find(siblings.begin(), siblings.end(), root->transform()); it != siblings.end())
      siblings.erase(it);
    root->transform()->parent_ = nullptr;
  }
  for (GameObject* object : subtree) {
    for (const auto& component : object->components_) Forget(component.get());
    if (object->destroyRequested_ && object->destroySlot_ < pendingDestroys_.size()) {
      PendingDestroy& entry = pendingDestroys_[object->destroySlot_];
      if (entry.object == object) {
        entry.object = nullptr;
        destroysHaveGaps_ = true;
      }
    }
    // The whole subtree goes at once, so links inside it need no unwinding.
    object->transform_->parent_ = nullptr;
    object->transform_->children_.clear();
  }
  // Freed only after the registry has dropped its references to the whole subtree. Slots are
  // reset, not erased, so the indices of the other objects still hold.
  for (GameObject* object : subtree) objects_[object->registrySlot_].reset();
  objectsHaveGaps_ = true;
}

void ObjectRegistry::Compact() {
  // An outer walk still relies on its indices. The gap flags stay set, so a later call does the
  // work.
  if (busy_ > 0) return;
  if (objectsHaveGaps_) {
    objectsHaveGaps_ = false;
    CloseGaps(
        objects_, [](const std::unique_ptr<GameObject>& o) { return o == nullptr; },
        [](const std::unique_ptr<GameObject>& o, size_t slot) { o->registrySlot_ = slot; });
  }
  if (behavioursHaveGaps_) {
    behavioursHaveGaps_ = false;
    CloseGaps(
        behaviours_, [](const MonoBehaviour* b) { return b == nullptr; },
        [](MonoBehaviour* b, size_t slot) { b->behaviourSlot_ = slot; });
  }
  if (destroysHaveGaps_) {
    destroysHaveGaps_ = false;
    CloseGaps(
        pendingDestroys_, [](const PendingDestroy& p) { return p.object == nullptr && p.component == nullptr; },
        [](const PendingDestroy& p, size_t slot) {
          // A surviving entry has exactly one of the two pointers set, and that item learns the
          // new slot.
          if (p.object != nullptr) {
            p.object->destroySlot_ = slot;
          } else {
            p.component->destroySlot_ = slot;
          }
        });
  }
}

void ObjectRegistry::DestroyRoots(int scene, bool all) {
  {
    Busy busy(*this);
    // Slots stay put until Compact, which waits for this pass: freed roots read as empty.
    std::vector<size_t> roots;
    for (size_t i = 0; i < objects_.size(); ++i) {
      const GameObject* object = objects_[i].get();
      // Only the root's scene is compared; its descendants go with it whatever their own scene is.
      if (object != nullptr && object->transform()->parent() == nullptr && (all || object->scene_ == scene)) {
        roots.push_back(i);
      }
    }
    for (size_t slot : roots) {
      // A hook of an earlier root may have freed this one already.
      if (GameObject* root = objects_[slot].get()) DestroyNow(root);
    }
  }
  Compact();
}

void ObjectRegistry::DestroyScene(int scene) { DestroyRoots(scene, false); }

void ObjectRegistry::DestroyAll() { DestroyRoots(0, true); }

void ObjectRegistry::BroadcastPause(bool paused) {
  // Behaviours that have not had their Start yet are told too, unlike in the update passes.
  ForEachEnabled([paused](MonoBehaviour* b) { RunHook("OnApplicationPause", [&] { b->OnApplicationPause(paused); }); });
}

void ObjectRegistry::BroadcastFocus(bool focused) {
  ForEachEnabled(
      [focused](MonoBehaviour* b) { RunHook("OnApplicationFocus", [&] { b->OnApplicationFocus(focused); }); });
}

void ObjectRegistry::BroadcastQuit() {
  ForEachEnabled([](MonoBehaviour* b) { RunHook("OnApplicationQuit", [b] { b->OnApplicationQuit(); }); });
}

}  // namespace engine
