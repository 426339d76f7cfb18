// The two global damage values research raises: the tap damage and the damage bonus that
// props and spells add.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/MonoBehaviour.h"

namespace engine {
class Text;
}

namespace battle {

class TapDamage : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void Start() override;
  // +5, stored.
  void Upgrade();
  static int32_t TapDamageValue();

  engine::Text* TapDamageValueDisplayText = nullptr;

 private:
  void Show();
};

class BoostDamage : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void Start() override;
  // +10, stored.
  void Upgrade();
  static int32_t damage();

  engine::Text* _DamageDisplayText = nullptr;

 private:
  void Show();
};

}  // namespace battle
