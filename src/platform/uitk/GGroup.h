// A group of siblings: hiding the group hides its members; its box is the members' bounds;
// with a layout the members are placed in a row or column.
#pragma once

#include <vector>

#include "platform/uitk/GObject.h"

namespace uitk {

class GGroup : public GObject {
 public:
  GGroup();
  ~GGroup() override;
  ObjectType type() const override { return ObjectType::Group; }

  GroupLayoutType layout() const { return _layout; }
  void layout(GroupLayoutType value);
  float lineGap() const { return _lineGap; }
  void lineGap(float value);
  float columnGap() const { return _columnGap; }
  void columnGap(float value);
  // Members in the parent's child order.
  std::vector<GObject*> members() const;
  // Recomputes the box (and the layout).
  void EnsureBoundsCorrect();

  bool HitTestLocal(Vector2 local) const override {
    (void)local;
    return false;
  }

 protected:
  GObject* HitTestTree(Vector2 local) override {
    (void)local;
    return nullptr;
  }
  void HandleVisibleChanged() override;

 private:
  void MemberChanged();
  std::vector<GObject*> _members;
  GroupLayoutType _layout = GroupLayoutType::None;
  float _lineGap = 0;
  float _columnGap = 0;
  bool _updating = false;
  friend class GObject;
};

}  // namespace uitk
