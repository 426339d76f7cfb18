/*
 * Turns descriptions of animations into running tweens and records the live ones, so that a
 * target's tweens can be stopped together. The factories only build actions; a run method applies
 * one to a target. Toolkit objects are registered by pointer, with a disposal listener that ends
 * their tweens; transforms and tween bodies go by an integer key. Tweens on the manual clock also
 * sit in s_allTweenListX, which UpdateTweenX walks. A tween that ends alone leaves these records
 * through its kill callback, while the stop methods clear that callback and tidy the records
 * themselves.
 */
#include "ui/tw.h"

#include <algorithm>
#include <cstddef>

#include "core/base/SystemState.h"
#include "platform/uitk/GObject.h"

namespace Master {
namespace {

// Takes out the first equal handle and leaves the list as it is when there is none. The kill
// callbacks use it to drop one ended tween from its target's list.
void Erase(std::vector<tweening::Tween>& tweens, const tweening::Tween& tween) {
  auto it = std::find(tweens.begin(), tweens.end(), tween);
  if (it != tweens.end()) tweens.erase(it);
}

// Kills from the last to the first, with the kill callback (and optionally the completion) cleared.
void KillSilently(std::vector<tweening::Tween>& tweens, bool clearCompletion) {
  for (auto it = tweens.rbegin(); it != tweens.rend(); ++it) {
    // This has to come before Kill. ClearAllTween passes lists that are still in their maps, where
    // the kill callback would erase from the very vector this loop is walking.
    it->OnKill(nullptr);
    if (clearCompletion) it->OnComplete(nullptr);
    it->Kill();
  }
  tweens.clear();
}

}  // namespace

tw::Shared& tw::State() { return SystemState::Of<Shared>(); }

tweening::TweenManager& tw::Manager() { return State().manager; }

const tweening::Getter<float>& tw::s_emptyFloatGetter() { return State().emptyGetter; }
const tweening::Setter<float>& tw::s_emptyFloatSetter() { return State().emptySetter; }

// ---- factories ---------------------------------------------------------------

namespace {
// Builds an action and then stores the ease on it as an int, so action constructors need no ease
// argument. Factories that use make_shared directly leave _ease as the action's constructor set
// it.
template <class T, class... Args>
std::shared_ptr<T> Make(tweening::Ease ease, Args&&... args) {
  auto action = std::make_shared<T>(std::forward<Args>(args)...);
  action->_ease = static_cast<int>(ease);
  return action;
}
}  // namespace

tw::Ptr<TWMoveTo> tw::MoveTo(float d, Vector2 p, Ease ease) { return Make<TWMoveTo>(ease, d, p.x, p.y); }
tw::Ptr<TWMoveTo> tw::MoveTo(float d, float x, float y, Ease ease) { return Make<TWMoveTo>(ease, d, x, y); }
tw::Ptr<TWMoveTo> tw::MoveTo(float d, float x, float y, float z, Ease ease) { return Make<TWMoveTo>(ease, d, x, y, z); }
tw::Ptr<TWMoveBy> tw::MoveBy(float d, Vector2 p, Ease ease) { return Make<TWMoveBy>(ease, d, p.x, p.y); }
tw::Ptr<TWMoveBy> tw::MoveBy(float d, float x, float y, Ease ease) { return Make<TWMoveBy>(ease, d, x, y); }
tw::Ptr<TWMoveBy> tw::MoveBy(float d, float x, float y, float z, Ease ease) { return Make<TWMoveBy>(ease, d, x, y, z); }
// The single-axis factories share one class for "to" and one for "by"; only the axis constant
// tells X, Y and Z apart.
tw::Ptr<TWMoveAxisTo> tw::MoveToX(float d, float v, Ease ease) { return Make<TWMoveAxisTo>(ease, d, v, kAxisX); }
tw::Ptr<TWMoveAxisTo> tw::MoveToY(float d, float v, Ease ease) { return Make<TWMoveAxisTo>(ease, d, v, kAxisY); }
tw::Ptr<TWMoveAxisTo> tw::MoveToZ(float d, float v, Ease ease) { return Make<TWMoveAxisTo>(ease, d, v, kAxisZ); }
tw::Ptr<TWMoveAxisBy> tw::MoveByX(float d, float v, Ease ease) { return Make<TWMoveAxisBy>(ease, d, v, kAxisX); }
tw::Ptr<TWMoveAxisBy> tw::MoveByY(float d, float v, Ease ease) { return Make<TWMoveAxisBy>(ease, d, v, kAxisY); }
tw::Ptr<TWMoveAxisBy> tw::MoveByZ(float d, float v, Ease ease) { return Make<TWMoveAxisBy>(ease, d, v, kAxisZ); }

// Two values (or a 2D vector) fix z at 1 for "to" and leave it unset for "by"; one or three
// values set all three.
tw::Ptr<TWScaleTo> tw::ScaleTo(float d, float s, Ease ease) { return Make<TWScaleTo>(ease, d, Vector3{s, s, s}, true); }
tw::Ptr<TWScaleTo> tw::ScaleTo(float d, Vector2 s, Ease ease) {
  return Make<TWScaleTo>(ease, d, Vector3{s.x, s.y, 1}, true);
}
tw::Ptr<TWScaleTo> tw::ScaleTo(float d, float sx, float sy, Ease ease) {
  return Make<TWScaleTo>(ease, d, Vector3{sx, sy, 1}, true);
}
tw::Ptr<TWScaleTo> tw::ScaleTo(float d, float sx, float sy, float sz, Ease ease) {
  return Make<TWScaleTo>(ease, d, Vector3{sx, sy, sz}, true);
}
tw::Ptr<TWScaleBy> tw::ScaleBy(float d, float s, Ease ease) { return Make<TWScaleBy>(ease, d, Vector3{s, s, s}, true); }
tw::Ptr<TWScaleBy> tw::ScaleBy(float d, Vector2 s, Ease ease) {
  return Make<TWScaleBy>(ease, d, Vector3{s.x, s.y, 0}, false);
}
tw::Ptr<TWScaleBy> tw::ScaleBy(float d, float sx, float sy, Ease ease) {
  return Make<TWScaleBy>(ease, d, Vector3{sx, sy, 0}, false);
}
tw::Ptr<TWScaleBy> tw::ScaleBy(float d, float sx, float sy, float sz, Ease ease) {
  return Make<TWScaleBy>(ease, d, Vector3{sx, sy, sz}, true);
}

tw::Ptr<TWRotateTo> tw::RotateTo(float d, float r, Ease ease) { return Make<TWRotateTo>(ease, d, r); }
tw::Ptr<TWRotateBy> tw::RotateBy(float d, float r, Ease ease) { return Make<TWRotateBy>(ease, d, r); }
tw::Ptr<TWRotateXTo> tw::RotateXTo(float d, float r, Ease ease) { return Make<TWRotateXTo>(ease, d, r); }
tw::Ptr<TWRotateXBy> tw::RotateXBy(float d, float r, Ease ease) { return Make<TWRotateXBy>(ease, d, r); }
tw::Ptr<TWRotateYTo> tw::RotateYTo(float d, float r, Ease ease) { return Make<TWRotateYTo>(ease, d, r); }
tw::Ptr<TWRotateYBy> tw::RotateYBy(float d, float r, Ease ease) { return Make<TWRotateYBy>(ease, d, r); }
tw::Ptr<TWRotateZTo> tw::RotateZTo(float d, float r, Ease ease) { return Make<TWRotateZTo>(ease, d, r); }
tw::Ptr<TWRotateZBy> tw::RotateZBy(float d, float r, Ease ease) { return Make<TWRotateZBy>(ease, d, r); }

tw::Ptr<TWAlphaTo> tw::AlphaTo(float d, float alpha, Ease /*ease*/) { return std::make_shared<TWAlphaTo>(d, alpha); }
tw::Ptr<TWShake> tw::Shake(float d, float strength, Ease ease) { return Make<TWShake>(ease, d, strength); }

// Both curve factories take no ease and so bypass Make; the argument types choose between the flat
// action and the one for 3D points.
tw::Ptr<TWBezierFromTo> tw::BezierFromTo(float d, float fromX, float fromY, float toX, float toY, float length1,
                                         float height1, float length2, float height2, int dir) {
  return std::make_shared<TWBezierFromTo>(d, fromX, fromY, toX, toY, length1, height1, length2, height2, dir);
}
tw::Ptr<TWBezierFromToXZY> tw::BezierFromTo(float d, Vector3 fromPos, Vector3 toPos, float length1, float height1,
                                            float length2, float height2, int dir) {
  return std::make_shared<TWBezierFromToXZY>(d, fromPos, toPos, length1, height1, length2, height2, dir);
}

tw::Ptr<TWPath> tw::Path(float d, std::vector<Vector3> path, Ease ease, tweening::PathType pathType,
                         tweening::PathMode pathMode, int resolution, std::optional<base::Color> gizmoColor) {
  return Make<TWPath>(ease, d, std::move(path), pathType, pathMode, resolution, gizmoColor);
}

tw::Ptr<TWNumberFromTo> tw::NumberFromTo(float d, float fromValue, float toValue,
                                         std::function<void(float)> stepCallback, Ease ease) {
  return Make<TWNumberFromTo>(ease, d, fromValue, toValue, std::move(stepCallback));
}
tw::Ptr<TWTextIntFromTo> tw::TextIntFromTo(float d, int64_t fromValue, int64_t toValue, NumberMode numberMode,
                                           std::string prefix, std::string suffix, Ease ease) {
  return Make<TWTextIntFromTo>(ease, d, fromValue, toValue, numberMode, std::move(prefix), std::move(suffix));
}
tw::Ptr<TWTextTemplateValueFromTo> tw::TextTemplateValueFromTo(float d, int64_t fromValue, int64_t toValue,
                                                               std::string key, Ease ease) {
  return Make<TWTextTemplateValueFromTo>(ease, d, fromValue, toValue, std::move(key));
}

// Without a duration the callback action gets 0 seconds; the same holds for SeqCallback.
tw::Ptr<TWCallback> tw::Callback(std::function<void()> callback) {
  return std::make_shared<TWCallback>(0.0f, std::move(callback));
}
tw::Ptr<TWCallback> tw::Callback(float d, std::function<void()> callback) {
  return std::make_shared<TWCallback>(d, std::move(callback));
}
tw::Ptr<TWSeqCallback> tw::SeqCallback(std::function<void()> callback) {
  return std::make_shared<TWSeqCallback>(0.0f, std::move(callback));
}
tw::Ptr<TWSeqCallback> tw::SeqCallback(float d, std::function<void()> callback) {
  return std::make_shared<TWSeqCallback>(d, std::move(callback));
}
tw::Ptr<TWDelay> tw::Delay(float d) { return std::make_shared<TWDelay>(d); }
tw::Ptr<TWRemoveSelf> tw::RemoveSelf(float d) { return std::make_shared<TWRemoveSelf>(d); }
tw::Ptr<TWSequence> tw::Sequence(std::vector<TWActionPtr> actions) {
  return std::make_shared<TWSequence>(std::move(actions));
}

// ---- running -------------------------------------------------------------------

tw::UiEntry& tw::EntryFor(std::unordered_map<uitk::GObject*, UiEntry>& registry, uitk::GObject* target, bool manual) {
  // try_emplace leaves an existing entry alone, so the listener is added once per entry, however
  // many tweens the target runs. A target with tweens on both clocks has an entry, and a listener,
  // in each registry.
  auto [it, created] = registry.try_emplace(target);
  if (created) {
    // The listener holds only the pointer and the clock flag and looks the entry up when it fires,
    // because the entry may have been erased by then.
    it->second.disposeListener = target->onDisposed().Add([target, manual] {
      if (manual) {
        OnTargetRemovedFromStageX(target);
      } else {
        OnTargetRemovedFromStage(target);
      }
    });
  }
  return it->second;
}

// Runs the action on the library's clock. The entry is made before the action is applied, so it
// exists even if no active tween results. A null target or action gives back an empty handle.
tweening::Tween tw::RunTween(uitk::GObject* target, const TWActionPtr& action) {
  if (!target || !action) return {};
  UiEntry& entry = EntryFor(State().s_allTweenA, target, false);
  tweening::Tween tween = action->ApplyTween(target);
  // An inactive tween is handed back unregistered, since no later kill would take it off the list.
  if (!tween.IsActive()) return tween;
  entry.tweens.push_back(tween);
  // Finds the entry again by target instead of keeping a reference, as a stop may have erased it.
  // An entry whose last tween ends stays in the map with its listener, ready for the next run.
  tween.OnKill([target, tween] {
    auto& registry = State().s_allTweenA;
    if (auto it = registry.find(target); it != registry.end()) Erase(it->second.tweens, tween);
  });
  return tween;
}

// Common path for targets known by a number: the instance ID of a transform or the hash code of a
// tween body. The manual flag selects the map and decides whether the tween also joins the manual
// clock's list.
tweening::Tween tw::RunKeyed(int32_t hashCode, tweening::Tween tween, bool manual) {
  if (!tween.IsActive()) return tween;
  auto& registry = manual ? State().s_allTweenY : State().s_allTweenB;
  registry[hashCode].push_back(tween);
  if (manual) {
    tween.SetUpdateManual(true);
    State().s_allTweenListX.Add(tween);
  }
  tween.OnKill([hashCode, tween, manual] {
    if (manual) RemoveFromListX(tween);
    auto& keyed = manual ? State().s_allTweenY : State().s_allTweenB;
    auto it = keyed.find(hashCode);
    if (it == keyed.end()) return;
    Erase(it->second, tween);
    // A key on the library's clock goes away with its last tween, while a manual key keeps its
    // empty list. The erase comes last because it ends the vector that Erase has just worked on.
    if (!manual && it->second.empty()) keyed.erase(it);
  });
  return tween;
}

tweening::Tween tw::RunTween(engine::Transform* target, const TWActionPtr& action) {
  if (!target || !action) return {};
  return RunKeyed(target->GetInstanceID(), action->ApplyTween(target), false);
}

// Works as RunTween does, but the tween is recorded twice: in the target's entry for stopping, and
// in the list that UpdateTweenX advances. The kill callback therefore has two places to clean up.
tweening::Tween tw::RunTweenX(uitk::GObject* target, const TWActionPtr& action) {
  if (!target || !action) return {};
  UiEntry& entry = EntryFor(State().s_allTweenX, target, true);
  tweening::Tween tween = action->ApplyTween(target);
  if (!tween.IsActive()) return tween;
  tween.SetUpdateManual(true);
  State().s_allTweenListX.Add(tween);
  entry.tweens.push_back(tween);
  tween.OnKill([target, tween] {
    RemoveFromListX(tween);
    auto& registry = State().s_allTweenX;
    if (auto it = registry.find(target); it != registry.end()) Erase(it->second.tweens, tween);
  });
  return tween;
}

tweening::Tween tw::RunTweenX(engine::Transform* target, const TWActionPtr& action) {
  if (!target || !action) return {};
  return RunKeyed(target->GetInstanceID(), action->ApplyTween(target), true);
}

// Tween bodies exist on the manual clock only, and StopAllTween has no overload for them; keep the
// returned handle to stop one tween early.
tweening::Tween tw::RunTweenX(ITweenBody* target, const TWActionPtr& action) {
  if (!target || !action) return {};
  return RunKeyed(target->GetHashCode(), action->ApplyTween(target), true);
}

// No target is recorded here, so StopAllTween cannot find such a tween by target; ClearAllTween
// reaches it through the list.
tweening::Tween tw::AddTweenX(tweening::Tween tween) {
  tween.SetUpdateManual(true);
  State().s_allTweenListX.Add(tween);
  tween.OnKill([tween] { RemoveFromListX(tween); });
  return tween;
}

void tw::RemoveFromListX(const tweening::Tween& tween) { State().s_allTweenListX.Remove(tween); }

// The walk has already stepped past a tween when it kills it, so the kill callback's removal
// skips no other entry.
void tw::UpdateTweenX(float dt) {
  State().s_allTweenListX.ForEach([dt](tweening::Tween& tween) {
    if (!tween.IsActive()) return;
    // Goto takes an absolute time, hence the sum: at 0.5 s elapsed, a dt of 0.02 moves the tween
    // to 0.52 s.
    tween.Goto(tween.Elapsed() + dt);
    // A tween that has reached its end is killed here so that its kill callback takes it out of
    // the list and its registry.
    if (!tween.IsActive() || tween.IsComplete()) tween.Kill();
  });
}

// ---- stopping --------------------------------------------------------------------

void tw::StopAllTween(uitk::GObject* target) {
  if (!target) return;
  Shared& state = State();
  if (auto it = state.s_allTweenA.find(target); it != state.s_allTweenA.end()) {
    // The entry is moved out and erased before the kills, so the registry no longer holds the
    // target while its tweens end.
    UiEntry entry = std::move(it->second);
    state.s_allTweenA.erase(it);
    KillSilently(entry.tweens, false);
    // Without this the old listener would stay on the object, and the next run would add another
    // beside it for the new entry.
    target->onDisposed().Remove(entry.disposeListener);
  }
  if (auto it = state.s_allTweenX.find(target); it != state.s_allTweenX.end()) {
    UiEntry entry = std::move(it->second);
    state.s_allTweenX.erase(it);
    // Done by hand because KillSilently clears the kill callback that would otherwise take the
    // tween off the manual list.
    for (auto& tween : entry.tweens) RemoveFromListX(tween);
    KillSilently(entry.tweens, false);
    target->onDisposed().Remove(entry.disposeListener);
  }
}

void tw::StopAllTween(engine::Transform* target) {
  if (!target) return;
  Shared& state = State();
  // The same key that the run methods for transforms use, so one lookup per map finds the tweens
  // of either clock.
  const int32_t key = target->GetInstanceID();
  if (auto it = state.s_allTweenB.find(key); it != state.s_allTweenB.end()) {
    auto tweens = std::move(it->second);
    state.s_allTweenB.erase(it);
    KillSilently(tweens, false);
  }
  if (auto it = state.s_allTweenY.find(key); it != state.s_allTweenY.end()) {
    auto tweens = std::move(it->second);
    state.s_allTweenY.erase(it);
    for (auto& tween : tweens) RemoveFromListX(tween);
    KillSilently(tweens, false);
  }
}

void tw::OnTargetRemovedFromStage(uitk::GObject* target) {
  auto& registry = State().s_allTweenA;
  auto it = registry.find(target);
  if (it == registry.end()) return;
  UiEntry entry = std::move(it->second);
  registry.erase(it);
  // Unlike StopAllTween, this also clears the completion callbacks, so none of them can run for an
  // object that is being disposed of.
  KillSilently(entry.tweens, true);
}

void tw::OnTargetRemovedFromStageX(uitk::GObject* target) {
  auto& registry = State().s_allTweenX;
  auto it = registry.find(target);
  if (it == registry.end()) return;
  UiEntry entry = std::move(it->second);
  registry.erase(it);
  // As in StopAllTween, the manual list must be cleaned before the kills, or UpdateTweenX would go
  // on meeting these handles.
  for (auto& tween : entry.tweens) RemoveFromListX(tween);
  KillSilently(entry.tweens, true);
}

// Disposal listeners stay on their objects (which may be gone): they find no entry and do
// nothing.
void tw::ClearAllTween() {
  Shared& state = State();
  for (auto& [target, entry] : state.s_allTweenA) KillSilently(entry.tweens, false);
  for (auto& [target, entry] : state.s_allTweenX) KillSilently(entry.tweens, false);
  for (auto& [key, tweens] : state.s_allTweenB) KillSilently(tweens, false);
  for (auto& [key, tweens] : state.s_allTweenY) KillSilently(tweens, false);
  // A copy, because Clear empties the list that items() refers to. It is needed for tweens added
  // through AddTweenX, which stand in no map; the manual tweens of the maps are still in it too.
  std::vector<tweening::Tween> rest = state.s_allTweenListX.items();
  state.s_allTweenListX.Clear();
  KillSilently(rest, false);
  state.s_allTweenA.clear();
  state.s_allTweenX.clear();
  state.s_allTweenB.clear();
  state.s_allTweenY.clear();
}

// Adds up both clocks: two tweens under RunTween and one under RunTweenX give 3. The pointer
// serves only as a key and is not dereferenced, and find creates no entry for an unknown target.
size_t tw::RegisteredTweenCount(uitk::GObject* target) {
  size_t count = 0;
  if (auto it = State().s_allTweenA.find(target); it != State().s_allTweenA.end()) count += it->second.tweens.size();
  if (auto it = State().s_allTweenX.find(target); it != State().s_allTweenX.end()) count += it->second.tweens.size();
  return count;
}

// The same sum for numeric keys; a manual key left with an empty list adds 0, just as an unknown
// key does.
size_t tw::RegisteredTweenCount(int32_t hashCode) {
  size_t count = 0;
  if (auto it = State().s_allTweenB.find(hashCode); it != State().s_allTweenB.end()) count += it->second.size();
  if (auto it = State().s_allTweenY.find(hashCode); it != State().s_allTweenY.end()) count += it->second.size();
  return count;
}

}  // namespace Master
