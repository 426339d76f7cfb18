#include "ui/TWAction.h"

#include <algorithm>

#include "platform/tweening/Ease.h"
#include "ui/tw.h"

namespace Master {

tweening::Tween TWAction::ApplyTween(ITweenBody* /*target*/) { return Blank(); }

void TWAction::ApplySequence(tweening::Sequence& seq, tweening::Tween tween) { seq.Append(tween); }

tweening::Tween TWAction::Configure(tweening::Tween tween, const void* target) const {
  const int ease = std::clamp(_ease, 0, tweening::kEaseCount - 1);
  tween.SetTarget(const_cast<void*>(target))
      .SetDelay(_delay)
      .SetEase(static_cast<tweening::Ease>(ease))
      .SetLoops(_loop);
  return tween;
}

tweening::Tween TWAction::Blank() const {
  return tw::Manager().ToFloat(tw::s_emptyFloatGetter(), tw::s_emptyFloatSetter(), 0.0f, _duration);
}

}  // namespace Master
