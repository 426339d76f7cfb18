/*
 * Stores click handlers in one vector and runs them in order. Removing a handler only empties its
 * call, so a handler that removes others does not shift the entries Invoke() is walking; Invoke()
 * erases the emptied entries at its end.
 */
#include "platform/engine/ui/ButtonClickedEvent.h"

#include <algorithm>

namespace engine {

int ButtonClickedEvent::AddListener(std::function<void()> call) {
  // Keys start at 1, so 0 tells the caller that an empty callable was not added.
  if (!call) return 0;
  return Add(nullptr, [call = std::move(call)](Component*) { call(); });
}

int ButtonClickedEvent::Add(Component* target, std::function<void(Component*)> call) {
  handlers_.push_back({nextKey_, target, std::move(call)});
  return nextKey_++;
}

void ButtonClickedEvent::RemoveListener(int key) {
  for (Handler& h : handlers_) {
    if (h.key == key) h.call = nullptr;
  }
}

void ButtonClickedEvent::RemoveListeners(const Component* target) {
  for (Handler& h : handlers_) {
    // Plain callables have a null target; without the null check a null argument would remove all
    // of them.
    if (target != nullptr && h.target == target) h.call = nullptr;
  }
}

void ButtonClickedEvent::RemoveAllListeners() {
  for (Handler& h : handlers_) h.call = nullptr;
}

void ButtonClickedEvent::Invoke() {
  // By index and up to the count at the start: a handler may add or remove handlers.
  const size_t count = handlers_.size();
  for (size_t i = 0; i < count && i < handlers_.size(); ++i) {
    if (!handlers_[i].call) continue;
    auto call = handlers_[i].call;  // the vector may grow during the call
    call(handlers_[i].target);
  }
  std::erase_if(handlers_, [](const Handler& h) { return !h.call; });
}

size_t ButtonClickedEvent::listenerCount() const {
  return static_cast<size_t>(
      std::count_if(handlers_.begin(), handlers_.end(), [](const Handler& h) { return bool(h.call); }));
}

void ButtonClickedEvent::RemapReferences(const ObjectRemap& remap) {
  for (Handler& h : handlers_) {
    if (h.target != nullptr) h.target = remap.Map(h.target);
  }
}

}  // namespace engine
