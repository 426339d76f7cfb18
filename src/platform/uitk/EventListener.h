// One event of one object: a list of callbacks, bubble-phase and capture-phase.
// Adding and removing during a dispatch is safe: an added callback runs from the next
// dispatch on, a removed one does not run again. Dispatch allocates nothing.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/uitk/EventContext.h"

namespace uitk {

using EventCallback0 = std::function<void()>;
using EventCallback1 = std::function<void(EventContext&)>;
using ListenerId = uint32_t;

class EventListener {
 public:
  EventListener(GObject* owner, EventType type) : _owner(owner), _type(type) {}
  EventListener(const EventListener&) = delete;
  EventListener& operator=(const EventListener&) = delete;

  EventType type() const { return _type; }
  GObject* owner() const { return _owner; }

  // `key` groups registrations so that Remove(key) drops them all (nullptr: no key).
  ListenerId Add(EventCallback1 callback, const void* key = nullptr);
  ListenerId Add(EventCallback0 callback, const void* key = nullptr);
  ListenerId AddCapture(EventCallback1 callback, const void* key = nullptr);
  // Clear, then Add.
  ListenerId Set(EventCallback1 callback);
  ListenerId Set(EventCallback0 callback);
  void Remove(ListenerId id);
  void Remove(const void* key);
  void Clear();
  bool isEmpty() const { return _live == 0; }
  bool hasCapture() const;
  bool hasBubble() const;

  // Runs this object's callbacks only (no bubbling); returns true if any ran.
  bool Call();
  bool Call(EventContext& context);
  // Bubbles from the owner through its ancestors (capture phase first).
  bool BubbleCall();

  // The dispatcher's entry: one phase of this listener.
  void Invoke(EventContext& context, bool capturePhase);

 private:
  struct Entry {
    ListenerId id = 0;
    const void* key = nullptr;
    EventCallback0 callback0;
    EventCallback1 callback1;
    bool capture = false;
    bool removed = false;
  };
  ListenerId Push(Entry entry);
  void CompactIfIdle();

  GObject* _owner;
  EventType _type;
  std::deque<Entry> _entries;  // a deque keeps running callbacks in place while others are added
  ListenerId _nextId = 1;
  int _dispatching = 0;
  int _live = 0;
  bool _needsCompact = false;
};

}  // namespace uitk
