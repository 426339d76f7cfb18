/*
 * Keeps a group's box equal to the bounds of its visible members and places them in a row or
 * column when a layout is set. Layout, gap and member changes all lead to EnsureBoundsCorrect,
 * where _updating drops calls that arrive while members are being moved.
 */
#include "platform/uitk/GGroup.h"

#include <algorithm>

#include "platform/uitk/GComponent.h"

namespace uitk {

GGroup::GGroup() { touchable(false); }

GGroup::~GGroup() {
  // Members point back with a plain pointer, which must not outlive the group.
  for (GObject* m : _members) m->_group = nullptr;
}

void GGroup::layout(GroupLayoutType value) {
  _layout = value;
  EnsureBoundsCorrect();
}

void GGroup::lineGap(float value) {
  _lineGap = value;
  EnsureBoundsCorrect();
}

void GGroup::columnGap(float value) {
  _columnGap = value;
  EnsureBoundsCorrect();
}

std::vector<GObject*> GGroup::members() const {
  std::vector<GObject*> out;
  if (parent() == nullptr) return _members;
  for (const GObjectPtr& child : parent()->children()) {
    if (child->group() == this) out.push_back(child.get());
  }
  return out;
}

void GGroup::MemberChanged() {
  if (!_updating) EnsureBoundsCorrect();
}

void GGroup::EnsureBoundsCorrect() {
  if (_updating) return;
  _updating = true;
  const std::vector<GObject*> list = members();
  if (_layout != GroupLayoutType::None) {
    // Starts at the group's own position: with x 10, widths 20 and 30 and a gap of 5, members land
    // at 10 and 35. Hidden members take neither space nor gap.
    float cursor = _layout == GroupLayoutType::Horizontal ? x() : y();
    for (GObject* m : list) {
      if (!m->visible()) continue;
      if (_layout == GroupLayoutType::Horizontal) {
        m->x(cursor);
        cursor += m->actualWidth() + _columnGap;
      } else {
        m->y(cursor);
        cursor += m->actualHeight() + _lineGap;
      }
    }
  }
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (GObject* m : list) {
    if (!m->visible()) continue;
    // With the pivot as anchor, x is the pivot's position: x 50, width 20 and pivot 0.5 give a
    // left edge of 40.
    const float left = m->x() - (m->pivotAsAnchor() ? m->pivotX() * m->actualWidth() : 0);
    const float top = m->y() - (m->pivotAsAnchor() ? m->pivotY() * m->actualHeight() : 0);
    if (!any) {
      x0 = left;
      y0 = top;
      x1 = left + m->actualWidth();
      y1 = top + m->actualHeight();
      any = true;
      continue;
    }
    x0 = std::min(x0, left);
    y0 = std::min(y0, top);
    x1 = std::max(x1, left + m->actualWidth());
    y1 = std::max(y1, top + m->actualHeight());
  }
  // With no visible member the box keeps its last position and size.
  if (any) {
    GObject::SetXY(x0, y0);
    SetSize(x1 - x0, y1 - y0);
  }
  _updating = false;
}

void GGroup::HandleVisibleChanged() {
  for (GObject* m : _members) m->MarkChanged();
}

}  // namespace uitk
