// The castle: its health, the label showing it and the end of the run.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/MonoBehaviour.h"

namespace engine {
class Text;
class Collider;
}  // namespace engine
namespace meta {
class GameUI;
}

namespace battle {

class MainBuild : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;

  void TakeDamage(int32_t value);
  void UpdateText();
  static bool Isdead();

  int32_t health = 0;
  engine::Text* _healthDisplayText = nullptr;
  meta::GameUI* _gameUI = nullptr;
};

}  // namespace battle
