/*
 * Keeps the pause state, the HideGo objects and the listeners in step with the map of open
 * dialogs. OpenDialog enters a dialog in the map before its Open calls back into OnDialogOpen, and
 * OnDialogClose erases it before reporting, so both see the new state. Update, registered with
 * SPlayer by the constructor, measures the time without dialogs and starts waiting actions one by
 * one.
 */
#include "ui/SDialogManager.h"

#include <algorithm>
#include <typeinfo>

#include "core/SPlayer.h"
#include "core/base/SystemState.h"
#include "platform/engine/Time.h"
#include "ui/HideGo.h"

namespace Master {
namespace {

constexpr float kEmptyDialogSeconds = 1.0f;

// Held apart from the manager, so that subscribing does not create the manager.
struct ListenerState {
  SDialogManager::Listener listener;
};

}  // namespace

SDialogManager& SDialogManager::instance() { return SystemState::Of<SDialogManager>(); }

SDialogManager::Listener& SDialogManager::listener() { return SystemState::Of<ListenerState>().listener; }

SDialogManager::SDialogManager() { SPlayer::AddUpdate(SPlayer::UpdateCallback(this, &SDialogManager::Update)); }

SDialogManager::~SDialogManager() = default;

void SDialogManager::UpdateRunning() { SPlayer::isRunning(_dialogs.empty()); }

void SDialogManager::OnDialogOpen(SDialog* dialog) {
  UpdateRunning();
  if (HideGo* hideGo = HideGo::Instance()) hideGo->Hide();
  listener().EmitEvent(EventType::OnDialogOpen, typeid(*dialog));
}

void SDialogManager::OnDialogClose(SDialog* dialog) {
  auto it = _dialogs.find(dialog->shortClassName());
  // Keeps the dialog alive for the rest of its Close even when the manager held the last reference.
  std::shared_ptr<SDialog> closing;
  // The entry goes only when it holds this very dialog; another one under the same name stays.
  if (it != _dialogs.end() && it->second.get() == dialog) {
    closing = it->second;
    _dialogs.erase(it);
  }
  UpdateRunning();
  if (HideGo* hideGo = HideGo::Instance(); hideGo && _dialogs.empty()) hideGo->Show();
  listener().EmitEvent(EventType::OnDialogClose, typeid(*dialog));
}

void SDialogManager::CloseAllDialog() {
  // Close erases from _dialogs, which would break a loop over the map itself; the copied pointers
  // also keep each dialog alive until its turn.
  std::vector<std::shared_ptr<SDialog>> snapshot;
  snapshot.reserve(_dialogs.size());
  for (const auto& [key, dialog] : _dialogs) snapshot.push_back(dialog);
  for (const auto& dialog : snapshot) dialog->Close();
}

void SDialogManager::Clear() {
  _dialogs.clear();
  _waitCreateDialogList.clear();
}

void SDialogManager::AddDialogToWaitList(WaitAction action) {
  _waitCreateDialogList.push_back(std::move(action));
  // Each addition restarts the one-second wait.
  _emptyDialogDuration = 0;
}

void SDialogManager::InsertDialogToWaitList(WaitAction action, int index) {
  // With three actions waiting, an index of -1 becomes 0 and one of 9 becomes 3, the end.
  const auto at =
      static_cast<std::ptrdiff_t>(std::clamp<int>(index, 0, static_cast<int>(_waitCreateDialogList.size())));
  _waitCreateDialogList.insert(_waitCreateDialogList.begin() + at, std::move(action));
  _emptyDialogDuration = 0;
}

void SDialogManager::CheckDialogWaitList() {
  if (!_dialogs.empty() || _waitCreateDialogList.empty()) return;
  // Taken off the queue before it runs, so the action may itself queue others.
  WaitAction action = std::move(_waitCreateDialogList.front());
  _waitCreateDialogList.erase(_waitCreateDialogList.begin());
  if (action) action();
}

void SDialogManager::Update() {
  if (!_dialogs.empty()) {
    _emptyDialogDuration = 0;
    return;
  }
  _emptyDialogDuration += engine::Time::deltaTime();
  if (_emptyDialogDuration >= kEmptyDialogSeconds && !_waitCreateDialogList.empty()) {
    CheckDialogWaitList();
    // If the action opened no dialog the time is left as it is, still past the limit, so the next
    // action can run on the following frame.
    if (!_dialogs.empty()) _emptyDialogDuration = 0;
  }
}

}  // namespace Master
