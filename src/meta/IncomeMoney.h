// The money-per-kill bonus read by every enemy death: stored "MoneyForKill", 0.4 at first.
// Its upgrade button belongs to the upgrade screen.
#pragma once

#include <memory>

#include "platform/engine/MonoBehaviour.h"

namespace meta {

class IncomeMoney : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void Awake() override;
  static float MoneyForKill();
};

}  // namespace meta
