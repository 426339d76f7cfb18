// The framework's tween actions. For now: the process's tween manager and the
// manual clock that the player's frame step advances while the game runs.
#pragma once

#include <vector>

#include "core/base/CursorList.h"
#include "platform/tweening/Tween.h"
#include "platform/tweening/TweenManager.h"

namespace Master {

class tw {
 public:
  // The tween manager of the system state (capacity preset by the player's start-up).
  static tweening::TweenManager& Manager();

  // Puts the tween on the manual clock: manual update mode, appended to
  // s_allTweenListX; its kill callback takes it off the list again.
  static tweening::Tween AddTweenX(tweening::Tween tween);
  // Advances every tween on the manual clock by dt.
  static void UpdateTweenX(float dt);
  static const std::vector<tweening::Tween>& allTweenListX() { return State().tweenListX.items(); }

 private:
  static void RemoveFromListX(const tweening::Tween& tween);

  // Kept in the system state; the list's handles end before their manager.
  struct Shared {
    tweening::TweenManager manager;
    CursorList<tweening::Tween> tweenListX;
  };
  static Shared& State();
};

}  // namespace Master
