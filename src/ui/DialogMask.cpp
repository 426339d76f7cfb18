/*
 * Switches its object on and off from the open and close events, asking the manager each time
 * whether a dialog remains.
 */
#include "ui/DialogMask.h"

#include "platform/engine/GameObject.h"
#include "ui/SDialogManager.h"

namespace Master {

void DialogMask::Awake() {
  SDialogManager::Listener& events = SDialogManager::listener();
  events.OnDialogOpen(this, [this](std::type_index) { Refresh(); });
  events.OnDialogClose(this, [this](std::type_index) { Refresh(); });
  gameObject()->SetActive(false);
}

// `this` was the key of both subscriptions, so one call removes both.
void DialogMask::OnDestroy() { SDialogManager::listener().Remove(this); }

void DialogMask::Refresh() { gameObject()->SetActive(SDialogManager::instance().hasAnyDialog()); }

}  // namespace Master
