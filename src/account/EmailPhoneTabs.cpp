/*
 * Reads and sets the e-mail or phone page through the "type" controllers. Selecting updates the
 * form and both tab buttons together, and skips whichever of them is absent.
 */
#include "account/EmailPhoneTabs.h"

#include "platform/uitk/Controller.h"
#include "platform/uitk/GComponent.h"

namespace account {

// Missing content or a missing controller counts as e-mail mode.
bool IsPhoneMode(const uitk::GComponent* content) {
  uitk::Controller* type = content ? content->GetController("type") : nullptr;
  return type && type->selectedIndex() == 1;
}

void SelectEmailPhoneTab(uitk::GComponent* content, int type) {
  if (!content) return;
  if (uitk::Controller* c = content->GetController("type")) c->selectedIndex(type);
  for (const char* tab : {"Email", "Phone"}) {
    uitk::GObject* button = content->GetChild(tab);
    uitk::GComponent* com = button ? button->asCom() : nullptr;
    if (uitk::Controller* c = com ? com->GetController("type") : nullptr) c->selectedIndex(type);
  }
}

}  // namespace account
