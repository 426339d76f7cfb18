// The pool and clock of one stage's toolkit tweens. Killed tweens go back to the pool at the
// end of a step, so pointers stay valid while callbacks run.
#pragma once

#include <memory>
#include <vector>

#include "platform/uitk/GTween.h"

namespace uitk {

class GTweenEngine {
 public:
  GTweenEngine();
  ~GTweenEngine();

  // A fresh tween from the pool, running from `start` to `end` (valueSize numbers of x, y, z, w;
  // 5 = the double d).
  GTweener* Create(int valueSize, const TweenValue& start, const TweenValue& end, float duration);
  void Update(float dt);
  bool IsTweening(const GObject* target, TweenPropType prop) const;
  GTweener* GetTween(const GObject* target, TweenPropType prop) const;
  void Kill(const GObject* target, TweenPropType prop, bool anyProp, bool complete);
  void KillAll();
  int activeCount() const;
  int poolSize() const { return static_cast<int>(_pool.size()); }

 private:
  std::vector<std::unique_ptr<GTweener>> _storage;
  std::vector<GTweener*> _active;
  std::vector<GTweener*> _pool;
  bool _updating = false;
};

}  // namespace uitk
