// A float tween with easing, stepped by hand at 60 frames per second.
#include <cstdio>

#include "platform/tweening/TweenManager.h"

int main() {
  tweening::TweenManager tweens;
  float x = 0;
  bool done = false;
  tweens.ToFloat([&] { return x; }, [&](float v) { x = v; }, 100.0f, 2.0f)
      .SetEase(tweening::Ease::OutQuad)
      .OnComplete([&] { done = true; });

  for (int frame = 1; frame <= 2 * 60; ++frame) {
    tweens.Update(1.0f / 60.0f);
    if (frame % 30 == 0) std::printf("%.2f s: x = %.2f\n", frame / 60.0f, x);
  }
  std::printf("complete: %s, tweens left: %d\n", done ? "yes" : "no", tweens.TweenCount());
  return done && x == 100.0f ? 0 : 1;
}
