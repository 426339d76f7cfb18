// The registry of open dialogs (one per class, by its short class name) and the queue of
// dialog-opening actions. While any dialog is open the game is paused (SPlayer::isRunning),
// the HideGo objects are hidden, and open/close events go out with the dialog's class.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/base/ISRemoveAbleContainer.h"
#include "core/base/SLockList.h"
#include "platform/engine/Debug.h"
#include "platform/uitk/GObject.h"
#include "ui/SDialog.h"
#include "ui/ShortTypeName.h"

namespace Master {

class SystemState;

class SDialogManager {
 public:
  enum class EventType : int32_t { OnDialogOpen = 0, OnDialogClose = 1 };

  // Open/close events; callbacks receive the dialog's class.
  class Listener : public ISRemoveAbleContainer {
   public:
    using Callback = std::function<void(std::type_index)>;
    void OnDialogOpen(const void* objKey, Callback callback) {
      _items.Add(objKey, EventType::OnDialogOpen, std::move(callback));
    }
    void OnDialogClose(const void* objKey, Callback callback) {
      _items.Add(objKey, EventType::OnDialogClose, std::move(callback));
    }
    void EmitEvent(EventType eventType, std::type_index dialogType) {
      for (const Callback& callback : _items[eventType]) callback(dialogType);
    }
    void Remove(const void* objKey) override { _items.Remove(objKey); }

   private:
    SLockList<EventType, Callback> _items;
  };

  using WaitAction = std::function<void()>;

  // Made on first use, in the system state; its Update joins the player's frame step.
  static SDialogManager& instance();
  static Listener& listener();

  int dialogCount() const { return static_cast<int>(_dialogs.size()); }
  bool hasAnyDialog() const { return !_dialogs.empty(); }

  // The open dialog of class T, made first when there is none; opening an open one does nothing.
  template <class T, class... A>
  std::shared_ptr<T> OpenDialog(A&&... args);
  template <class T>
  std::shared_ptr<T> GetDialog() const;
  template <class T>
  bool HasDialog() const {
    return _dialogs.count(ShortTypeName(typeid(T))) != 0;
  }
  template <class T>
  void CloseDialog() {
    if (auto dialog = GetDialog<T>(); dialog && dialog->isOpen()) dialog->Close();
  }
  void CloseAllDialog();
  // Forgets every dialog and empties the wait list; nothing is closed.
  void Clear();

  void AddDialogToWaitList(WaitAction action);
  void InsertDialogToWaitList(WaitAction action, int index);
  // Runs the first queued action when no dialog is open.
  void CheckDialogWaitList();
  size_t waitCount() const { return _waitCreateDialogList.size(); }

  void OnDialogOpen(SDialog* dialog);
  void OnDialogClose(SDialog* dialog);
  // Once per frame: the queue runs after a second with no dialog open.
  void Update();

  SDialogManager(const SDialogManager&) = delete;
  SDialogManager& operator=(const SDialogManager&) = delete;
  ~SDialogManager();

 private:
  friend class SystemState;
  SDialogManager();
  void UpdateRunning();

  std::map<std::string, std::shared_ptr<SDialog>> _dialogs;
  std::vector<WaitAction> _waitCreateDialogList;
  float _emptyDialogDuration = 0;
};

template <class T, class... A>
std::shared_ptr<T> SDialogManager::OpenDialog(A&&... args) {
  static_assert(std::is_base_of_v<SDialog, T>, "dialogs derive from SDialog");
  const std::string key = ShortTypeName(typeid(T));
  auto it = _dialogs.find(key);
  if (it == _dialogs.end()) {
    std::shared_ptr<T> made = uitk::GObject::Create<T>();
    made->name(key);
    it = _dialogs.emplace(key, made).first;
  }
  std::shared_ptr<T> dialog = std::dynamic_pointer_cast<T>(it->second);
  if (!dialog) {
    engine::Debug::LogError("SDialogManager: another dialog class is open under the name " + key);
    return nullptr;
  }
  const SDialog::Args list{std::any(std::forward<A>(args))...};
  dialog->Open(&list);
  return dialog;
}

template <class T>
std::shared_ptr<T> SDialogManager::GetDialog() const {
  auto it = _dialogs.find(ShortTypeName(typeid(T)));
  return it == _dialogs.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
}

}  // namespace Master
