// Lightweight handle to a tween or sequence owned by a TweenManager.
// Copies are cheap; a handle to a dead tween stays safe and reports IsActive() == false.
// The manager must outlive every use of its handles.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/tweening/Ease.h"
#include "platform/tweening/MathTypes.h"

namespace tweening {

class TweenManager;

using TweenCallback = std::function<void()>;

class Tween {
 public:
  Tween() = default;

  bool IsActive() const;
  // True between reaching the end and being killed (inside OnComplete), or for a finished
  // tween nested in a running sequence.
  bool IsComplete() const;
  bool IsPlaying() const;
  bool IsSequence() const;
  // Seconds on the tween's own clock: the delay first, then every loop. Goto takes the same
  // measure, so Goto(Elapsed() + dt) steps a manual tween through its delay too.
  float Elapsed() const;
  // Delay plus all loops; infinity when looping forever.
  float Duration() const;
  void* Target() const;
  std::optional<Color> PathGizmoColor() const;

  Tween& SetTarget(void* target);
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // Restart loops; 0 and 1 both play once, a negative count loops forever.
  Tween& SetLoops(int count);
  // The end value (or path) is taken relative to the start value read when the tween starts.
  Tween& SetRelative(bool relative);
  // Manual tweens are left alone by TweenManager::Update and move only through Goto.
  Tween& SetUpdateManual(bool manual);
  Tween& OnComplete(TweenCallback callback);
  Tween& OnKill(TweenCallback callback);

  // Without completing: OnKill runs, OnComplete does not. With completing: the value jumps
  // to the end, OnComplete runs, then OnKill.
  void Kill(bool complete = false);
  // Moves to a position without playing (unless andPlay) and applies the value there;
  // reaching the end completes and kills the tween.
  void Goto(float position, bool andPlay = false);
  void Play();
  void Pause();

  friend bool operator==(const Tween&, const Tween&) = default;

 protected:
  Tween(TweenManager* manager, uint32_t id, uint32_t generation)
      : _manager(manager), _id(id), _generation(generation) {}

  TweenManager* _manager = nullptr;
  uint32_t _id = 0;
  uint32_t _generation = 0;

  friend class TweenManager;
};

}  // namespace tweening
