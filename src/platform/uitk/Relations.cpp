/*
 * Moves and resizes an owner so that it keeps its place relative to other objects. Add stores an
 * item and enters the owner among the target's dependants; a changed target calls OnTargetChanged
 * with its deltas, and Apply turns each matching item into new edges or sizes. The owner stays
 * registered as long as an item names the target. Targets are raw pointers and must be alive when
 * they are unregistered.
 */
#include "platform/uitk/Relations.h"

#include <algorithm>

#include "platform/uitk/GComponent.h"
#include "platform/uitk/GObject.h"

namespace uitk {

Relations::~Relations() { ClearAll(); }

// Null, the owner itself and a repeated target and type are ignored; a repeat does not change the
// stored percent setting.
void Relations::Add(GObject* target, RelationType type, bool usePercent) {
  if (target == nullptr || target == _owner) return;
  for (const Item& item : _items) {
    if (item.target == target && item.type == type) return;
  }
  // Asked before the push, when Contains still tells whether this is the target's first item, so
  // the owner registers once.
  if (!Contains(target)) target->AddDependant(_owner);
  _items.push_back({target, type, usePercent, target->x(), target->y(), target->width(), target->height()});
}

void Relations::Remove(GObject* target, RelationType type) {
  std::erase_if(_items, [&](const Item& item) { return item.target == target && item.type == type; });
  // Another type may still tie the owner to this target, so it unregisters only when no item is
  // left.
  if (!Contains(target) && target != nullptr) target->RemoveDependant(_owner);
}

void Relations::RemoveTarget(GObject* target) {
  if (!Contains(target)) return;
  std::erase_if(_items, [&](const Item& item) { return item.target == target; });
  target->RemoveDependant(_owner);
}

void Relations::ClearAll() {
  for (const Item& item : _items) {
    if (item.target != nullptr) item.target->RemoveDependant(_owner);
  }
  _items.clear();
}

bool Relations::Contains(GObject* target) const {
  return std::any_of(_items.begin(), _items.end(), [&](const Item& item) { return item.target == target; });
}

void Relations::OnTargetChanged(GObject* target, float dx, float dy, float dw, float dh) {
  for (Item& item : _items) {
    if (item.target == target) Apply(item, dx, dy, dw, dh);
  }
}

void Relations::Apply(Item& item, float dx, float dy, float dw, float dh) {
  GObject* owner = _owner;
  // A parent target moves its children by moving itself: only its size matters. A sibling
  // target's moves are followed.
  const bool targetIsParent = owner->parent() == item.target;
  if (targetIsParent) dx = dy = 0;
  // Read before the snapshot is renewed, because the percent formulas need the size before this
  // change.
  const float oldW = item.targetWidth;
  const float oldH = item.targetHeight;
  item.targetX = item.target->x();
  item.targetY = item.target->y();
  item.targetWidth = item.target->width();
  item.targetHeight = item.target->height();

  float x = owner->x();
  float y = owner->y();
  float w = owner->width();
  float h = owner->height();
  // The owner's left edge in its parent's space, whatever the anchor.
  const float ax = owner->pivotAsAnchor() ? owner->pivotX() * owner->width() : 0;
  const float ay = owner->pivotAsAnchor() ? owner->pivotY() * owner->height() : 0;
  float left = x - ax;
  float top = y - ay;
  // targetX already holds the new position, so taking off dx gives the old one; children measure
  // from their parent's origin, hence 0.
  const float tx0 = targetIsParent ? 0 : item.targetX - dx;  // target's old position
  const float ty0 = targetIsParent ? 0 : item.targetY - dy;

  auto percentX = [&](float delta, float edgeOld) {
    // Keep the point's share of the target's width.
    if (!item.percent || oldW == 0) return delta;
    // An edge at 50 in a parent growing from 200 to 300 has rel 0.25 and moves by 0.25 * 300 - 50
    // = 25, to 75. The passed delta is not used here, so the type's target side makes no
    // difference.
    const float rel = (edgeOld - tx0) / oldW;
    return dx + rel * (oldW + dw) - (edgeOld - tx0);
  };
  auto percentY = [&](float delta, float edgeOld) {
    if (!item.percent || oldH == 0) return delta;
    const float rel = (edgeOld - ty0) / oldH;
    return dy + rel * (oldH + dh) - (edgeOld - ty0);
  };

  // Without percent, a parent growing by 100 moves a Left_Left owner by 0, a Center_Center one by
  // 50 and a Right_Right one by 100.
  switch (item.type) {
    case RelationType::Left_Left: left += percentX(dx, left); break;
    case RelationType::Left_Center: left += percentX(dx + dw / 2, left); break;
    case RelationType::Left_Right: left += percentX(dx + dw, left); break;
    case RelationType::Center_Center: left += percentX(dx + dw / 2, left + w / 2); break;
    case RelationType::Right_Left: left += percentX(dx, left + w); break;
    case RelationType::Right_Center: left += percentX(dx + dw / 2, left + w); break;
    case RelationType::Right_Right: left += percentX(dx + dw, left + w); break;
    case RelationType::Top_Top: top += percentY(dy, top); break;
    case RelationType::Top_Middle: top += percentY(dy + dh / 2, top); break;
    case RelationType::Top_Bottom: top += percentY(dy + dh, top); break;
    case RelationType::Middle_Middle: top += percentY(dy + dh / 2, top + h / 2); break;
    case RelationType::Bottom_Top: top += percentY(dy, top + h); break;
    case RelationType::Bottom_Middle: top += percentY(dy + dh / 2, top + h); break;
    case RelationType::Bottom_Bottom: top += percentY(dy + dh, top + h); break;
    case RelationType::Width: w = (item.percent && oldW != 0) ? w * (oldW + dw) / oldW : w + dw; break;
    case RelationType::Height: h = (item.percent && oldH != 0) ? h * (oldH + dh) / oldH : h + dh; break;
    case RelationType::Size:
      w = (item.percent && oldW != 0) ? w * (oldW + dw) / oldW : w + dw;
      h = (item.percent && oldH != 0) ? h * (oldH + dh) / oldH : h + dh;
      break;
    case RelationType::LeftExt_Left: {
      // What the left edge moves comes off the width, so the right edge stays: left 20 and width
      // 100 with d 10 become 30 and 90, still ending at 120.
      const float d = percentX(dx, left);
      left += d;
      w -= d;
      break;
    }
    case RelationType::LeftExt_Right: {
      const float d = percentX(dx + dw, left);
      left += d;
      w -= d;
      break;
    }
    case RelationType::RightExt_Left: w += percentX(dx, left + w); break;
    case RelationType::RightExt_Right: w += percentX(dx + dw, left + w); break;
    case RelationType::TopExt_Top: {
      const float d = percentY(dy, top);
      top += d;
      h -= d;
      break;
    }
    case RelationType::TopExt_Bottom: {
      const float d = percentY(dy + dh, top);
      top += d;
      h -= d;
      break;
    }
    case RelationType::BottomExt_Top: h += percentY(dy, top + h); break;
    case RelationType::BottomExt_Bottom: h += percentY(dy + dh, top + h); break;
  }
  if (w != owner->width() || h != owner->height()) {
    // Resizing moves an anchored object's left edge; keep the edge the relation decided.
    owner->SetSize(std::max(0.0f, w), std::max(0.0f, h), true);
  }
  // Worked out again from the new width: anchored at pivot 0.5 with left 10, a width grown from
  // 100 to 200 gives x = 10 + 100 = 110.
  const float nax = owner->pivotAsAnchor() ? owner->pivotX() * owner->width() : 0;
  const float nay = owner->pivotAsAnchor() ? owner->pivotY() * owner->height() : 0;
  owner->SetXY(left + nax, top + nay);
}

}  // namespace uitk
