// A bar whose child "bar" is sized by value within [min, max] and whose "title" shows it.
#pragma once

#include "platform/uitk/GComponent.h"

namespace uitk {

class GProgressBar : public GComponent {
 public:
  ObjectType type() const override { return ObjectType::ProgressBar; }

  double min() const { return _min; }
  void min(double value);
  double max() const { return _max; }
  void max(double value);
  double value() const { return _value; }
  void value(double v);
  ProgressTitleType titleType() const { return _titleType; }
  void titleType(ProgressTitleType value);
  bool reverse() const { return _reverse; }
  void reverse(bool value);
  // value / (max - min), 0..1.
  float percent() const;
  // Tweens value on the toolkit's clock.
  GTweener* TweenValue(double end, float duration);
  void Update(double newValue);

  void ConstructFromResource(const PackageItem* item) override;

 protected:
  void HandleSizeChanged() override;

 private:
  void Refresh();
  double _min = 0;
  double _max = 100;
  double _value = 0;
  ProgressTitleType _titleType = ProgressTitleType::Percent;
  bool _reverse = false;
  float _barMaxWidth = -1;  // the bar's margin to the full width; -1 until built
  float _barStartX = 0;
};

}  // namespace uitk
