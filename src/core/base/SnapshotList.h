// An ordered list whose walks see the entries as they were when the walk
// began: entries added or removed during a walk take effect from the next
// walk on. The walked copy is rebuilt only after a change, reusing its memory.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Master {

template <class T>
class SnapshotList {
 public:
  void Add(T item) {
    _items.push_back(std::move(item));
    ++_version;
  }
  // Removes the first entry equal to `item`; false when there is none.
  bool Remove(const T& item) {
    auto found = std::find(_items.begin(), _items.end(), item);
    if (found == _items.end()) return false;
    _items.erase(found);
    ++_version;
    return true;
  }
  bool Contains(const T& item) const { return std::find(_items.begin(), _items.end(), item) != _items.end(); }
  bool empty() const { return _items.empty(); }
  size_t size() const { return _items.size(); }
  const std::vector<T>& items() const { return _items; }

  // Calls `visit(entry)` for each entry present when the walk began, in order.
  // A throwing visit ends the walk; the list stays usable.
  template <class F>
  void ForEach(F&& visit) {
    if (_items.empty()) return;
    if (_walkDepth > 0 && _snapshotVersion != _version) {
      // A walk inside a walk, after a change: the outer walk keeps its copy.
      const std::vector<T> copy = _items;
      for (const T& item : copy) visit(item);
      return;
    }
    if (_snapshotVersion != _version) {
      _snapshot = _items;
      _snapshotVersion = _version;
    }
    ++_walkDepth;
    struct Leave {
      int& depth;
      ~Leave() { --depth; }
    } leave{_walkDepth};
    const size_t count = _snapshot.size();
    for (size_t i = 0; i < count; ++i) visit(_snapshot[i]);
  }

 private:
  std::vector<T> _items;
  std::vector<T> _snapshot;
  uint64_t _version = 1;
  uint64_t _snapshotVersion = 0;
  int _walkDepth = 0;
};

}  // namespace Master
