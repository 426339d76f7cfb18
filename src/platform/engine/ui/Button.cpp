/*
 * Finds the button's graphic and runs its click handlers; a refused click is neither counted nor
 * passed on.
 */
#include "platform/engine/ui/Button.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

Graphic* Button::targetGraphic() const { return GetComponent<Graphic>(); }

bool Button::Click() {
  if (!interactable_ || !isActiveAndEnabled()) return false;
  ++clicks_;
  onClick_.Invoke();
  return true;
}

}  // namespace engine
