// A warrior line's upgrade: its stats table (100 rows) and its warriors. Bought instantly with
// money (100 x level + 100); each level promotes one group's equipment (1, 2, 3, 4, 5, 0, ...)
// and gives the line the new row's stats. The battle calls the stats restore, single heal and
// rampage.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/DataEvent.h"
#include "battle/SoundCue.h"
#include "battle/data/BattleData.h"
#include "platform/engine/MonoBehaviour.h"

namespace battle {
class AddWarriors;
class ButtonInfo;
class GameWallet;
class WarriorAttack_1;
}  // namespace battle
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace meta {

class WindowsUI;

class WarriorsCoreUpgrade : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  int32_t GetCurrentPrice() const { return 100 * currentLevel + 100; }
  // Every enabled warrior gets the current row's stats with this restore type.
  void CheckWarriors(int32_t type);
  // Revives the first dead warrior (equipment above 0) with a full restore.
  void HealSingleWarrior(int32_t check);
  void UseRampage(float cycle);
  void StopRampage() { CheckWarriors(0); }
  // The button: below the price it opens the gem shop; otherwise charges and levels up.
  void Upgrade();
  void UseUpgrade();
  void UpdateLevel();
  void UpdateText();
  void CheckAdsImage();

  int32_t id = 0;
  int32_t currentLevel = 0;
  int32_t counter = 1;
  int32_t counterWarriorEnable = 1;
  int32_t cycleCounter = 0;
  std::vector<battle::WarriorLevelData> _warriorLevel;
  std::vector<battle::WarriorAttack_1*> _warriors;
  battle::SoundCue _clickAudios{"click"};
  // The line's shot sound, played by its shooters.
  battle::SoundCue shotSound{"shot"};
  engine::GameObject* adsBlockImage = nullptr;
  engine::GameObject* priceWrapper = nullptr;
  std::array<engine::Text*, 2> priceDisplayText{};
  engine::Text* levelDisplayText = nullptr;
  battle::ButtonInfo* _buttonInfo = nullptr;
  std::array<engine::GameObject*, 2> progressObjects{};
  std::array<std::string, 2> buttonSprite{"can_pay", "cannot_pay"};
  engine::Image* button = nullptr;
  battle::GameWallet* _wallet = nullptr;
  WindowsUI* _windowsUI = nullptr;
  battle::AddWarriors* _addWarriors = nullptr;
  int32_t _warriorLenght = 0;

 private:
  const battle::WarriorLevelData& CurrentRow();
  std::string Key(const char* name) const { return name + std::to_string(id); }
  std::shared_ptr<battle::DataEventFloat> _moneyEvent;
  int _moneyListener = 0;
};

}  // namespace meta
