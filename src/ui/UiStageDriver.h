// Steps the current UI stage (toolkit tweens, transitions, movie clips) once per engine frame,
// on unscaled time, so dialogs and tips animate while the game's time scale is 0. Lives on the
// persistent "UIStage" object, made on first use by the UI framework.
#pragma once

#include <memory>

#include "platform/engine/MonoBehaviour.h"

namespace Master {

class UiStageDriver : public engine::MonoBehaviour {
 public:
  // Makes the driver when the current Runtime has none.
  static void Ensure();

  void Update() override;
  void OnDestroy() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
};

}  // namespace Master
