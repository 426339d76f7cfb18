/*
 * Turns touches into values of the progress bar it extends. Touch begin starts a drag, moves
 * update the value while it lasts, and both go through SetValueFromGlobal, which stores the value
 * before it raises Changed.
 */
#include "platform/uitk/GSlider.h"

#include <algorithm>
#include <cmath>

#include "platform/uitk/PackageItem.h"

namespace uitk {

GSlider::GSlider() {
  onTouchBegin().Add(
      [this](EventContext& c) {
        _dragging = true;
        if (_changeOnClick) SetValueFromGlobal(c.inputEvent.position, true);
      },
      this);
  onTouchMove().Add(
      [this](EventContext& c) {
        if (_dragging) SetValueFromGlobal(c.inputEvent.position, true);
      },
      this);
  onTouchEnd().Add([this] { _dragging = false; }, this);
}

void GSlider::SetValueFromGlobal(Vector2 global, bool notify) {
  const Vector2 local = GlobalToLocal(global);
  const GObject* bar = GetChild("bar");
  const float start = bar != nullptr ? bar->x() : 0;
  // Takes the right margin to equal the left one. With the bar at x 10 in a width of 220 the span
  // is 200, so a touch at 60 gives 0.25. The minimum of 1 prevents a division by zero.
  const float span = std::max(1.0f, bar != nullptr ? width() - start * 2 : width());
  const double ratio = std::clamp(static_cast<double>((local.x - start) / span), 0.0, 1.0);
  double v = min() + ratio * (max() - min());
  if (_wholeNumbers) v = std::round(v);
  // Moves that round to the same value stop here, so they raise no Changed.
  if (v == value()) return;
  value(v);
  if (notify) {
    if (EventListener* l = FindListener(EventType::Changed)) l->Call();
  }
}

void GSlider::ConstructFromResource(const PackageItem* item) {
  GProgressBar::ConstructFromResource(item);
  if (item == nullptr) return;
  const auto block = item->description.find("slider");
  if (block != item->description.end() && block->is_object()) {
    _wholeNumbers = block->value("wholeNumbers", false);
    _changeOnClick = block->value("changeOnClick", true);
  }
}

}  // namespace uitk
