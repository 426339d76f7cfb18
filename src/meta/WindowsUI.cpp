/*
 * Drives the menu screens: it switches upgrade tabs, toggles the gem shop, loads a scene behind a
 * progress bar, records consent and marks the tutorial as done. The components work independently
 * of each other. Consent and tutorial results go to PlayerPrefs, and the tutorial flag is also set
 * in the shared BattleState, where isTutorial reads it.
 */
#include "meta/WindowsUI.h"

#include "battle/BattleState.h"
#include "platform/engine/Application.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Image.h"

namespace meta {

using engine::PlayerPrefs;

void WindowsUI::WindowTabs(int32_t id) {
  _clickAudios.Play();
  for (engine::GameObject* page : UpgradeWindows) {
    if (page != nullptr) page->SetActive(false);
  }
  for (engine::GameObject* highlight : _buttonActive) {
    if (highlight != nullptr) highlight->SetActive(false);
  }
  // A negative id becomes a huge unsigned index and fails both range checks, so an unknown tab
  // leaves the pages and highlights hidden.
  const auto index = static_cast<size_t>(id);
  if (index < UpgradeWindows.size() && UpgradeWindows[index] != nullptr) UpgradeWindows[index]->SetActive(true);
  if (index < _buttonActive.size() && _buttonActive[index] != nullptr) _buttonActive[index]->SetActive(true);
}

void WindowsUI::GemShopOpen(int32_t /*id*/) {
  _clickAudios.Play();
  // The flag decides, not the window's own state: the first call opens the shop and the second
  // closes it.
  _isopengem = !_isopengem;
  if (!ShopWindow.empty() && ShopWindow[0] != nullptr) ShopWindow[0]->SetActive(_isopengem);
}

void LevelLoading::Start() { StartCoroutine(Load()); }

engine::Routine LevelLoading::Load() {
  engine::AsyncOperation* operation = engine::SceneManager::LoadSceneAsync(sceneID);
  if (operation == nullptr) co_return;
  while (!operation->isDone()) {
    // The bar is full once progress reaches 0.9; a progress of 0.45 fills half of it.
    if (sceneProgress != nullptr) sceneProgress->fillAmount(operation->progress() / 0.9f);
    co_await engine::NextFrame{};
  }
}

void gdpr::Start() { showWin = PlayerPrefs::GetInt("showWin"); }

void gdpr::Terms() {
  if (!termsUrl.empty()) engine::Application::OpenURL(termsUrl);
}

void gdpr::Policy() {
  if (!policyUrl.empty()) engine::Application::OpenURL(policyUrl);
}

void gdpr::Accept() {
  PlayerPrefs::SetInt("showWin", 1);
  if (gdprWindow != nullptr) gdprWindow->SetActive(false);
}

bool Tutorial::isTutorial() { return battle::BattleState::Get().isTutorial; }

void Tutorial::Awake() {
  PlayerPrefs::SetInt("TutorialUI", 1);
  battle::BattleState::Get().isTutorial = true;
  if (pointer != nullptr) pointer->SetActive(false);
  if (skipButton != nullptr) skipButton->SetActive(false);
}

}  // namespace meta
