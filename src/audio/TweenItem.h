// A linear glide of one value over a duration, advanced by frame time.
#pragma once

namespace Master {

struct TweenItem {
  bool running = false;
  float startValue = 0;
  float endValue = 0;
  float curValue = 1;
  float duration = 0;
  float passTime = 0;

  void Start(float to, float seconds) {
    startValue = curValue;
    endValue = to;
    duration = seconds;
    passTime = 0;
    running = true;
  }

  // One frame; a glide of no duration lands on its end value at once.
  void Tick(float dt) {
    if (!running) return;
    passTime += dt;
    if (passTime >= duration) {
      passTime = duration;
      running = false;
    }
    curValue = duration > 0 ? startValue + (endValue - startValue) * passTime / duration : endValue;
  }
};

}  // namespace Master
