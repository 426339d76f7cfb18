// The menu screen of the battle scene: overlays the field until a run starts.
#pragma once

#include <array>
#include <memory>

#include "platform/engine/MonoBehaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace battle {
class GameWallet;
class PlayerData;
class RandomChest;
}  // namespace battle

namespace Master {
class AudioManager;
}

namespace meta {

class MenuUI : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  void Awake() override;
  void Start() override;

  // Starts the run: the battle screen replaces the menu.
  void StartGame();
  void SaveUserName();

  static bool IsGame();
  static void IsGame(bool value);

  engine::GameObject* _pauseButton = nullptr;
  engine::GameObject* GameUIWrapper = nullptr;
  engine::GameObject* MenuUIWrapper = nullptr;
  std::array<engine::GameObject*, 2> PlayerInfoLevel{};
  std::array<engine::Text*, 2> RecordLevelDisplayText{};
  battle::PlayerData* _playerData = nullptr;
  // The name input's text.
  engine::Text* _usernameText = nullptr;
  Master::AudioManager* _audioManager = nullptr;
  battle::GameWallet* _wallet = nullptr;
  battle::RandomChest* _randomChest = nullptr;
};

}  // namespace meta
