// The click handlers of a Button, called in the order they were added. A handler is either a
// callable or an operation bound to a component (`AddListener(target, &T::Op, args...)`);
// bound handlers follow Instantiate, so a cloned button calls the clone of a target inside
// the cloned hierarchy. A bound target must stay alive while it is bound (remove it, or
// destroy the button with it).
//
// Handlers added while the event runs wait for the next Invoke; removed ones are skipped.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRemap.h"

namespace engine {

class ButtonClickedEvent {
 public:
  // Returns a key for RemoveListener.
  int AddListener(std::function<void()> call);
  template <class T, class... Params>
  int AddListener(T* target, void (T::*operation)(Params...), std::type_identity_t<Params>... args);
  void RemoveListener(int key);
  // Removes every handler bound to this target.
  void RemoveListeners(const Component* target);
  void RemoveAllListeners();
  void Invoke();
  size_t listenerCount() const;

  // Button: after a clone.
  void RemapReferences(const ObjectRemap& remap);

 private:
  struct Handler {
    int key;
    Component* target;  // nullptr for plain callables
    std::function<void(Component*)> call;
  };
  int Add(Component* target, std::function<void(Component*)> call);

  std::vector<Handler> handlers_;
  int nextKey_ = 1;
};

template <class T, class... Params>
int ButtonClickedEvent::AddListener(T* target, void (T::*operation)(Params...), std::type_identity_t<Params>... args) {
  static_assert(std::is_base_of_v<Component, T>, "bound handlers target a component");
  return Add(target,
             [operation, ... args = std::move(args)](Component* c) { (static_cast<T*>(c)->*operation)(args...); });
}

}  // namespace engine
