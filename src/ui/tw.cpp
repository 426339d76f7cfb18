#include "ui/tw.h"

#include <cstddef>

#include "core/base/SystemState.h"

namespace Master {

namespace {
// Position of the running UpdateTweenX walk; removals before it shift it back.
size_t s_walkCursor = 0;
bool s_walking = false;
}  // namespace

tw::Shared& tw::State() { return SystemState::Of<Shared>(); }

tweening::TweenManager& tw::Manager() { return State().manager; }

tweening::Tween tw::AddTweenX(tweening::Tween tween) {
  std::vector<tweening::Tween>& s_allTweenListX = State().tweenListX;
  tween.SetUpdateManual(true);
  s_allTweenListX.push_back(tween);
  tween.OnKill([tween] { RemoveFromListX(tween); });
  return tween;
}

void tw::RemoveFromListX(const tweening::Tween& tween) {
  std::vector<tweening::Tween>& s_allTweenListX = State().tweenListX;
  for (size_t i = 0; i < s_allTweenListX.size(); ++i) {
    if (s_allTweenListX[i] == tween) {
      s_allTweenListX.erase(s_allTweenListX.begin() + static_cast<std::ptrdiff_t>(i));
      if (s_walking && i < s_walkCursor) --s_walkCursor;
      return;
    }
  }
}

void tw::UpdateTweenX(float dt) {
  std::vector<tweening::Tween>& s_allTweenListX = State().tweenListX;
  s_walking = true;
  struct Done {
    ~Done() { s_walking = false; }
  } done;
  for (s_walkCursor = 0; s_walkCursor < s_allTweenListX.size();) {
    tweening::Tween tween = s_allTweenListX[s_walkCursor];
    if (!tween.IsActive()) {
      ++s_walkCursor;
      continue;
    }
    tween.Goto(tween.Elapsed() + dt);
    // Step past the entry before killing it: the kill callback erases it.
    if (s_walkCursor < s_allTweenListX.size() && s_allTweenListX[s_walkCursor] == tween) ++s_walkCursor;
    if (!tween.IsActive() || tween.IsComplete()) tween.Kill();
  }
}

}  // namespace Master
