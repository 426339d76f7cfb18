// The relations an object holds to its targets. Each target keeps a back list of the objects
// that follow it, so a resize walks only its dependants.
#pragma once

#include <vector>

#include "platform/uitk/RelationType.h"

namespace uitk {

class GObject;

class Relations {
 public:
  explicit Relations(GObject* owner) : _owner(owner) {}
  ~Relations();
  Relations(const Relations&) = delete;
  Relations& operator=(const Relations&) = delete;

  // usePercent: the owner keeps its share of the target's size instead of a fixed distance.
  void Add(GObject* target, RelationType type, bool usePercent = false);
  void Remove(GObject* target, RelationType type);
  void RemoveTarget(GObject* target);
  void ClearAll();
  bool Contains(GObject* target) const;
  bool isEmpty() const { return _items.empty(); }

  // Called by a target after it moved or resized (deltas in the target's parent space).
  void OnTargetChanged(GObject* target, float dx, float dy, float dw, float dh);

 private:
  struct Item {
    GObject* target;
    RelationType type;
    bool percent;
    float targetX, targetY, targetWidth, targetHeight;  // at the last application
  };
  void Apply(Item& item, float dx, float dy, float dw, float dh);

  GObject* _owner;
  std::vector<Item> _items;
  friend class GObject;
};

}  // namespace uitk
