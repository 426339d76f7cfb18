/*
 * Runs timed boosts for two warrior lines, each with its own timer, step counter and UI entries in
 * arrays indexed by line. The paid paths check the wallet and then reach RunRampage, which starts
 * the boost and its clock; Update counts each active line down and ends it through StopRampage.
 * Both lines share one duration, kept in PlayerPrefs. SetMoney takes a signed change, so charges
 * are negative.
 */
#include "battle/Rampage.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "audio/AudioManager.h"
#include "battle/GameWallet.h"
#include "meta/WarriorsCoreUpgrade.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace battle {

using engine::PlayerPrefs;

void Rampage::Start() {
  if (_wallet == nullptr) _wallet = engine::FindObjectOfType<GameWallet>();
  if (_audioManager == nullptr) _audioManager = engine::FindObjectOfType<Master::AudioManager>();
  // The stored duration replaces the default; without one, 10 is saved at once.
  if (PlayerPrefs::HasKey("timerRampage")) {
    timerRampage = PlayerPrefs::GetFloat("timerRampage");
  } else {
    timerRampage = 10;
    PlayerPrefs::SetFloat("timerRampage", timerRampage);
  }
  ShowTimer();
}

void Rampage::ShowTimer() {
  if (timerRampageDisplayText == nullptr) return;
  char text[32];
  std::snprintf(text, sizeof text, "%.1fs", static_cast<double>(timerRampage));
  timerRampageDisplayText->text(text);
}

void Rampage::UseRampage(int32_t id) {
  if (id < 0 || id > 1 || _wallet == nullptr) return;
  const int32_t cost = kLineCost[static_cast<size_t>(id)];
  if (_wallet->GetMoney() < cost) return;
  _wallet->SetMoney(static_cast<float>(-cost));
  RunRampage(id);
}

void Rampage::RampageButtonLine(int32_t id) {
  if (id < 0 || id > 1 || _wallet == nullptr) return;
  const int32_t linePrice = price[static_cast<size_t>(id)];
  if (_wallet->GetMoney() < linePrice) return;
  // What is left after price[id] must cover the line's own cost, or nothing is charged.
  if (static_cast<int32_t>(_wallet->money() - static_cast<float>(linePrice)) < kLineCost[static_cast<size_t>(id)]) {
    return;
  }
  _wallet->SetMoney(static_cast<float>(-linePrice));
  UseRampage(id);
}

void Rampage::RunRampage(int32_t id) {
  if (id < 0 || id > 1) return;
  const auto line = static_cast<size_t>(id);
  // Starting a line that is still running refills its timer instead of adding to it.
  _timer[line] = timerRampage;
  if (line < _warriorsLine.size() && !_cycle.empty()) {
    // Read before the counter rises, so the first run takes entry 0; once the counter passes the
    // end of _cycle, the last entry repeats.
    const size_t index = std::min(static_cast<size_t>(_multiplier[line]), _cycle.size() - 1);
    _warriorsLine[line]->UseRampage(_cycle[index]);
  }
  if (_activeUITimer[line] != nullptr) _activeUITimer[line]->SetActive(true);
  // The counter stops at 4, so the label runs from X2 after the first start to X5.
  if (_multiplier[line] <= 3) _multiplier[line] += 1;
  if (multiplierDisplayText[line] != nullptr) {
    multiplierDisplayText[line]->text("X" + std::to_string(_multiplier[line] + 1));
  }
  SetActive(id, true);
  if (_audioManager != nullptr) _audioManager->SFXPlay(8);
}

void Rampage::SetActive(int32_t id, bool value) { (id == 0 ? _isActive1 : _isActive2) = value; }

// The id indexes the arrays unchecked, so it must be 0 or 1.
void Rampage::StopRampage(int32_t id) {
  const auto line = static_cast<size_t>(id);
  if (line < _warriorsLine.size()) _warriorsLine[line]->StopRampage();
  SetActive(id, false);
  if (_activeUITimer[line] != nullptr) _activeUITimer[line]->SetActive(false);
}

void Rampage::Update() {
  for (int32_t id = 0; id < 2; ++id) {
    if (!isActive(id)) continue;
    const auto line = static_cast<size_t>(id);
    _timer[line] -= engine::Time::deltaTime();
    if (progress[line] != nullptr) progress[line]->fillAmount(_timer[line] / timerRampage);
    if (_timer[line] <= 0) StopRampage(id);
  }
}

void Rampage::Upgrade() {
  timerRampage += 0.5f;
  PlayerPrefs::SetFloat("timerRampage", timerRampage);
  ShowTimer();
}

}  // namespace battle
