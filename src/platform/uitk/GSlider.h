// A progress bar the player drags: its child "grip" follows the value; touching the bar sets
// it; Changed is raised on every change made by touch.
#pragma once

#include "platform/uitk/GProgressBar.h"

namespace uitk {

class GSlider : public GProgressBar {
 public:
  GSlider();
  ObjectType type() const override { return ObjectType::Slider; }

  bool wholeNumbers() const { return _wholeNumbers; }
  void wholeNumbers(bool value) { _wholeNumbers = value; }
  bool changeOnClick() const { return _changeOnClick; }
  void changeOnClick(bool value) { _changeOnClick = value; }
  // Sets the value from a screen point on the bar.
  void SetValueFromGlobal(Vector2 global, bool notify);

  void ConstructFromResource(const PackageItem* item) override;

 private:
  bool _wholeNumbers = false;
  bool _changeOnClick = true;
  bool _dragging = false;
};

}  // namespace uitk
