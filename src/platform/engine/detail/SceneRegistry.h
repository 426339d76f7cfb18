// The runtime's scene state behind SceneManager: registered builders, the active scene,
// pending loads and background operations.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Scene.h"

namespace engine {

class ObjectRegistry;

class SceneRegistry {
 public:
  explicit SceneRegistry(ObjectRegistry& objects) : objects_(objects) {}

  void Register(int index, std::string name, std::function<void()> build);
  std::optional<int> IndexOf(const std::string& name) const;
  bool Has(int index) const { return builders_.count(index) != 0; }
  int count() const { return static_cast<int>(builders_.size()); }
  // Immediately swaps to the scene.
  void Load(int index);
  // Loads at the next safe point (ProcessPending).
  void QueueLoad(int index) { pendingLoad_ = index; }
  AsyncOperation* LoadAsync(int index);
  // Frame slot: pending loads and background operations.
  void ProcessPending();
  const Scene& active() const { return active_; }

 private:
  struct Entry {
    std::string name;
    std::function<void()> build;
  };
  ObjectRegistry& objects_;
  std::map<int, Entry> builders_;
  // Until the first load: an untitled scene.
  Scene active_{-1, "", 0};
  int nextHandle_ = 1;
  std::optional<int> pendingLoad_;
  std::vector<std::unique_ptr<AsyncOperation>> operations_;
  size_t firstOpen_ = 0;
};

}  // namespace engine
