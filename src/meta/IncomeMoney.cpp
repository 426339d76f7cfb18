#include "meta/IncomeMoney.h"

#include "battle/BattleState.h"
#include "platform/engine/PlayerPrefs.h"

namespace meta {

float IncomeMoney::MoneyForKill() { return battle::BattleState::Get().MoneyForKill; }

void IncomeMoney::Awake() {
  battle::BattleState::Get().MoneyForKill = engine::PlayerPrefs::GetFloat("MoneyForKill", 0.4f);
}

}  // namespace meta
