// Owns every GameObject of the runtime and runs the per-frame hooks of its behaviours in
// creation order. Destroys are queued and carried out in the destroys slot.
//
// Each object, behaviour and queued destroy knows its slot, so freeing one touches only its
// own entries: they become empty slots, and the lists are compacted once, after the pass that
// emptied them, which keeps creation order without shifting a list per object.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class MonoBehaviour;

class ObjectRegistry {
 public:
  ObjectRegistry() = default;
  ~ObjectRegistry();
  ObjectRegistry(const ObjectRegistry&) = delete;
  ObjectRegistry& operator=(const ObjectRegistry&) = delete;

  GameObject* Create(std::string name, int scene);
  // In creation order; an empty slot is an object freed since the last compaction.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  void RegisterBehaviour(MonoBehaviour* behaviour);
  void QueueStart(MonoBehaviour* behaviour);
  void RequestDestroy(GameObject* object, double dueTime);
  void RequestDestroy(Component* component, double dueTime);

  // Frame slots.
  void RunFixedUpdate();
  void RunStart();
  void RunUpdate();
  void RunLateUpdate();
  // Carries out destroys due at `now`, in the order they were asked for.
  void ProcessDestroys(double now);
  // Destroys at once every object of that scene (-1 = persistent ones); 'all' ignores scene.
  void DestroyScene(int scene);
  void DestroyAll();

  void BroadcastPause(bool paused);
  void BroadcastFocus(bool focused);
  void BroadcastQuit();

 private:
  struct PendingDestroy {
    GameObject* object;
    Component* component;
    double due;
  };
  // Marks a walk or a destroy pass in progress: lists are compacted only outside all of them.
  class Busy {
   public:
    explicit Busy(ObjectRegistry& registry) : registry_(registry) { ++registry_.busy_; }
    ~Busy() { --registry_.busy_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    ObjectRegistry& registry_;
  };

  // Started, active and enabled behaviours present when the pass begins.
  template <class Hook>
  void ForEachLive(Hook hook);
  // Active and enabled behaviours, started or not.
  template <class Hook>
  void ForEachEnabled(Hook hook);
  // Destroys the roots among the objects present now; `all` ignores the scene.
  void DestroyRoots(int scene, bool all);
  // Runs OnDisable/OnDestroy across the subtree and frees it.
  void DestroyNow(GameObject* object);
  void DestroyNow(Component* component);
  void CollectSubtree(GameObject* object, std::vector<GameObject*>& out);
  // Drops every reference the registry holds to the component.
  void Forget(Component* component);
  void Free(GameObject* root, const std::vector<GameObject*>& subtree);
  void Compact();

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<MonoBehaviour*> behaviours_;
  std::vector<MonoBehaviour*> pendingStart_;
  std::vector<MonoBehaviour*> startScratch_;
  std::vector<PendingDestroy> pendingDestroys_;
  std::vector<GameObject*> subtreeScratch_;
  int busy_ = 0;
  bool objectsHaveGaps_ = false;
  bool behavioursHaveGaps_ = false;
  bool destroysHaveGaps_ = false;
};

}  // namespace engine
