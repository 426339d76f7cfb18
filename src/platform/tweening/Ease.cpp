/*
 * Maps a linear ratio onto an easing curve by picking the tweeny easing that belongs to the id.
 * The ends are settled before the switch, so the curves see only ratios strictly between 0 and 1
 * (or NaN, which passes both tests).
 */
#include "platform/tweening/Ease.h"

#include <tweeny/tweeny.h>
#include <cstdint>

namespace tweening {

namespace {

// A template because each tweeny easing is a type of its own. Running from 0 to 1 makes the result
// the eased ratio itself: quadraticIn at 0.5 gives 0.25.
template <typename Curve>
float Run(const Curve& curve, float ratio) {
  return curve.run(ratio, 0.0f, 1.0f);
}

}  // namespace

float Evaluate(Ease ease, float ratio) {
  // Some curves (expo) miss their endpoints by 2^-10; tweens must land exactly.
  if (ratio <= 0.0f) return 0.0f;
  if (ratio >= 1.0f) return 1.0f;
  using E = tweeny::easing;
  // Between the ends the result may leave [0, 1]: the back and elastic curves overshoot, and
  // InBack at 0.5 is about -0.09. Callers must not take it for a clamped ratio.
  switch (ease) {
    case Ease::Linear: return ratio;
    case Ease::InSine: return Run(E::sinusoidalIn, ratio);
    case Ease::OutSine: return Run(E::sinusoidalOut, ratio);
    case Ease::InOutSine: return Run(E::sinusoidalInOut, ratio);
    case Ease::InQuad: return Run(E::quadraticIn, ratio);
    case Ease::OutQuad: return Run(E::quadraticOut, ratio);
    case Ease::InOutQuad: return Run(E::quadraticInOut, ratio);
    case Ease::InCubic: return Run(E::cubicIn, ratio);
    case Ease::OutCubic: return Run(E::cubicOut, ratio);
    case Ease::InOutCubic: return Run(E::cubicInOut, ratio);
    case Ease::InQuart: return Run(E::quarticIn, ratio);
    case Ease::OutQuart: return Run(E::quarticOut, ratio);
    case Ease::InOutQuart: return Run(E::quarticInOut, ratio);
    case Ease::InQuint: return Run(E::quinticIn, ratio);
    case Ease::OutQuint: return Run(E::quinticOut, ratio);
    case Ease::InOutQuint: return Run(E::quinticInOut, ratio);
    case Ease::InExpo: return Run(E::exponentialIn, ratio);
    case Ease::OutExpo: return Run(E::exponentialOut, ratio);
    case Ease::InOutExpo: return Run(E::exponentialInOut, ratio);
    case Ease::InCirc: return Run(E::circularIn, ratio);
    case Ease::OutCirc: return Run(E::circularOut, ratio);
    case Ease::InOutCirc: return Run(E::circularInOut, ratio);
    case Ease::InElastic: return Run(E::elasticIn, ratio);
    case Ease::OutElastic: return Run(E::elasticOut, ratio);
    case Ease::InOutElastic: return Run(E::elasticInOut, ratio);
    case Ease::InBack: return Run(E::backIn, ratio);
    case Ease::OutBack: return Run(E::backOut, ratio);
    case Ease::InOutBack: return Run(E::backInOut, ratio);
    case Ease::InBounce: return Run(E::bounceIn, ratio);
    case Ease::OutBounce: return Run(E::bounceOut, ratio);
    case Ease::InOutBounce: return Run(E::bounceInOut, ratio);
  }
  // An id without a case above plays as Linear, so a new Ease needs its own line in the switch.
  return ratio;
}

}  // namespace tweening
