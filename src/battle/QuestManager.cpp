/*
 * Runs the levels: it picks a quest, prepares its templates, spawns their groups on a timer and
 * moves to the next level when the wave count is reached. Update drives this while the game is on,
 * and the win and continue state sits in the shared BattleState. Whenever the quest changes,
 * SetEnemyTarget has to run before the next spawn.
 */
#include "battle/QuestManager.h"

#include <string>

#include "battle/BattleState.h"
#include "battle/Boss.h"
#include "battle/Enemy.h"
#include "battle/GameWallet.h"
#include "battle/MainBuild.h"
#include "battle/PlayerData.h"
#include "meta/GameUI.h"
#include "meta/MenuUI.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Color32.h"
#include "platform/engine/ui/Text.h"

namespace battle {

using engine::PlayerPrefs;

bool QuestManager::isWinner() { return BattleState::Get().isWinner; }
int32_t QuestManager::ContinueCounter() { return BattleState::Get().ContinueCounter; }
void QuestManager::ContinueCounter(int32_t value) { BattleState::Get().ContinueCounter = value; }

void QuestManager::Awake() { BattleState::Get().isWinner = false; }

void QuestManager::Start() {
  _playerData = engine::FindObjectOfType<PlayerData>();
  _wallet = engine::FindObjectOfType<GameWallet>();
  _gameUI = engine::FindObjectOfType<meta::GameUI>();
  _menuUI = engine::FindObjectOfType<meta::MenuUI>();
  _mainBuild = engine::FindObjectOfType<MainBuild>();
  // A continued run takes back its exact quest number, since choosing again could draw a different
  // random one. The key is deleted so that it serves one continue.
  if (PlayerPrefs::HasKey("_waveLevelContinue")) {
    _waveLevel = PlayerPrefs::GetInt("_waveLevelContinue");
    if (_menuUI != nullptr) _menuUI->StartGame();
    PlayerPrefs::DeleteKey("_waveLevelContinue");
  } else {
    CheckWaveLevel();
  }
  SetEnemyTarget();
}

void QuestManager::CheckWaveLevel() {
  const int32_t count = static_cast<int32_t>(_quest.size());
  const int32_t level = _playerData != nullptr ? _playerData->GetLevel() : 0;
  // Past the last quest a random late one is played; the upper bound is exclusive. With 60 quests,
  // level 12 plays quest 12 and level 60 draws from 55 to 59.
  _waveLevel = level < count ? level : engine::Random::Range(55, count);
}

// Writes the scene references into the templates themselves, so each copy made later already
// carries them. Inactive children are included.
void QuestManager::SetEnemyTarget() {
  const Quest& quest = currentQuest();
  for (engine::GameObject* group : quest.WavePrefabs) {
    for (Enemy* enemy : group->GetComponentsInChildren<Enemy>(true)) {
      enemy->Target = Target;
      enemy->_wallet = _wallet;
      enemy->_questManager = this;
      enemy->_randomSpell = _randomSpell;
      enemy->DeadParticles = deadParticles;
    }
  }
  if (quest.Boss > 0 && quest.BossPrefab != nullptr) {
    if (Boss* boss = quest.BossPrefab->GetComponent<Boss>()) {
      boss->Target = Target;
      boss->_wallet = _wallet;
      boss->_questManager = this;
    }
  }
}

void QuestManager::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::N)) TestingWaveDeleteThisFunc();
  if (!BattleState::Get().IsGame || isWinner()) return;
  _groupTimer -= engine::Time::deltaTime();
  const Quest& quest = currentQuest();
  // Two groups make a wave: the frame after the second one moves on to the next wave, so a quest
  // with Wave 3 spawns six groups, at least 2 seconds apart.
  if (_groupCouner > 1) {
    _groupCouner = 0;
    _tempWave += 1;
  } else if (_groupTimer <= 0 && _tempWave < quest.Wave && !_points.empty()) {
    // Takes the spawn points in turn and wraps to the first after the last.
    _tempPoint = _tempPoint + 1 >= static_cast<int32_t>(_points.size()) ? 0 : _tempPoint + 1;
    const engine::Vector3 at = _points[static_cast<size_t>(_tempPoint)]->position();
    engine::GameObject* group = engine::Instantiate(*quest.WavePrefabs[static_cast<size_t>(_tempWave)]);
    group->transform()->position(at);
    group->transform()->localEulerAngles({});
    group->SetActive(true);
    _groupCouner += 1;
    _groupTimer = 2;
    // The boss comes with the first group of the last wave, at the same point; the counter stops
    // the second group from bringing another.
    if (quest.Boss > 0 && quest.Wave == _tempWave + 1 && _tempBoos <= 0 && quest.BossPrefab != nullptr) {
      engine::GameObject* boss = engine::Instantiate(*quest.BossPrefab);
      boss->transform()->position(at);
      boss->SetActive(true);
      _tempBoos += 1;
    }
  }
  PlayerWinner();
}

void QuestManager::PlayerWinner() {
  // Looks at the wave count alone, not at enemies still alive, and a fallen castle blocks the step
  // up.
  if (_tempWave == currentQuest().Wave && !isWinner() && !MainBuild::Isdead()) {
    _playerData->SetLevel();
    // Must follow SetLevel, whose new level selects the quest, and precede SetEnemyTarget, which
    // prepares that quest's templates.
    CheckWaveLevel();
    _groupCouner = 0;
    _tempWave = 0;
    SetEnemyTarget();
  }
}

void QuestManager::TestingWaveDeleteThisFunc() {
  _tempWave = currentQuest().Wave;
  PlayerWinner();
}

void QuestManager::AdsPlayerContinue() {
  // Both values must be stored before the scene loads: the new PlayerData reads the level in Awake
  // and the new QuestManager the quest number in Start.
  PlayerPrefs::SetInt("_waveLevelContinue", _waveLevel);
  PlayerPrefs::SetInt("tempLevel", _playerData->GetLevel());
  ContinueCounter(ContinueCounter() + 1);
  engine::SceneManager::LoadScene(0);
}

// Changes only the label; no money is paid here.
void QuestManager::AdsX2WinMoneyText() {
  if (_moneyReward == nullptr) return;
  _moneyReward->text(std::to_string(currentQuest().money * 2));
  _moneyReward->color(engine::Color32(240, 117, 255, 255));
}

}  // namespace battle
