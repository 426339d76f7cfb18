// Owns every GameObject of the runtime and runs the per-frame hooks of its behaviours in
// creation order. Destroys are queued and carried out in the destroys slot.
#pragma once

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
  // Carries out destroys due at `now`.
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
  // Started, active and enabled behaviours present when the pass begins.
  template <class Hook>
  void ForEachLive(Hook hook);
  // Active and enabled behaviours, started or not.
  template <class Hook>
  void ForEachEnabled(Hook hook);
  // Runs OnDisable/OnDestroy across the subtree and frees it.
  void DestroyNow(GameObject* object);
  void DestroyNow(Component* component);
  void CollectSubtree(GameObject* object, std::vector<GameObject*>& out);
  void Forget(Component* component);
  void Free(GameObject* object);
  void Compact();

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<MonoBehaviour*> behaviours_;
  std::vector<MonoBehaviour*> pendingStart_;
  std::vector<MonoBehaviour*> startScratch_;
  std::vector<PendingDestroy> pendingDestroys_;
  std::vector<GameObject*> subtreeScratch_;
  bool needsCompact_ = false;
};

}  // namespace engine
