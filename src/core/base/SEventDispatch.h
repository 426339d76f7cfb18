// Base of the framework's listener classes: owner-keyed, argument-less
// callbacks per event type, emitted in registration order.
#pragma once

#include <functional>

#include "core/base/ISRemoveAbleContainer.h"
#include "core/base/SLockList.h"

namespace Master {

template <class TEventType>
class SEventDispatch : public ISRemoveAbleContainer {
 public:
  using Action = std::function<void()>;

  virtual void Add(const void* objKey, TEventType eventType, Action callback) {
    items.Add(objKey, eventType, std::move(callback));
  }
  void Remove(const void* objKey) override { items.Remove(objKey); }

  // Calls every live callback of `eventType`; a throwing callback ends the walk.
  void EmitEvent(TEventType eventType) {
    for (const Action& callback : items[eventType]) callback();
  }

  SLockList<TEventType, Action> items;
};

}  // namespace Master
