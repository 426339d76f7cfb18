// An ordered list walked in place: a walk reaches entries appended while it
// runs, never reaches entries removed before it got to them, and skips nothing
// when an entry it already passed (or the current one) is removed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace Master {

template <class T>
class CursorList {
 public:
  CursorList() = default;
  CursorList(const CursorList&) = delete;
  CursorList& operator=(const CursorList&) = delete;

  void Add(T item) { _items.push_back(std::move(item)); }
  // Removes the first entry equal to `item`; false when there is none.
  bool Remove(const T& item) {
    auto found = std::find(_items.begin(), _items.end(), item);
    if (found == _items.end()) return false;
    RemoveAt(static_cast<size_t>(found - _items.begin()));
    return true;
  }
  void RemoveAt(size_t index) {
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
    for (Walk* walk = _walks; walk; walk = walk->outer) {
      if (index < walk->next) --walk->next;
    }
  }
  void Clear() {
    _items.clear();
    for (Walk* walk = _walks; walk; walk = walk->outer) walk->next = 0;
  }
  bool empty() const { return _items.empty(); }
  size_t size() const { return _items.size(); }
  const std::vector<T>& items() const { return _items; }

  // Calls `visit(entry)` on a copy of each entry in turn, from the first.
  template <class F>
  void ForEach(F&& visit) {
    Walk walk{this};
    while (walk.next < _items.size()) {
      T item = _items[walk.next++];
      visit(item);
    }
  }

 private:
  // One running walk; walks nest, innermost first.
  struct Walk {
    explicit Walk(CursorList* owner) : list(owner), outer(owner->_walks) { owner->_walks = this; }
    ~Walk() { list->_walks = outer; }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    CursorList* list;
    Walk* outer;
    size_t next = 0;
  };

  std::vector<T> _items;
  Walk* _walks = nullptr;
};

}  // namespace Master
