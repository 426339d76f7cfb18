// A pressable control of the scene UI. Click() runs onClick when the button is interactable
// and active and enabled; the EventSystem calls it for a press and release over the button's
// graphic (the Graphic on its own object), bots and tests call it directly.
#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ui/ButtonClickedEvent.h"

namespace engine {

class Graphic;

class Button : public Behaviour {
 public:
  Button() = default;
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
  void RemapReferences(const ObjectRemap& remap) override { onClick_.RemapReferences(remap); }

  ButtonClickedEvent& onClick() { return onClick_; }
  bool interactable() const { return interactable_; }
  void interactable(bool value) { interactable_ = value; }
  // The graphic that takes the pointer: the first Graphic on the same object.
  Graphic* targetGraphic() const;
  // Returns whether the handlers ran.
  bool Click();
  int clickCount() const { return clicks_; }

 private:
  ButtonClickedEvent onClick_;
  bool interactable_ = true;
  int clicks_ = 0;
};

}  // namespace engine
