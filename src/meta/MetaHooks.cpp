/*
 * Connects the battle's hook slots to the analytics and save objects of the meta game. Install
 * puts capture-free functions in the empty slots, and each looks up its target when called, so no
 * pointer to a scene object is kept across scenes.
 */
#include "meta/MetaHooks.h"

#include "battle/BattleState.h"
#include "meta/AppMetEvents.h"
#include "meta/SaveTimers.h"
#include "meta/TimeLastSession.h"
#include "platform/engine/Object.h"

namespace meta {

void MetaHooks::SaveSessionAndTimers() {
  TimeLastSession::SaveTime();
  // The session time is stored even when the scene has no SaveTimers.
  if (auto* saver = engine::FindObjectOfType<SaveTimers>()) saver->SaveTimerEvent();
}

void MetaHooks::Install() {
  battle::BattleHooks& hooks = battle::BattleHooks::Get();
  // A slot that is already filled stays as it is, so calling Install again changes nothing.
  if (!hooks.levelStart)
    hooks.levelStart = [](const char* type, int32_t level, int32_t games) {
      if (auto* events = engine::FindObjectOfType<AppMetEvents>()) events->LevelStartEvent(type, level, games);
    };
  if (!hooks.levelFinish)
    hooks.levelFinish = [](int32_t level, const char* result, int32_t games, float seconds) {
      if (auto* events = engine::FindObjectOfType<AppMetEvents>())
        events->LevelFinishEvent(level, result, games, seconds);
    };
  if (!hooks.saveSessionAndTimers) hooks.saveSessionAndTimers = &MetaHooks::SaveSessionAndTimers;
}

}  // namespace meta
