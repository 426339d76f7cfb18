// The money-per-kill bonus read by every enemy death: stored "MoneyForKill", 0.4 at first,
// +0.3 a research level; its level "level_goldPerKill" sets the shown price 250 x level + 250.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "battle/DataEvent.h"
#include "platform/engine/MonoBehaviour.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace battle {
class GameWallet;
}

namespace meta {

class IncomeMoney : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void Awake() override;
  void OnDestroy() override;
  static float MoneyForKill();

  int32_t GetCurrentPrice() const { return 250 * _level + 250; }
  void Upgrade();
  void CheckAdsImage();
  // "1.3g/kill"
  static std::string MoneyForKillText(float moneyForKill);

  int32_t _level = 0;
  engine::Text* _moneyForKillDisplayText = nullptr;
  std::array<engine::Text*, 2> priceDisplayText{};
  engine::GameObject* adsBlockImage = nullptr;
  engine::GameObject* priceWrapper = nullptr;
  std::array<std::string, 2> buttonSprite{"can_pay", "cannot_pay"};
  engine::Image* button = nullptr;
  battle::GameWallet* _wallet = nullptr;

 private:
  void UpdateText();
  std::shared_ptr<battle::DataEventFloat> _moneyEvent;
  int _moneyListener = 0;
};

}  // namespace meta
