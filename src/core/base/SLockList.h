// Owner-keyed callback lists grouped by event: dispatch walks the callbacks of
// one event in registration order, removal drops every callback of one owner.
// Registering and removing are safe while a walk of the same event is running.
// Nodes come from contiguous slabs, handed out in registration order (freed
// nodes are reused first), so a walk over many callbacks stays in cache.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Master {

template <class TEventType, class TAction>
class SLockList {
 public:
  struct NodeInfo;

  // One registration. Removed nodes keep `next` (and `prev`) so a walk standing
  // on one goes on into the list; their memory lives until no walk is running.
  // A walk reads only this part; what removal needs sits in NodeInfo, found
  // through the node's slab.
  struct EventNode {
    EventNode* next() const { return reinterpret_cast<EventNode*>(_link & ~kRemovedBit); }
    bool removed() const { return (_link & kRemovedBit) != 0; }
    NodeInfo& info() const { return SlabOf(this).infos[IndexOf(this)]; }

    TAction callback{};

   private:
    friend class SLockList;
    static constexpr uintptr_t kRemovedBit = 1;
    void SetNext(EventNode* node) { _link = reinterpret_cast<uintptr_t>(node) | (_link & kRemovedBit); }
    uintptr_t _link = 0;  // the next node, low bit = removed
  };

  // The rest of a registration: its neighbour before it, its event and owner.
  struct NodeInfo {
    EventNode* prev = nullptr;
    // The owner's next registration while linked; the free or garbage chain after.
    EventNode* ownerNext = nullptr;
    const void* objKey = nullptr;
    TEventType eventType{};
  };

  // The callbacks of one event, doubly linked in registration order.
  struct EventLinkList {
    EventNode* head = nullptr;
    EventNode* tail = nullptr;
    int32_t count = 0;
    bool isLock = false;
  };

  // A deferred Call: runs once the event's list is no longer being walked.
  struct DelayEventNode {
    TEventType eventType{};
    std::function<void(const TAction&)> action;
  };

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
        _node = _owner->head;
        _owner->isLock = true;
      }
    }
    IterList(IterList&& other) noexcept
        : _list(std::exchange(other._list, nullptr)),
          _owner(std::exchange(other._owner, nullptr)),
          _node(other._node),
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
      while (_node && !IsLive(*_node)) _node = _node->next();
      if (!_node) {
        if (_owner && !_finished) _owner->isLock = false;
        _finished = true;
        return false;
      }
      _current = &_node->callback;
      Prefetch(_node);
      _node = _node->next();
      return true;
    }
    const TAction& Current() const { return *_current; }
    void Reset() {
      _node = _owner ? _owner->head : nullptr;
      _current = nullptr;
    }
    void Dispose() {}

    Iterator begin() { return Iterator(this); }
    Sentinel end() { return {}; }

   private:
    SLockList* _list;
    EventLinkList* _owner;
    EventNode* _node = nullptr;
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
    EventNode* node = NewNode();
    node->callback = std::move(callback);
    NodeInfo& info = node->info();
    info.eventType = eventType;
    info.prev = list.tail;
    info.objKey = objKey;
    if (list.tail) {
      list.tail->SetNext(node);
      list.count += 1;
    } else {
      list.head = node;
      list.count = 1;
    }
    list.tail = node;
    OwnerChain& owner = _items[objKey];
    if (owner.tail)
      owner.tail->info().ownerNext = node;
    else
      owner.head = node;
    owner.tail = node;
  }

  // Drops every registration of `objKey`, for all events, at once.
  void Remove(const void* objKey) {
    auto found = _items.find(objKey);
    if (found == _items.end()) return;
    EventNode* node = found->second.head;
    _items.erase(found);
    while (node) {
      NodeInfo& info = node->info();
      EventNode* ownerNext = info.ownerNext;
      EventLinkList& list = *_callbackLinkList[static_cast<size_t>(IndexOf(info.eventType))];
      if (info.prev)
        info.prev->SetNext(node->next());
      else
        list.head = node->next();
      if (node->next())
        node->next()->info().prev = info.prev;
      else
        list.tail = info.prev;
      list.count -= 1;
      info.objKey = nullptr;
      node->_link |= EventNode::kRemovedBit;
      if (_walkDepth > 0) {
        info.ownerNext = _garbage;
        _garbage = node;
      } else {
        FreeNode(node);
      }
      node = ownerNext;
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
      for (EventNode* node = list.head; node;) {
        EventNode* next = node->next();
        Prefetch(node);
        if (IsLive(*node)) action(node->callback);
        node = next;
      }
    }
    CheckDelayEvent();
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

  // Nodes sit in registration order in their slab, so the nodes a walk needs
  // next are usually just after this one; ask for them early. A hint only: an
  // address past the slab is never read.
  static void Prefetch(const EventNode* node) {
    __builtin_prefetch(reinterpret_cast<const char*>(node) + kPrefetchAhead);
  }
  static constexpr size_t kPrefetchAhead = 8 * sizeof(EventNode);

  // An empty callback is registered like any other but never called.
  static bool IsLive(const EventNode& node) {
    if (node.removed()) return false;
    if constexpr (std::is_constructible_v<bool, const TAction&>) return static_cast<bool>(node.callback);
    return true;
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
    if (--_walkDepth > 0 || !_garbage) return;
    while (_garbage) {
      EventNode* node = _garbage;
      _garbage = node->info().ownerNext;
      FreeNode(node);
    }
  }

  // A removed node's `next` may still be followed by a running walk, so it
  // returns to the free chain only once no walk is running.
  EventNode* NewNode() {
    if (EventNode* node = _free) {
      node->_link = 0;
      _free = node->info().ownerNext;
      node->info() = NodeInfo{};
      return node;
    }
    if (_slabs.empty() || _slabs.back().used == kSlabNodes) _slabs.emplace_back();
    SlabHandle& slab = _slabs.back();
    EventNode* node = ::new (static_cast<void*>(slab.block->nodes + slab.used)) EventNode();
    slab.block->infos[slab.used] = NodeInfo{};
    ++slab.used;
    return node;
  }
  // The callback is released here, not at removal: it may be the one running.
  void FreeNode(EventNode* node) {
    node->callback = TAction{};
    node->_link = EventNode::kRemovedBit;
    node->info().prev = nullptr;
    node->info().ownerNext = _free;
    _free = node;
  }

  // Nodes live in blocks aligned to their size, so a node finds its block
  // (and its NodeInfo, at the same index) from its own address.
  static constexpr size_t kBlockBytes = 65536;
  struct Block;
  static constexpr size_t kSlabNodes =
      (kBlockBytes - 64) / sizeof(EventNode) < 4096 ? (kBlockBytes - 64) / sizeof(EventNode) : 4096;
  struct alignas(64) Block {
    NodeInfo* infos;
    EventNode* nodes;
    alignas(64) unsigned char storage[kSlabNodes * sizeof(EventNode)];
  };
  static Block& SlabOf(const EventNode* node) {
    return *reinterpret_cast<Block*>(reinterpret_cast<uintptr_t>(node) & ~(uintptr_t{kBlockBytes} - 1));
  }
  static size_t IndexOf(const EventNode* node) {
    const Block& block = SlabOf(node);
    return static_cast<size_t>(reinterpret_cast<const unsigned char*>(node) - block.storage) / sizeof(EventNode);
  }
  // One block and its infos; destroys the nodes it handed out.
  struct SlabHandle {
    SlabHandle() : block(static_cast<Block*>(::operator new (kBlockBytes, std::align_val_t{kBlockBytes}))) {
      block->infos = new NodeInfo[kSlabNodes];
      block->nodes = reinterpret_cast<EventNode*>(block->storage);
    }
    SlabHandle(SlabHandle&& other) noexcept : block(std::exchange(other.block, nullptr)), used(other.used) {}
    SlabHandle(const SlabHandle&) = delete;
    SlabHandle& operator=(const SlabHandle&) = delete;
    SlabHandle& operator=(SlabHandle&&) = delete;
    ~SlabHandle() {
      if (!block) return;
      for (size_t i = 0; i < used; ++i) block->nodes[i].~EventNode();
      delete[] block->infos;
      ::operator delete (block, std::align_val_t{kBlockBytes});
    }
    Block* block;
    size_t used = 0;
  };

  // The registrations of one owner, in registration order, chained by ownerNext.
  struct OwnerChain {
    EventNode* head = nullptr;
    EventNode* tail = nullptr;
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
  std::vector<SlabHandle> _slabs;
  EventNode* _free = nullptr;
  EventNode* _garbage = nullptr;
  int _walkDepth = 0;
  bool _inDelayCheck = false;
};

}  // namespace Master
