// Moves, scales, turns, fades and shakes.
#include <memory>

#include "platform/tweening/AxisConstraint.h"
#include "platform/tweening/ShakeOptions.h"
#include "ui/TWActions.h"
#include "ui/tw.h"

namespace Master {
namespace {

using base::Vector2;
using base::Vector3;

Vector3 UiPosition(const UiRef& ref) {
  auto object = ref.lock();
  return object ? Vector3{object->x(), object->y(), object->z()} : Vector3{};
}

// Writes x and y, and z only when the action moves z.
void SetUiPosition(const UiRef& ref, Vector3 v, bool moveZ) {
  auto object = ref.lock();
  if (!object) return;
  object->SetXY(v.x, v.y);
  if (moveZ) object->z(v.z);
}

Vector3 LocalPosition(const TransformRef& ref) {
  auto* transform = ref.get();
  return transform ? transform->localPosition() : Vector3{};
}

void SetLocalPosition(const TransformRef& ref, Vector3 v, bool moveZ) {
  auto* transform = ref.get();
  if (!transform) return;
  if (!moveZ) v.z = transform->localPosition().z;
  transform->localPosition(v);
}

Vector3 BodyPosition(ITweenBody* body) { return body && body->exists() ? body->position() : Vector3{}; }

void MoveBody(ITweenBody* body, Vector3 v, bool moveZ) {
  if (!body || !body->exists()) return;
  if (!moveZ) v.z = body->position().z;
  body->MovePosition(v);
}

tweening::AxisConstraint Axis(int axis) { return static_cast<tweening::AxisConstraint>(axis); }

}  // namespace

// ---- move ---------------------------------------------------------------

TWMoveTo::TWMoveTo(float duration, float x, float y) : _position{x, y, 0}, _isMoveZ(false) { _duration = duration; }
TWMoveTo::TWMoveTo(float duration, float x, float y, float z) : _position{x, y, z}, _isMoveZ(true) {
  _duration = duration;
}

tweening::Tween TWMoveTo::ApplyTween(uitk::GObject* target) {
  UiRef ref(target);
  const bool moveZ = _isMoveZ;
  auto tween = tw::Manager().ToVec3([ref] { return UiPosition(ref); },
                                    [ref, moveZ](Vector3 v) { SetUiPosition(ref, v, moveZ); }, _position, _duration);
  return Configure(tween.SetRelative(relative()), target);
}

tweening::Tween TWMoveTo::ApplyTween(engine::Transform* target) {
  TransformRef ref(target);
  const bool moveZ = _isMoveZ;
  auto tween = tw::Manager().ToVec3([ref] { return LocalPosition(ref); },
                                    [ref, moveZ](Vector3 v) { SetLocalPosition(ref, v, moveZ); }, _position, _duration);
  return Configure(tween.SetRelative(relative()), target);
}

tweening::Tween TWMoveTo::ApplyTween(ITweenBody* target) {
  const bool moveZ = _isMoveZ;
  auto tween = tw::Manager().ToVec3([target] { return BodyPosition(target); },
                                    [target, moveZ](Vector3 v) { MoveBody(target, v, moveZ); }, _position, _duration);
  return Configure(tween.SetRelative(relative()), target);
}

// ---- axis move ------------------------------------------------------------

TWMoveAxisTo::TWMoveAxisTo(float duration, float value, int axis) : _value(value), _axis(axis) { _duration = duration; }

Vector3 TWMoveAxisTo::EndVector() const {
  return {_axis == kAxisX ? _value : 0, _axis == kAxisY ? _value : 0, _axis == kAxisZ ? _value : 0};
}

tweening::Tween TWMoveAxisTo::ApplyTween(uitk::GObject* target) {
  UiRef ref(target);
  const bool moveZ = _axis == kAxisZ;
  auto tween =
      tw::Manager().ToVec3([ref] { return UiPosition(ref); }, [ref, moveZ](Vector3 v) { SetUiPosition(ref, v, moveZ); },
                           EndVector(), _duration, Axis(_axis));
  return Configure(tween.SetRelative(relative()), target);
}

tweening::Tween TWMoveAxisTo::ApplyTween(engine::Transform* target) {
  TransformRef ref(target);
  auto tween =
      tw::Manager().ToVec3([ref] { return LocalPosition(ref); }, [ref](Vector3 v) { SetLocalPosition(ref, v, true); },
                           EndVector(), _duration, Axis(_axis));
  return Configure(tween.SetRelative(relative()), target);
}

tweening::Tween TWMoveAxisTo::ApplyTween(ITweenBody* target) {
  auto tween =
      tw::Manager().ToVec3([target] { return BodyPosition(target); },
                           [target](Vector3 v) { MoveBody(target, v, true); }, EndVector(), _duration, Axis(_axis));
  return Configure(tween.SetRelative(relative()), target);
}

// ---- scale ----------------------------------------------------------------

TWScaleTo::TWScaleTo(float duration, Vector3 scale, bool scaleZ) : _scale(scale), isScaleZ(scaleZ) {
  _duration = duration;
}

tweening::Tween TWScaleTo::ApplyTween(uitk::GObject* target) {
  UiRef ref(target);
  auto tween = tw::Manager().ToVec2(
      [ref] {
        auto object = ref.lock();
        return object ? object->scale() : Vector2{};
      },
      [ref](Vector2 v) {
        if (auto object = ref.lock()) object->SetScale(v.x, v.y);
      },
      Vector2{_scale.x, _scale.y}, _duration);
  return Configure(tween.SetRelative(relative()), target);
}

tweening::Tween TWScaleTo::ApplyTween(engine::Transform* target) {
  TransformRef ref(target);
  const bool scaleZ = isScaleZ;
  auto tween = tw::Manager().ToVec3(
      [ref] {
        auto* transform = ref.get();
        return transform ? transform->localScale() : Vector3{};
      },
      [ref, scaleZ](Vector3 v) {
        auto* transform = ref.get();
        if (!transform) return;
        if (!scaleZ) v.z = transform->localScale().z;
        transform->localScale(v);
      },
      _scale, _duration);
  return Configure(tween.SetRelative(relative()), target);
}

// ---- rotate ---------------------------------------------------------------

TWRotateTo::TWRotateTo(float duration, float rotation) : _rotation(rotation) { _duration = duration; }

tweening::Tween TWRotateTo::ApplyTween(uitk::GObject* target) {
  UiRef ref(target);
  auto tween = tw::Manager().ToFloat(
      [ref] {
        auto object = ref.lock();
        return object ? object->rotation() : 0.0f;
      },
      [ref](float v) {
        if (auto object = ref.lock()) object->rotation(v);
      },
      _rotation, _duration);
  return Configure(tween.SetRelative(relative()), target);
}

tweening::Tween TWRotateTo::ApplyTween(engine::Transform* /*target*/) { return {}; }

tweening::Tween TWRotateTo::RotateTransformAxis(engine::Transform* target, int axis) {
  TransformRef ref(target);
  auto tween = tw::Manager().ToFloat(
      [ref, axis] {
        auto* transform = ref.get();
        if (!transform) return 0.0f;
        const Vector3 e = transform->localEulerAngles();
        return axis == 0 ? e.x : axis == 1 ? e.y : e.z;
      },
      [ref, axis](float v) {
        auto* transform = ref.get();
        if (!transform) return;
        Vector3 e = transform->localEulerAngles();
        (axis == 0 ? e.x : axis == 1 ? e.y : e.z) = v;
        transform->localEulerAngles(e);
      },
      _rotation, _duration);
  return Configure(tween.SetRelative(relative()), target);
}

// ---- alpha ----------------------------------------------------------------

TWAlphaTo::TWAlphaTo(float duration, float alpha) : _alpha(alpha) { _duration = duration; }

tweening::Tween TWAlphaTo::ApplyTween(uitk::GObject* target) {
  UiRef ref(target);
  auto tween = tw::Manager().ToFloat(
      [ref] {
        auto object = ref.lock();
        return object ? object->alpha() : 0.0f;
      },
      [ref](float v) {
        if (auto object = ref.lock()) object->alpha(v);
      },
      _alpha, _duration);
  return Configure(tween, target);
}

tweening::Tween TWAlphaTo::ApplyTween(engine::Transform* target) { return Configure(Blank(), target); }

// ---- shake ----------------------------------------------------------------

TWShake::TWShake(float duration, float strength) : _strength(strength) { _duration = duration; }

namespace {
tweening::ShakeOptions ShakeWith(float strength, int vibrato, float randomness, bool ignoreZ) {
  tweening::ShakeOptions options;
  options.strength = {strength, strength, strength};
  options.vibrato = vibrato;
  options.randomness = randomness;
  options.ignoreZ = ignoreZ;
  options.fadeOut = true;
  options.mode = tweening::ShakeRandomness::Full;
  return options;
}
}  // namespace

tweening::Tween TWShake::ApplyTween(uitk::GObject* target) {
  UiRef ref(target);
  auto tween =
      tw::Manager().Shake([ref] { return UiPosition(ref); }, [ref](Vector3 v) { SetUiPosition(ref, v, false); },
                          _duration, ShakeWith(_strength, _vibrato, _randomness, true));
  return Configure(tween, target);
}

tweening::Tween TWShake::ApplyTween(engine::Transform* target) {
  TransformRef ref(target);
  auto tween =
      tw::Manager().Shake([ref] { return LocalPosition(ref); }, [ref](Vector3 v) { SetLocalPosition(ref, v, true); },
                          _duration, ShakeWith(_strength, _vibrato, _randomness, false));
  return Configure(tween, target);
}

}  // namespace Master
