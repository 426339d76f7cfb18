// The level and wave controller: spawns each wave's group twice, two seconds apart, at
// consecutive spawn points, the boss with the last wave, and moves to the next level as soon
// as the last group of a level has appeared.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/Quest.h"
#include "platform/engine/MonoBehaviour.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine
namespace meta {
class GameUI;
class MenuUI;
}  // namespace meta

namespace battle {

class GameWallet;
class MainBuild;
class PlayerData;
class RandomSpell;

class QuestManager : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetEnemyTarget();
  void CheckWaveLevel();
  void BossDead() { _tempBoos = 0; }
  void TempCouner(int32_t value) { _tempAllCouner += value; }
  void TapKilled(int32_t value) { _tempTapKilled += value; }
  // The continue after the castle fell: the same level and quest in a reloaded scene.
  void AdsPlayerContinue();
  void AdsX2WinMoneyText();
  void PlayerWinner();
  // Development shortcut (key N): the level is won at once.
  void TestingWaveDeleteThisFunc();

  static bool isWinner();
  static int32_t ContinueCounter();
  static void ContinueCounter(int32_t value);

  const Quest& currentQuest() const { return _quest[static_cast<size_t>(_waveLevel)]; }

  engine::Transform* Target = nullptr;
  std::vector<engine::GameObject*> _starsObject;
  engine::Text* _moneyReward = nullptr;
  engine::Text* _gemReward = nullptr;
  RandomSpell* _randomSpell = nullptr;
  std::vector<engine::Transform*> _points;
  engine::ParticleSystem* deadParticles = nullptr;
  std::vector<Quest> _quest;
  MainBuild* _mainBuild = nullptr;
  meta::GameUI* _gameUI = nullptr;
  meta::MenuUI* _menuUI = nullptr;
  int32_t _tempTapKilled = 0;
  int32_t _tempWave = 0;
  int32_t _tempBoos = 0;
  int32_t _tempAllCouner = 0;
  PlayerData* _playerData = nullptr;
  int32_t _groupCouner = 0;
  float _groupTimer = 0;
  int32_t _tempPoint = 0;
  GameWallet* _wallet = nullptr;
  int32_t _waveLevel = 0;
};

}  // namespace battle
