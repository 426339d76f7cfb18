/*
 * Stores the callbacks of one event and runs them in the order they were added. Removal only marks
 * an entry, and CompactIfIdle erases marked entries once no dispatch is running, so a callback can
 * change the list it is called from. Call runs the bubble-phase callbacks of this object alone,
 * while BubbleCall hands the event to the owner's dispatcher. The live count tracks unmarked
 * entries and must change with every mark.
 */
#include "platform/uitk/EventListener.h"

#include <algorithm>
#include <memory>

#include "platform/uitk/GObject.h"

namespace uitk {

ListenerId EventListener::Push(Entry entry) {
  entry.id = _nextId++;
  const ListenerId id = entry.id;
  _entries.push_back(std::move(entry));
  ++_live;
  return id;
}

ListenerId EventListener::Add(EventCallback1 callback, const void* key) {
  Entry e;
  e.key = key;
  e.callback1 = std::move(callback);
  return Push(std::move(e));
}

ListenerId EventListener::Add(EventCallback0 callback, const void* key) {
  Entry e;
  e.key = key;
  e.callback0 = std::move(callback);
  return Push(std::move(e));
}

ListenerId EventListener::AddCapture(EventCallback1 callback, const void* key) {
  Entry e;
  e.key = key;
  e.capture = true;
  e.callback1 = std::move(callback);
  return Push(std::move(e));
}

ListenerId EventListener::Set(EventCallback1 callback) {
  Clear();
  return Add(std::move(callback));
}

ListenerId EventListener::Set(EventCallback0 callback) {
  Clear();
  return Add(std::move(callback));
}

void EventListener::Remove(ListenerId id) {
  for (Entry& e : _entries) {
    if (e.id == id && !e.removed) {
      // Erasing here could destroy the callback that is running or shift the entries Invoke is
      // stepping through.
      e.removed = true;
      --_live;
      _needsCompact = true;
    }
  }
  CompactIfIdle();
}

void EventListener::Remove(const void* key) {
  for (Entry& e : _entries) {
    if (e.key == key && !e.removed) {
      e.removed = true;
      --_live;
      _needsCompact = true;
    }
  }
  CompactIfIdle();
}

void EventListener::Clear() {
  for (Entry& e : _entries) {
    if (!e.removed) {
      e.removed = true;
      --_live;
    }
  }
  _needsCompact = true;
  CompactIfIdle();
}

bool EventListener::hasCapture() const {
  return std::any_of(_entries.begin(), _entries.end(), [](const Entry& e) { return e.capture && !e.removed; });
}

bool EventListener::hasBubble() const {
  return std::any_of(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.capture && !e.removed; });
}

void EventListener::CompactIfIdle() {
  // Nested dispatches of this listener share the list, so only the outermost one may compact it.
  if (_dispatching > 0 || !_needsCompact) return;
  _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.removed; }),
                 _entries.end());
  _needsCompact = false;
}

void EventListener::Invoke(EventContext& context, bool capturePhase) {
  if (_live == 0) return;
  context.sender = _owner;
  // A counter rather than a flag, because a callback may raise the same event again and the inner
  // run must not end the outer one's protection.
  ++_dispatching;
  // Entries added while this runs sit past `count` and wait for the next dispatch.
  const size_t count = _entries.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = _entries[i];
    // Tested right before each call, so removals by earlier callbacks count at once. With A, B, C
    // listed, if A removes B and adds D, then C still runs, D waits, and the list ends as A, C, D.
    if (e.removed || e.capture != capturePhase) continue;
    if (e.callback1) {
      e.callback1(context);
    } else if (e.callback0) {
      e.callback0();
    }
  }
  --_dispatching;
  CompactIfIdle();
}

bool EventListener::Call() {
  EventContext context;
  return Call(context);
}

bool EventListener::Call(EventContext& context) {
  if (_live == 0) return false;
  // A callback may dispose the owner and drop its last holder; keep it (and this list) alive.
  const std::shared_ptr<GObject> keep = _owner != nullptr ? _owner->weak_from_this().lock() : nullptr;
  context.type = _type;
  // An initiator set by the caller is kept; otherwise the event counts as started at the owner.
  if (context.initiator == nullptr) context.initiator = _owner;
  Invoke(context, false);
  return true;
}

// Without an owner there is no chain to bubble through, so the result is false.
bool EventListener::BubbleCall() { return _owner != nullptr && _owner->DispatchEvent(_type); }

}  // namespace uitk
