/*
 * Hands out the one shared set of battle values and of hooks.
 */
#include "battle/BattleState.h"

#include "core/base/SystemState.h"

namespace battle {

BattleState& BattleState::Get() { return Master::SystemState::Of<BattleState>(); }
BattleHooks& BattleHooks::Get() { return Master::SystemState::Of<BattleHooks>(); }

}  // namespace battle
