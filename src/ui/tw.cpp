#include "ui/tw.h"

#include <cstddef>

namespace Master {

tweening::TweenManager& tw::Manager() {
  static tweening::TweenManager manager;
  return manager;
}

tweening::Tween tw::AddTweenX(tweening::Tween tween) {
  tween.SetUpdateManual(true);
  s_allTweenListX.Add(tween);
  tween.OnKill([tween] { RemoveFromListX(tween); });
  return tween;
}

void tw::RemoveFromListX(const tweening::Tween& tween) { s_allTweenListX.Remove(tween); }

// The walk has already stepped past a tween when it kills it, so the kill
// callback's removal skips no other entry.
void tw::UpdateTweenX(float dt) {
  s_allTweenListX.ForEach([dt](tweening::Tween& tween) {
    if (!tween.IsActive()) return;
    tween.Goto(tween.Elapsed() + dt);
    if (!tween.IsActive() || tween.IsComplete()) tween.Kill();
  });
}

}  // namespace Master
