// The upgrade and shop windows: tab pages with their highlights and the gem shop toggle.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/SoundCue.h"
#include "platform/engine/MonoBehaviour.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace meta {

class WindowsUI : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

  // Toggles the gem shop (`id` is not used).
  void GemShopOpen(int32_t id);
  void WindowTabs(int32_t id);
  void UpgradeWindowsShow() {}

  std::vector<engine::GameObject*> _buttonActive;
  engine::GameObject* globalWindow = nullptr;
  std::vector<engine::GameObject*> UpgradeWindows;
  std::vector<engine::GameObject*> ShopWindow;
  battle::SoundCue _clickAudios{"click"};
  bool _isopen = false;
  bool _isopengem = false;
};

// The loading screen: loads `sceneID` in the background and fills with its progress.
class LevelLoading : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void Start() override;

  int32_t sceneID = 0;
  engine::Image* sceneProgress = nullptr;

 private:
  engine::Routine Load();
};

// The privacy consent window.
class gdpr : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void Start() override;

  void Terms();
  void Policy();
  void Accept();

  int32_t showWin = 0;
  engine::GameObject* gdprWindow = nullptr;
  std::string termsUrl;
  std::string policyUrl;
};

// The guided first run, always found finished: it marks the tutorial done when created.
class Tutorial : public engine::MonoBehaviour {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
  void Awake() override;
  static bool isTutorial();

  engine::GameObject* pointer = nullptr;
  engine::GameObject* skipButton = nullptr;
};

}  // namespace meta
