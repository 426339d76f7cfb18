// The framework's tween actions: factories that describe an animation, and the registries of
// live tweens per target, on the library's clock (RunTween) or on the manual clock that the
// player's frame step advances while the game runs (RunTweenX / UpdateTweenX).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/base/CursorList.h"
#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/tweening/Ease.h"
#include "platform/tweening/PathOptions.h"
#include "platform/tweening/Tween.h"
#include "platform/tweening/TweenManager.h"
#include "platform/uitk/EventListener.h"
#include "ui/TWActions.h"

namespace Master {

class tw {
 public:
  using Vector2 = base::Vector2;
  using Vector3 = base::Vector3;
  using Ease = tweening::Ease;
  template <class T>
  using Ptr = std::shared_ptr<T>;

  // The tween manager of the system state (capacity preset by the player's start-up).
  static tweening::TweenManager& Manager();

  // ---- factories -----------------------------------------------------------
  static Ptr<TWMoveTo> MoveTo(float duration, Vector2 position, Ease ease = Ease::Linear);
  static Ptr<TWMoveTo> MoveTo(float duration, float x, float y, Ease ease = Ease::Linear);
  static Ptr<TWMoveTo> MoveTo(float duration, float x, float y, float z, Ease ease = Ease::Linear);
  static Ptr<TWMoveBy> MoveBy(float duration, Vector2 position, Ease ease = Ease::Linear);
  static Ptr<TWMoveBy> MoveBy(float duration, float x, float y, Ease ease = Ease::Linear);
  static Ptr<TWMoveBy> MoveBy(float duration, float x, float y, float z, Ease ease = Ease::Linear);
  static Ptr<TWMoveAxisTo> MoveToX(float duration, float value, Ease ease = Ease::Linear);
  static Ptr<TWMoveAxisTo> MoveToY(float duration, float value, Ease ease = Ease::Linear);
  static Ptr<TWMoveAxisTo> MoveToZ(float duration, float value, Ease ease = Ease::Linear);
  static Ptr<TWMoveAxisBy> MoveByX(float duration, float value, Ease ease = Ease::Linear);
  static Ptr<TWMoveAxisBy> MoveByY(float duration, float value, Ease ease = Ease::Linear);
  static Ptr<TWMoveAxisBy> MoveByZ(float duration, float value, Ease ease = Ease::Linear);
  static Ptr<TWScaleTo> ScaleTo(float duration, float scale, Ease ease = Ease::Linear);
  static Ptr<TWScaleTo> ScaleTo(float duration, Vector2 scale, Ease ease = Ease::Linear);
  static Ptr<TWScaleTo> ScaleTo(float duration, float scaleX, float scaleY, Ease ease = Ease::Linear);
  static Ptr<TWScaleTo> ScaleTo(float duration, float scaleX, float scaleY, float scaleZ, Ease ease = Ease::Linear);
  static Ptr<TWScaleBy> ScaleBy(float duration, float scale, Ease ease = Ease::Linear);
  static Ptr<TWScaleBy> ScaleBy(float duration, Vector2 scale, Ease ease = Ease::Linear);
  static Ptr<TWScaleBy> ScaleBy(float duration, float scaleX, float scaleY, Ease ease = Ease::Linear);
  static Ptr<TWScaleBy> ScaleBy(float duration, float scaleX, float scaleY, float scaleZ, Ease ease = Ease::Linear);
  static Ptr<TWRotateTo> RotateTo(float duration, float rotation, Ease ease = Ease::Linear);
  static Ptr<TWRotateBy> RotateBy(float duration, float rotation, Ease ease = Ease::Linear);
  static Ptr<TWRotateXTo> RotateXTo(float duration, float rotation, Ease ease = Ease::Linear);
  static Ptr<TWRotateXBy> RotateXBy(float duration, float rotation, Ease ease = Ease::Linear);
  static Ptr<TWRotateYTo> RotateYTo(float duration, float rotation, Ease ease = Ease::Linear);
  static Ptr<TWRotateYBy> RotateYBy(float duration, float rotation, Ease ease = Ease::Linear);
  static Ptr<TWRotateZTo> RotateZTo(float duration, float rotation, Ease ease = Ease::Linear);
  static Ptr<TWRotateZBy> RotateZBy(float duration, float rotation, Ease ease = Ease::Linear);
  // The ease is not stored: alpha tweens are linear unless SetEase is used.
  static Ptr<TWAlphaTo> AlphaTo(float duration, float alpha, Ease ease = Ease::Linear);
  static Ptr<TWShake> Shake(float duration, float strength = 3, Ease ease = Ease::Linear);
  static Ptr<TWBezierFromTo> BezierFromTo(float duration, float fromX, float fromY, float toX, float toY, float length1,
                                          float height1, float length2, float height2, int dir);
  static Ptr<TWBezierFromToXZY> BezierFromTo(float duration, Vector3 fromPos, Vector3 toPos, float length1,
                                             float height1, float length2, float height2, int dir);
  static Ptr<TWPath> Path(float duration, std::vector<Vector3> path, Ease ease = Ease::Linear,
                          tweening::PathType pathType = tweening::PathType::Linear,
                          tweening::PathMode pathMode = tweening::PathMode::Full3D, int resolution = 10,
                          std::optional<base::Color> gizmoColor = std::nullopt);
  static Ptr<TWNumberFromTo> NumberFromTo(float duration, float fromValue, float toValue,
                                          std::function<void(float)> stepCallback, Ease ease = Ease::Linear);
  static Ptr<TWTextIntFromTo> TextIntFromTo(float duration, int64_t fromValue, int64_t toValue,
                                            NumberMode numberMode = NumberMode::Normal, std::string prefix = "",
                                            std::string suffix = "", Ease ease = Ease::Linear);
  static Ptr<TWTextTemplateValueFromTo> TextTemplateValueFromTo(float duration, int64_t fromValue, int64_t toValue,
                                                                std::string key, Ease ease = Ease::Linear);
  static Ptr<TWCallback> Callback(std::function<void()> callback);
  static Ptr<TWCallback> Callback(float duration, std::function<void()> callback);
  static Ptr<TWSeqCallback> SeqCallback(std::function<void()> callback);
  static Ptr<TWSeqCallback> SeqCallback(float duration, std::function<void()> callback);
  static Ptr<TWDelay> Delay(float duration);
  static Ptr<TWRemoveSelf> RemoveSelf(float duration);
  static Ptr<TWSequence> Sequence(std::vector<TWActionPtr> actions);

  // ---- running and stopping --------------------------------------------------
  // On the library's clock.
  static tweening::Tween RunTween(uitk::GObject* target, const TWActionPtr& action);
  static tweening::Tween RunTween(engine::Transform* target, const TWActionPtr& action);
  // On the manual clock.
  static tweening::Tween RunTweenX(uitk::GObject* target, const TWActionPtr& action);
  static tweening::Tween RunTweenX(engine::Transform* target, const TWActionPtr& action);
  static tweening::Tween RunTweenX(ITweenBody* target, const TWActionPtr& action);
  // Kills every tween of the target without completing it.
  static void StopAllTween(uitk::GObject* target);
  static void StopAllTween(engine::Transform* target);
  static void ClearAllTween();

  // Puts a tween on the manual clock: manual update mode, appended to s_allTweenListX; its
  // kill callback takes it off the list again.
  static tweening::Tween AddTweenX(tweening::Tween tween);
  // Advances every tween on the manual clock by dt.
  static void UpdateTweenX(float dt);
  static const std::vector<tweening::Tween>& allTweenListX() { return State().s_allTweenListX.items(); }

  // Disposal notices of a toolkit object: its tweens die without completing.
  static void OnTargetRemovedFromStage(uitk::GObject* target);
  static void OnTargetRemovedFromStageX(uitk::GObject* target);

  // Registry sizes, for tests and tools.
  static size_t RegisteredTweenCount(uitk::GObject* target);
  static size_t RegisteredTweenCount(int32_t hashCode);

  // The shared read (0) and write (nothing) of blank tweens.
  static const tweening::Getter<float>& s_emptyFloatGetter();
  static const tweening::Setter<float>& s_emptyFloatSetter();

 private:
  struct UiEntry {
    std::vector<tweening::Tween> tweens;
    uitk::ListenerId disposeListener = 0;
  };
  // Kept in the system state; the handles end before their manager.
  struct Shared {
    tweening::TweenManager manager;
    CursorList<tweening::Tween> s_allTweenListX;
    std::unordered_map<uitk::GObject*, UiEntry> s_allTweenA;
    std::unordered_map<uitk::GObject*, UiEntry> s_allTweenX;
    std::unordered_map<int32_t, std::vector<tweening::Tween>> s_allTweenB;
    std::unordered_map<int32_t, std::vector<tweening::Tween>> s_allTweenY;
    tweening::Getter<float> emptyGetter = [] { return 0.0f; };
    tweening::Setter<float> emptySetter = [](float) {};
  };
  static Shared& State();
  static void RemoveFromListX(const tweening::Tween& tween);
  static UiEntry& EntryFor(std::unordered_map<uitk::GObject*, UiEntry>& registry, uitk::GObject* target, bool manual);
  static tweening::Tween RunKeyed(int32_t hashCode, tweening::Tween tween, bool manual);
};

}  // namespace Master
