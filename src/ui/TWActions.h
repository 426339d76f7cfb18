// The tween actions: move, scale, rotate, fade, shake, curves, path, counting numbers and
// texts, callbacks, delay, remove-self and sequences. "By" actions are their "To" action
// with a relative end value.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "platform/tweening/PathOptions.h"
#include "ui/TWAction.h"

namespace Master {

enum class NumberMode { Normal = 0, KMBT = 1, Currency = 2, Thousand = 3, ThousandAtom = 4 };

// Axis identifiers of the axis moves (the library's axis constraint values).
inline constexpr int kAxisX = 2;
inline constexpr int kAxisY = 4;
inline constexpr int kAxisZ = 8;

class TWMoveTo : public TWAction {
 public:
  TWMoveTo(float duration, float x, float y);
  TWMoveTo(float duration, float x, float y, float z);
  tweening::Tween ApplyTween(uitk::GObject* target) override;
  tweening::Tween ApplyTween(ITweenBody* target) override;
  tweening::Tween ApplyTween(engine::Transform* target) override;

  base::Vector3 _position;
  bool _isMoveZ = false;

 protected:
  virtual bool relative() const { return false; }
};

class TWMoveBy : public TWMoveTo {
 public:
  using TWMoveTo::TWMoveTo;

 protected:
  bool relative() const override { return true; }
};

class TWMoveAxisTo : public TWAction {
 public:
  TWMoveAxisTo(float duration, float value, int axis);
  tweening::Tween ApplyTween(uitk::GObject* target) override;
  tweening::Tween ApplyTween(ITweenBody* target) override;
  tweening::Tween ApplyTween(engine::Transform* target) override;

  float _value = 0;
  int _axis = kAxisX;

 protected:
  virtual bool relative() const { return false; }
  base::Vector3 EndVector() const;
};

class TWMoveAxisBy : public TWMoveAxisTo {
 public:
  using TWMoveAxisTo::TWMoveAxisTo;

 protected:
  bool relative() const override { return true; }
};

class TWScaleTo : public TWAction {
 public:
  TWScaleTo(float duration, base::Vector3 scale, bool scaleZ);
  tweening::Tween ApplyTween(uitk::GObject* target) override;
  tweening::Tween ApplyTween(engine::Transform* target) override;

  base::Vector3 _scale;
  bool isScaleZ = false;

 protected:
  virtual bool relative() const { return false; }
};

class TWScaleBy : public TWScaleTo {
 public:
  using TWScaleTo::TWScaleTo;

 protected:
  bool relative() const override { return true; }
};

class TWRotateTo : public TWAction {
 public:
  TWRotateTo(float duration, float rotation);
  tweening::Tween ApplyTween(uitk::GObject* target) override;
  // None: a transform turns through the X, Y and Z forms.
  tweening::Tween ApplyTween(engine::Transform* target) override;

  float _rotation = 0;

 protected:
  virtual bool relative() const { return false; }
  // The Euler axis (0 x, 1 y, 2 z) of a transform, for the X/Y/Z forms.
  tweening::Tween RotateTransformAxis(engine::Transform* target, int axis);
};

class TWRotateBy : public TWRotateTo {
 public:
  using TWRotateTo::TWRotateTo;

 protected:
  bool relative() const override { return true; }
};

// One Euler angle of a transform; a toolkit object turns as with TWRotateTo.
template <int Axis, bool Relative>
class TWRotateAxis : public TWRotateTo {
 public:
  using TWRotateTo::TWRotateTo;
  tweening::Tween ApplyTween(uitk::GObject* target) override { return TWRotateTo::ApplyTween(target); }
  tweening::Tween ApplyTween(engine::Transform* target) override { return RotateTransformAxis(target, Axis); }

 protected:
  bool relative() const override { return Relative; }
};
using TWRotateXTo = TWRotateAxis<0, false>;
using TWRotateYTo = TWRotateAxis<1, false>;
using TWRotateZTo = TWRotateAxis<2, false>;
using TWRotateXBy = TWRotateAxis<0, true>;
using TWRotateYBy = TWRotateAxis<1, true>;
using TWRotateZBy = TWRotateAxis<2, true>;

class TWAlphaTo : public TWAction {
 public:
  TWAlphaTo(float duration, float alpha);
  tweening::Tween ApplyTween(uitk::GObject* target) override;
  // A tween that changes nothing.
  tweening::Tween ApplyTween(engine::Transform* target) override;

  float _alpha = 1;
};

class TWShake : public TWAction {
 public:
  explicit TWShake(float duration, float strength = 3);
  tweening::Tween ApplyTween(uitk::GObject* target) override;
  tweening::Tween ApplyTween(engine::Transform* target) override;

  float _strength = 3;
  int _vibrato = 10;
  float _randomness = 90;
};

// A cubic curve in x and y from start to end.
class TWBezierFromTo : public TWAction {
 public:
  TWBezierFromTo(float duration, float fromX, float fromY, float toX, float toY, float length1, float height1,
                 float length2, float height2, int dir);
  tweening::Tween ApplyTween(uitk::GObject* target) override;
  // None.
  tweening::Tween ApplyTween(engine::Transform* target) override;

  // The four points: start, control 1, control 2, end.
  std::array<std::array<double, 2>, 4> _p{};
};

// A cubic curve in x, y and z from start to end.
class TWBezierFromToXZY : public TWAction {
 public:
  TWBezierFromToXZY(float duration, base::Vector3 from, base::Vector3 to, float length1, float height1, float length2,
                    float height2, int dir);
  // None.
  tweening::Tween ApplyTween(uitk::GObject* target) override;
  tweening::Tween ApplyTween(engine::Transform* target) override;

  std::array<std::array<double, 3>, 4> _p{};
};

class TWPath : public TWAction {
 public:
  TWPath(float duration, std::vector<base::Vector3> path, tweening::PathType pathType, tweening::PathMode pathMode,
         int resolution, std::optional<base::Color> gizmoColor);
  tweening::Tween ApplyTween(uitk::GObject* target) override;
  tweening::Tween ApplyTween(engine::Transform* target) override;

  std::vector<base::Vector3> _path;
  tweening::PathType _pathType = tweening::PathType::Linear;
  tweening::PathMode _pathMode = tweening::PathMode::Full3D;
  int _resolution = 10;
  std::optional<base::Color> _gizmoColor;

 private:
  tweening::PathOptions Options() const;
};

class TWNumberFromTo : public TWAction {
 public:
  TWNumberFromTo(float duration, float fromV, float toV, std::function<void(float)> stepCallback);
  tweening::Tween ApplyTween(uitk::GObject* target) override;
  tweening::Tween ApplyTween(engine::Transform* target) override;

  float _fromV = 0;
  float _toV = 0;
  std::function<void(float)> _stepCallback;

 private:
  tweening::Tween Count(const void* target);
};

class TWTextIntFromTo : public TWAction {
 public:
  TWTextIntFromTo(float duration, int64_t fromV, int64_t toV, NumberMode numberMode, std::string prefix,
                  std::string suffix);
  tweening::Tween ApplyTween(uitk::GObject* target) override;
  // None.
  tweening::Tween ApplyTween(engine::Transform* target) override;

  // The text shown for `value`: formatted by the mode, with prefix and suffix when not empty.
  std::string Format(int64_t value) const;

  int64_t _fromV = 0;
  int64_t _toV = 0;
  std::string _prefix;
  std::string _suffix;
  NumberMode _numberMode = NumberMode::Normal;
};

class TWTextTemplateValueFromTo : public TWAction {
 public:
  TWTextTemplateValueFromTo(float duration, int64_t fromV, int64_t toV, std::string key);
  tweening::Tween ApplyTween(uitk::GObject* target) override;
  // None.
  tweening::Tween ApplyTween(engine::Transform* target) override;

  int64_t _fromV = 0;
  int64_t _toV = 0;
  std::string _key;
};

class TWCallback : public TWAction {
 public:
  TWCallback(float duration, std::function<void()> callback);
  tweening::Tween ApplyTween(uitk::GObject* target) override;
  tweening::Tween ApplyTween(ITweenBody* target) override;
  tweening::Tween ApplyTween(engine::Transform* target) override;

  std::function<void()> _callback;

 private:
  tweening::Tween Run(const void* target) const;
};

// Acts only inside a sequence: an interval of `_duration` (when above 0), then the callback.
class TWSeqCallback : public TWAction {
 public:
  TWSeqCallback(float duration, std::function<void()> callback);
  tweening::Tween ApplyTween(uitk::GObject*) override { return {}; }
  tweening::Tween ApplyTween(ITweenBody*) override { return {}; }
  tweening::Tween ApplyTween(engine::Transform*) override { return {}; }
  void ApplySequence(tweening::Sequence& seq, tweening::Tween tween) override;

  std::function<void()> _callback;
};

class TWDelay : public TWAction {
 public:
  explicit TWDelay(float duration);
  tweening::Tween ApplyTween(uitk::GObject* target) override;
  tweening::Tween ApplyTween(engine::Transform* target) override;
  void ApplySequence(tweening::Sequence& seq, tweening::Tween tween) override;

 private:
  tweening::Tween Wait() const;
};

// After `_duration`, disposes the toolkit object or destroys the scene object.
class TWRemoveSelf : public TWAction {
 public:
  explicit TWRemoveSelf(float duration);
  tweening::Tween ApplyTween(uitk::GObject* target) override;
  tweening::Tween ApplyTween(ITweenBody* target) override;
  tweening::Tween ApplyTween(engine::Transform* target) override;
};

class TWSequence : public TWAction {
 public:
  explicit TWSequence(std::vector<TWActionPtr> actionList);
  tweening::Tween ApplyTween(uitk::GObject* target) override;
  tweening::Tween ApplyTween(engine::Transform* target) override;

  std::vector<TWActionPtr> _actionList;

 private:
  template <class Target>
  tweening::Tween Build(Target* target);
};

}  // namespace Master
