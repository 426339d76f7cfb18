/*
 * Swaps scenes by destroying the old scene's objects and then running the new scene's builder.
 * ProcessPending does the queued load first, then advances the oldest unfinished background
 * operation and loads its scene once Advance returns true.
 */
#include "platform/engine/detail/SceneRegistry.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/HookGuard.h"
#include "platform/engine/detail/ObjectRegistry.h"

namespace engine {

void SceneRegistry::Register(int index, std::string name, std::function<void()> build) {
  builders_[index] = Entry{std::move(name), std::move(build)};
}

std::optional<int> SceneRegistry::IndexOf(const std::string& name) const {
  for (const auto& [index, entry] : builders_) {
    if (entry.name == name) return index;
  }
  return std::nullopt;
}

void SceneRegistry::Load(int index) {
  // Throws std::out_of_range for an unregistered index, before the old scene is touched.
  const Entry& entry = builders_.at(index);
  objects_.DestroyScene(active_.handle);
  active_ = Scene{index, entry.name, nextHandle_++};
  if (entry.build) RunHook("scene builder", entry.build);
}

AsyncOperation* SceneRegistry::LoadAsync(int index) {
  operations_.push_back(std::make_unique<AsyncOperation>(index));
  return operations_.back().get();
}

void SceneRegistry::ProcessPending() {
  if (pendingLoad_) {
    const int index = *pendingLoad_;
    // Reset first, so that a load queued by the builder is kept for the next call.
    pendingLoad_.reset();
    Load(index);
  }
  // Background loads run one after another.
  while (firstOpen_ < operations_.size() && operations_[firstOpen_]->isDone()) ++firstOpen_;
  if (firstOpen_ == operations_.size()) return;
  AsyncOperation& operation = *operations_[firstOpen_];
  if (operation.Advance()) {
    Load(operation.sceneIndex());
    operation.Finish();
  }
}

}  // namespace engine
