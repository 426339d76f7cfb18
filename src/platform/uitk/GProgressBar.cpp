/*
 * Turns a number within a range into the geometry and text of child objects found by name. Setters
 * store a field and call Refresh, which lays everything out again from the stored fields, so no
 * child holds state of its own. ConstructFromResource has to measure the bar before it calls
 * Refresh, because later layouts start from that margin.
 */
#include "platform/uitk/GProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/uitk/GTween.h"
#include "platform/uitk/PackageItem.h"

namespace uitk {

void GProgressBar::min(double value) {
  _min = value;
  Refresh();
}

void GProgressBar::max(double value) {
  _max = value;
  Refresh();
}

// Ends a running progress tween first, so that a later step of it cannot overwrite v. Update
// stores a value without ending the tween.
void GProgressBar::value(double v) {
  GTween::Kill(this, TweenPropType::Progress, false);
  _value = v;
  Refresh();
}

void GProgressBar::Update(double newValue) {
  _value = newValue;
  Refresh();
}

void GProgressBar::titleType(ProgressTitleType value) {
  _titleType = value;
  Refresh();
}

void GProgressBar::reverse(bool value) {
  _reverse = value;
  Refresh();
}

// An empty or inverted range gives 0, which also avoids a division by zero. With min 50, max 150
// and value 75 the result is 0.25. A value of 200 gives 1, though _value itself stays 200 and
// titles show it unclamped.
float GProgressBar::percent() const {
  if (_max <= _min) return 0;
  return static_cast<float>(std::clamp((_value - _min) / (_max - _min), 0.0, 1.0));
}

GTweener* GProgressBar::TweenValue(double end, float duration) {
  GTween::Kill(this, TweenPropType::Progress, false);
  return &GTween::ToDouble(_value, end, duration)->SetTarget(this, TweenPropType::Progress);
}

void GProgressBar::Refresh() {
  const float p = percent();
  // The bar keeps the margin it had to the component's width when it was built.
  const float maxWidth = std::max(0.0f, width() - _barMaxWidth);
  // A size change before the bar has been measured must not touch it, hence the sign check.
  // Example: a 180 wide bar in a 200 wide component has a margin of 20, so at width 300 and 25% it
  // becomes 280 * 0.25 = 70 wide. Reversed, it also moves right by 210, which keeps its right edge
  // fixed.
  if (GObject* bar = _barMaxWidth >= 0 ? GetChild("bar") : nullptr) {
    bar->width(maxWidth * p);
    if (_reverse) bar->x(_barStartX + maxWidth * (1 - p));
  }
  if (GObject* grip = GetChild("grip")) grip->x(_barStartX + maxWidth * p - grip->width() / 2);
  if (GObject* title = GetChild("title")) {
    auto whole = [](double v) { return std::to_string(static_cast<long long>(std::llround(v))); };
    switch (_titleType) {
      case ProgressTitleType::Percent: title->text(whole(p * 100.0) + "%"); break;
      case ProgressTitleType::ValueAndMax: title->text(whole(_value) + "/" + whole(_max)); break;
      case ProgressTitleType::Value: title->text(whole(_value)); break;
      case ProgressTitleType::Max: title->text(whole(_max)); break;
    }
  }
  MarkChanged();
}

void GProgressBar::HandleSizeChanged() {
  GComponent::HandleSizeChanged();
  Refresh();
}

void GProgressBar::ConstructFromResource(const PackageItem* item) {
  GComponent::ConstructFromResource(item);
  if (GObject* bar = GetChild("bar")) {
    _barMaxWidth = width() - bar->width();
    _barStartX = bar->x();
  }
  if (item != nullptr) {
    auto block = item->description.find("progressBar");
    if (block == item->description.end()) block = item->description.find("slider");
    if (block != item->description.end() && block->is_object()) {
      _min = block->value("min", 0.0);
      _max = block->value("max", 100.0);
      _value = block->value("value", 0.0);
      _reverse = block->value("reverse", false);
      const std::string t = block->value("titleType", "percent");
      _titleType = t == "valueAndMax" ? ProgressTitleType::ValueAndMax
                   : t == "value"     ? ProgressTitleType::Value
                   : t == "max"       ? ProgressTitleType::Max
                                      : ProgressTitleType::Percent;
    }
  }
  Refresh();
}

}  // namespace uitk
