/*
 * Runs timed boosts, with one countdown slot in _timer per entry of generalSpellTimers.
 * UseAdsSpell fills a slot and switches its effect on in BattleState and, for speed, in the engine
 * clock; Update drains the slot and calls Undo once it is empty. Update goes by the two bonus
 * flags and not by the slot values, so flag, slot and effect have to change together.
 */
#include "meta/AdsButton.h"

#include "battle/BattleState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Image.h"

namespace meta {

namespace {

template <class T>
T* At(const std::vector<T*>& items, size_t index) {
  return index < items.size() ? items[index] : nullptr;
}

}  // namespace

void AdsButton::Awake() {
  battle::BattleState::Get().TimeScaleValue = 1;
  _timer.assign(generalSpellTimers.size(), 0);
}

bool AdsButton::IsRunning(int32_t id) const {
  return id >= 0 && static_cast<size_t>(id) < _timer.size() && _timer[static_cast<size_t>(id)] > 0;
}

void AdsButton::UseAdsSpell(int32_t id) {
  if (id < 0 || static_cast<size_t>(id) >= generalSpellTimers.size()) return;
  const auto index = static_cast<size_t>(id);
  // Covers a call before Awake or a length list that has grown since; the time left in existing
  // slots is kept.
  if (_timer.size() < generalSpellTimers.size()) _timer.resize(generalSpellTimers.size(), 0);
  // Sets the time instead of adding to it: a second use with 20 of 60 seconds left gives 60, not
  // 80.
  _timer[index] = generalSpellTimers[index];
  battle::BattleState& state = battle::BattleState::Get();
  if (id == kMoney) {
    state.MoneyBonusX = 3;
    _isMoneyBonus = true;
  }
  if (id == kSpeed) {
    state.TimeScaleValue = 2;
    engine::Time::timeScale(2);
    _isTimeBonus = true;
  }
  if (engine::GameObject* indicator = At(spellObjects, index)) indicator->SetActive(true);
}

void AdsButton::Update() {
  const float dt = engine::Time::deltaTime();
  for (size_t id = 0; id < _timer.size(); ++id) {
    const bool running = id == kSpeed ? _isTimeBonus : (id == kMoney ? _isMoneyBonus : false);
    if (!running) continue;
    if (_timer[id] > 0) {
      _timer[id] -= dt;
      // Share of the time left: 45 of 60 seconds fills 0.75.
      if (engine::Image* fill = At(timerProgess, id)) fill->fillAmount(_timer[id] / generalSpellTimers[id]);
    }
    if (_timer[id] <= 0) Undo(id);
  }
}

void AdsButton::Undo(size_t id) {
  _timer[id] = 0;
  if (engine::GameObject* indicator = At(spellObjects, id)) indicator->SetActive(false);
  battle::BattleState& state = battle::BattleState::Get();
  if (id == kMoney) {
    state.MoneyBonusX = 1;
    _isMoneyBonus = false;
  } else if (id == kSpeed) {
    state.TimeScaleValue = 1;
    engine::Time::timeScale(1);
    _isTimeBonus = false;
  }
}

}  // namespace meta
