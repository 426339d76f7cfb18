// On the camera: widens the field of view on screens taller than 16:9 in portrait, by the
// extra height (at most 1.5 times), and tells the objects that scale with it.
#pragma once

#include <memory>

#include "core/base/SEventDispatch.h"
#include "platform/engine/MonoBehaviour.h"

namespace Master {

class SCameraAdjust : public engine::MonoBehaviour {
 public:
  // Event 0: the field of view was updated.
  class Listener : public SEventDispatch<int> {
   public:
    // Runs the callback at once as well when the adjustment already happened.
    void OnFieldOfViewUpdate(const void* objKey, Action callback);
    bool isFinishScale = false;
  };

  static constexpr float kDesignWidth = 1080;
  static constexpr float kDesignHeight = 1920;

  // The last one created (null once it is destroyed).
  static SCameraAdjust* instance();
  // H / 1920 for a screen of width x height, capped at maxScale.
  static float FactorFor(int width, int height, float maxScale);

  SCameraAdjust() = default;
  // A clone keeps the settings and starts with no listeners.
  SCameraAdjust(const SCameraAdjust& other) : MonoBehaviour(other), _maxScale(other._maxScale) {}

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  float fixScale() const { return _fixScale; }
  Listener listener;

 private:
  float _rawFieldOfView = 0;
  float _maxScale = 1.5f;
  float _fixScale = 1;
};

}  // namespace Master
