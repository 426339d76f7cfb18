#include "ui/tw.h"

#include <cstddef>

#include "core/base/SystemState.h"

namespace Master {

tw::Shared& tw::State() { return SystemState::Of<Shared>(); }

tweening::TweenManager& tw::Manager() { return State().manager; }

tweening::Tween tw::AddTweenX(tweening::Tween tween) {
  tween.SetUpdateManual(true);
  State().tweenListX.Add(tween);
  tween.OnKill([tween] { RemoveFromListX(tween); });
  return tween;
}

void tw::RemoveFromListX(const tweening::Tween& tween) { State().tweenListX.Remove(tween); }

// The walk has already stepped past a tween when it kills it, so the kill
// callback's removal skips no other entry.
void tw::UpdateTweenX(float dt) {
  State().tweenListX.ForEach([dt](tweening::Tween& tween) {
    if (!tween.IsActive()) return;
    tween.Goto(tween.Elapsed() + dt);
    if (!tween.IsActive() || tween.IsComplete()) tween.Kill();
  });
}

}  // namespace Master
