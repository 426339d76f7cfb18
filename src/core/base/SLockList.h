// Owner-keyed callback lists grouped by event: dispatch walks the callbacks of
// one event in registration order, removal drops every callback of one owner.
// Registering and removing are safe while a walk of the same event is running.
// Registrations are slots in blocks that double in size: the callables of a
// block sit in one plain array, the links (next slot and flags) in another,
// the rest of a registration in a third. Slots are handed out in registration
// order (freed ones are reused first), so a walk is mostly a linear scan.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Master {

template <class TEventType, class TAction>
class SLockList {
 public:
  // A registration's index in the blocks.
  using Slot = uint32_t;
  static constexpr Slot kNoSlot = 0x3FFFFFFFu;

  // What removal needs of a registration; a walk never reads it.
  struct NodeInfo {
    Slot prev = kNoSlot;
    // The owner's next registration while linked; the free or garbage chain after.
    Slot ownerNext = kNoSlot;
    const void* objKey = nullptr;
    TEventType eventType{};
  };

  // The callbacks of one event, doubly linked in registration order.
  struct EventLinkList {
    Slot head = kNoSlot;
    Slot tail = kNoSlot;
    int32_t count = 0;
    bool isLock = false;
  };

  // A deferred Call: runs once the event's list is no longer being walked.
  struct DelayEventNode {
    TEventType eventType{};
    std::function<void(const TAction&)> action;
  };

 private:
  // A link is the next slot plus two flags; a link below kEmptyBit is live.
  static constexpr uint32_t kSlotMask = 0x3FFFFFFFu;
  static constexpr uint32_t kEmptyBit = 0x40000000u;  // an empty callable: never called
  static constexpr uint32_t kRemovedBit = 0x80000000u;
  // Block b holds 16 << b slots, so blocks grow like a vector's storage but
  // never move.
  static constexpr uint32_t kFirstBlockShift = 4;

  // A removed slot keeps its next link (with the removed bit) so a walk
  // standing on it goes on into the list; it is reused only once no walk runs.
  struct Block {
    explicit Block(uint32_t slots)
        : callbacks(std::make_unique<TAction[]>(slots)),
          links(std::make_unique<uint32_t[]>(slots)),
          infos(std::make_unique<NodeInfo[]>(slots)) {}
    std::unique_ptr<TAction[]> callbacks;
    std::unique_ptr<uint32_t[]> links;
    std::unique_ptr<NodeInfo[]> infos;
  };
  struct Place {
    uint32_t block;
    uint32_t offset;
  };
  static Place PlaceOf(Slot slot) {
    const uint32_t block = static_cast<uint32_t>(std::bit_width((slot >> kFirstBlockShift) + 1)) - 1;
    return Place{block, slot - (((1u << block) - 1) << kFirstBlockShift)};
  }
  static uint32_t BlockSlots(uint32_t block) { return (1u << kFirstBlockShift) << block; }

  // A walk's position: the next slot to visit, its link and callable, and how
  // many slots its block has from there.
  struct Cursor {
    Slot slot = kNoSlot;
    const uint32_t* link = nullptr;
    const TAction* callback = nullptr;
    uint32_t left = 0;
  };

 public:
  // Walks the live callbacks of one event; usable in range-for. A value type:
  // creating one allocates nothing.
  class IterList {
   public:
    struct Sentinel {};
    class Iterator {
     public:
      explicit Iterator(IterList* it) : it_(it), has_(it->MoveNext()) {}
      const TAction& operator*() const { return it_->Current(); }
      Iterator& operator++() {
        has_ = it_->MoveNext();
        return *this;
      }
      bool operator!=(Sentinel) const { return has_; }
      bool operator==(Sentinel) const { return !has_; }

     private:
      IterList* it_;
      bool has_;
    };

    IterList(SLockList* list, EventLinkList* owner) : _list(list), _owner(owner) {
      ++_list->_walkDepth;
      if (_owner) {
        _cursor = _list->CursorAt(_owner->head);
        _owner->isLock = true;
      }
    }
    IterList(IterList&& other) noexcept
        : _list(std::exchange(other._list, nullptr)),
          _owner(std::exchange(other._owner, nullptr)),
          _cursor(other._cursor),
          _current(other._current),
          _finished(other._finished) {}
    IterList(const IterList&) = delete;
    IterList& operator=(const IterList&) = delete;
    IterList& operator=(IterList&&) = delete;
    ~IterList() {
      if (!_list) return;
      // A walk cut short (break or a throwing callback) must not leave the
      // event locked, or every later Call of it would wait forever.
      if (_owner && !_finished) _owner->isLock = false;
      _list->LeaveWalk();
    }

    bool MoveNext() {
      while (_cursor.slot != kNoSlot) {
        const uint32_t link = *_cursor.link;
        const TAction* callback = _cursor.callback;
        _list->Advance(_cursor, link);
        if (IsLive(link)) {
          _current = callback;
          return true;
        }
      }
      if (_owner && !_finished) _owner->isLock = false;
      _finished = true;
      return false;
    }
    const TAction& Current() const { return *_current; }
    void Reset() {
      _cursor = _owner ? _list->CursorAt(_owner->head) : Cursor{};
      _current = nullptr;
    }
    void Dispose() {}

    Iterator begin() { return Iterator(this); }
    Sentinel end() { return {}; }

   private:
    SLockList* _list;
    EventLinkList* _owner;
    Cursor _cursor;
    const TAction* _current = nullptr;
    bool _finished = false;
  };

  SLockList() = default;
  SLockList(const SLockList&) = delete;
  SLockList& operator=(const SLockList&) = delete;
  ~SLockList() = default;

  // Registers `callback` for `eventType` under `objKey`; allowed during a walk.
  void Add(const void* objKey, TEventType eventType, TAction callback) {
    const int index = IndexOf(eventType);
    if (index < 0) return;
    while (static_cast<int>(_callbackLinkList.size()) <= index) {
      _callbackLinkList.push_back(std::make_unique<EventLinkList>());
    }
    EventLinkList& list = *_callbackLinkList[static_cast<size_t>(index)];
    const Slot slot = NewSlot();
    if (!IsSet(callback)) LinkOf(slot) |= kEmptyBit;
    CallbackOf(slot) = std::move(callback);
    NodeInfo& info = InfoOf(slot);
    info.eventType = eventType;
    info.prev = list.tail;
    info.objKey = objKey;
    if (list.tail != kNoSlot) {
      SetNext(list.tail, slot);
      list.count += 1;
    } else {
      list.head = slot;
      list.count = 1;
    }
    list.tail = slot;
    OwnerChain& owner = _items[objKey];
    if (owner.tail != kNoSlot)
      InfoOf(owner.tail).ownerNext = slot;
    else
      owner.head = slot;
    owner.tail = slot;
  }

  // Drops every registration of `objKey`, for all events, at once.
  void Remove(const void* objKey) {
    auto found = _items.find(objKey);
    if (found == _items.end()) return;
    Slot slot = found->second.head;
    _items.erase(found);
    while (slot != kNoSlot) {
      NodeInfo& info = InfoOf(slot);
      const Slot ownerNext = info.ownerNext;
      EventLinkList& list = *_callbackLinkList[static_cast<size_t>(IndexOf(info.eventType))];
      const Slot next = NextOf(slot);
      if (info.prev != kNoSlot)
        SetNext(info.prev, next);
      else
        list.head = next;
      if (next != kNoSlot)
        InfoOf(next).prev = info.prev;
      else
        list.tail = info.prev;
      list.count -= 1;
      info.objKey = nullptr;
      LinkOf(slot) |= kRemovedBit;
      if (_walkDepth > 0) {
        info.ownerNext = _garbage;
        _garbage = slot;
      } else {
        FreeSlot(slot);
      }
      slot = ownerNext;
    }
  }

  // The live callbacks of `eventType`, in registration order.
  IterList operator[](TEventType eventType) {
    const int index = IndexOf(eventType);
    if (index < 0 || index >= static_cast<int>(_callbackLinkList.size())) return IterList(this, nullptr);
    return IterList(this, _callbackLinkList[static_cast<size_t>(index)].get());
  }

  // Invokes `action(callback)` for each live callback of `eventType`, or defers
  // the whole call while that event is being walked.
  template <class F>
  void Call(TEventType eventType, F&& action) {
    const int index = IndexOf(eventType);
    if (index < 0 || index >= static_cast<int>(_callbackLinkList.size())) return;
    EventLinkList& list = *_callbackLinkList[static_cast<size_t>(index)];
    if (list.isLock) {
      _delayEventList.push_back(
          DelayEventNode{eventType, std::function<void(const TAction&)>(std::forward<F>(action))});
      return;
    }
    {
      WalkGuard guard(this, &list);
      Scan(list.head, action);
    }
    CheckDelayEvent();
  }

  // Invokes `action(callback)` for each live callback of `eventType` at once,
  // like a walk of operator[] (never deferred, and no deferred calls run).
  template <class F>
  void Walk(TEventType eventType, F&& action) {
    const int index = IndexOf(eventType);
    if (index < 0 || index >= static_cast<int>(_callbackLinkList.size())) return;
    EventLinkList& list = *_callbackLinkList[static_cast<size_t>(index)];
    WalkGuard guard(this, &list);
    Scan(list.head, action);
  }

  // Number of registrations of `eventType` still linked.
  int32_t Count(TEventType eventType) const {
    const int index = IndexOf(eventType);
    if (index < 0 || index >= static_cast<int>(_callbackLinkList.size())) return 0;
    return _callbackLinkList[static_cast<size_t>(index)]->count;
  }

  bool HasOwner(const void* objKey) const { return _items.count(objKey) != 0; }

 private:
  static int IndexOf(TEventType eventType) { return static_cast<int>(eventType); }

  // An empty callback is registered like any other but never called.
  static bool IsSet(const TAction& callback) {
    if constexpr (std::is_constructible_v<bool, const TAction&>) return static_cast<bool>(callback);
    return true;
  }
  static bool IsLive(uint32_t link) { return link < kEmptyBit; }

  uint32_t& LinkOf(Slot slot) {
    const Place place = PlaceOf(slot);
    return _blocks[place.block].links[place.offset];
  }
  NodeInfo& InfoOf(Slot slot) {
    const Place place = PlaceOf(slot);
    return _blocks[place.block].infos[place.offset];
  }
  TAction& CallbackOf(Slot slot) {
    const Place place = PlaceOf(slot);
    return _blocks[place.block].callbacks[place.offset];
  }
  Slot NextOf(Slot slot) { return LinkOf(slot) & kSlotMask; }
  void SetNext(Slot slot, Slot next) {
    uint32_t& link = LinkOf(slot);
    link = next | (link & ~kSlotMask);
  }

  Cursor CursorAt(Slot slot) const {
    if (slot == kNoSlot) return Cursor{};
    const Place place = PlaceOf(slot);
    const Block& block = _blocks[place.block];
    return Cursor{slot, &block.links[place.offset], &block.callbacks[place.offset],
                  BlockSlots(place.block) - place.offset};
  }
  // Moves to the slot `link` names. Slots of one event usually follow each
  // other, so the next one is taken as this + 1 when the link agrees; the
  // prediction lets the scan run ahead of the link loads.
  void Advance(Cursor& cursor, uint32_t link) const {
    const Slot next = link & kSlotMask;
    if (next == cursor.slot + 1 && cursor.left > 1) [[likely]] {
      cursor.slot += 1;
      cursor.link += 1;
      cursor.callback += 1;
      cursor.left -= 1;
      return;
    }
    cursor = CursorAt(next);
  }

  // Calls `action` on each live callback from `slot` on. Each link is read
  // before its callback runs. While links name the slot just after, the scan
  // runs straight along the block's arrays.
  template <class F>
  void Scan(Slot slot, F& action) {
    while (slot != kNoSlot) {
      const Place place = PlaceOf(slot);
      const Block& block = _blocks[place.block];
      const uint32_t* links = block.links.get();
      const TAction* callbacks = block.callbacks.get();
      const uint32_t end = BlockSlots(place.block);
      for (uint32_t offset = place.offset;; ++offset, ++slot) {
        const uint32_t link = links[offset];
        // Live and followed by the next slot of this block: one test.
        if (link == slot + 1 && offset + 1 != end) [[likely]] {
          action(callbacks[offset]);
          continue;
        }
        if (IsLive(link)) action(callbacks[offset]);
        slot = link & kSlotMask;
        break;
      }
    }
  }

  struct WalkGuard {
    WalkGuard(SLockList* owner, EventLinkList* list) : owner_(owner), list_(list) {
      ++owner_->_walkDepth;
      list_->isLock = true;
    }
    ~WalkGuard() {
      list_->isLock = false;
      owner_->LeaveWalk();
    }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;
    SLockList* owner_;
    EventLinkList* list_;
  };

  void LeaveWalk() {
    if (--_walkDepth > 0 || _garbage == kNoSlot) return;
    while (_garbage != kNoSlot) {
      const Slot slot = _garbage;
      _garbage = InfoOf(slot).ownerNext;
      FreeSlot(slot);
    }
  }

  // A removed slot's link may still be followed by a running walk, so it
  // returns to the free chain only once no walk is running.
  Slot NewSlot() {
    if (_free != kNoSlot) {
      const Slot slot = _free;
      _free = InfoOf(slot).ownerNext;
      LinkOf(slot) = kNoSlot;
      InfoOf(slot) = NodeInfo{};
      return slot;
    }
    if (_used == _capacity) {
      const uint32_t slots = BlockSlots(static_cast<uint32_t>(_blocks.size()));
      _blocks.emplace_back(slots);
      _capacity += slots;
    }
    const Slot slot = _used++;
    LinkOf(slot) = kNoSlot;
    return slot;
  }
  // The callback is released here, not at removal: it may be the one running.
  void FreeSlot(Slot slot) {
    CallbackOf(slot) = TAction{};
    LinkOf(slot) = kRemovedBit | kNoSlot;
    NodeInfo& info = InfoOf(slot);
    info.prev = kNoSlot;
    info.ownerNext = _free;
    _free = slot;
  }

  // The registrations of one owner, in registration order, chained by ownerNext.
  struct OwnerChain {
    Slot head = kNoSlot;
    Slot tail = kNoSlot;
  };

  // Runs deferred calls first in, first out. A deferred call whose event is
  // still being walked stays queued: re-queuing it here would spin forever.
  void CheckDelayEvent() {
    if (_inDelayCheck) return;
    _inDelayCheck = true;
    struct Reset {
      bool& flag;
      ~Reset() { flag = false; }
    } reset{_inDelayCheck};
    while (!_delayEventList.empty()) {
      auto ready = _delayEventList.begin();
      for (; ready != _delayEventList.end(); ++ready) {
        if (!_callbackLinkList[static_cast<size_t>(IndexOf(ready->eventType))]->isLock) break;
      }
      if (ready == _delayEventList.end()) return;
      DelayEventNode delayed = std::move(*ready);
      _delayEventList.erase(ready);
      Call(delayed.eventType, delayed.action);
    }
  }

  // One list per event index; each stays in place while the array grows.
  std::vector<std::unique_ptr<EventLinkList>> _callbackLinkList;
  std::unordered_map<const void*, OwnerChain> _items;
  std::deque<DelayEventNode> _delayEventList;
  // Block arrays never move once made, so a walk may hold pointers into them.
  std::vector<Block> _blocks;
  Slot _used = 0;
  Slot _capacity = 0;
  Slot _free = kNoSlot;
  Slot _garbage = kNoSlot;
  int _walkDepth = 0;
  bool _inDelayCheck = false;
};

}  // namespace Master
