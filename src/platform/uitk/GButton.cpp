/*
 * Keeps a clickable component's selection, texts, icon and look page in step. Touch and roll
 * events choose a look through SetState, while a click, the selected setter or a change of the
 * related controller alters the shared selected flag and then refreshes look, title and icon.
 * Child objects named "title" and "icon" do the showing, and the controller named "button", looked
 * up during construction from a resource, holds the look pages. Without these parts the button
 * still tracks its state.
 */
#include "platform/uitk/GButton.h"

#include "platform/uitk/Controller.h"
#include "platform/uitk/GLabel.h"
#include "platform/uitk/GRoot.h"
#include "platform/uitk/GTextField.h"
#include "platform/uitk/PackageItem.h"
#include "platform/uitk/Stage.h"

namespace uitk {

GButton::GButton() {
  onTouchBegin().Add([this](EventContext& c) { OnTouchBeginHandler(c); }, this);
  onTouchEnd().Add([this](EventContext& c) { OnTouchEndHandler(c); }, this);
  onClick().Add([this](EventContext& c) { OnClickHandler(c); }, this);
  onRollOver().Add(
      [this] {
        // While the button is pressed, rolling in or out leaves the down look alone; the touch end
        // picks the next look.
        if (!_down) SetState(_selected ? kSelectedOver : kOver);
      },
      this);
  onRollOut().Add(
      [this] {
        if (!_down) SetState(_selected ? kDown : kUp);
      },
      this);
}

namespace {
// The button an event belongs to: the nearest button at or above the initiator.
const GButton* OwningButton(GObject* initiator) {
  // With one button nested in another, a touch on the inner one also concerns the outer one's
  // handlers. Stopping at the nearest button lets the outer one see that the event is not its own.
  for (GObject* o = initiator; o != nullptr; o = o->hostParent()) {
    if (const GButton* b = o->asButton()) return b;
  }
  return nullptr;
}
}  // namespace

void GButton::title(std::string value) {
  _title = std::move(value);
  UpdateTitle();
}

void GButton::selectedTitle(std::string value) {
  _selectedTitle = std::move(value);
  UpdateTitle();
}

void GButton::icon(std::string value) {
  _icon = std::move(value);
  UpdateIcon();
}

void GButton::selectedIcon(std::string value) {
  _selectedIcon = std::move(value);
  UpdateIcon();
}

void GButton::UpdateTitle() {
  // An empty selected title means that the normal title is shown in both states.
  if (GObject* t = GetChild("title")) t->text(_selected && !_selectedTitle.empty() ? _selectedTitle : _title);
  MarkChanged();
}

void GButton::UpdateIcon() {
  if (GObject* i = GetChild("icon")) i->icon(_selected && !_selectedIcon.empty() ? _selectedIcon : _icon);
}

GTextField* GButton::GetTextField() const {
  GObject* t = GetChild("title");
  if (t == nullptr) return nullptr;
  if (GTextField* tf = t->asTextField()) return tf;
  // The title child may itself be a label or a button, so the search continues inside it until a
  // text field is found.
  if (GLabel* l = t->asLabel()) return l->GetTextField();
  if (GButton* b = t->asButton()) return b->GetTextField();
  return nullptr;
}

Color GButton::titleColor() const {
  const GTextField* tf = GetTextField();
  return tf != nullptr ? tf->color() : Color{0, 0, 0, 1};
}

void GButton::titleColor(Color value) {
  if (GTextField* tf = GetTextField()) tf->color(value);
}

int GButton::titleFontSize() const {
  const GTextField* tf = GetTextField();
  return tf != nullptr ? tf->fontSize() : 0;
}

void GButton::titleFontSize(int value) {
  if (GTextField* tf = GetTextField()) tf->fontSize(value);
}

void GButton::selected(bool value) {
  // A common button cannot be selected, and an unchanged value must not touch the controller
  // again.
  if (_mode == ButtonMode::Common || value == _selected) return;
  _selected = value;
  SetState(_selected ? kDown : kUp);
  UpdateTitle();
  UpdateIcon();
  // The flag is already set here, so if the controller reports the new page back,
  // HandleControllerChanged finds nothing to change and the exchange ends.
  if (_selected && _relatedController != nullptr && !_relatedPageId.empty()) {
    _relatedController->selectedPageId(_relatedPageId);
  }
}

void GButton::mode(ButtonMode value) {
  if (value == _mode) return;
  // Deselecting has to come before the mode is stored, because the setter ignores calls once the
  // mode is Common.
  if (value == ButtonMode::Common) selected(false);
  _mode = value;
}

void GButton::SetState(const std::string& state) {
  // This records the requested look, which can differ from the page shown when the button is
  // grayed or the controller lacks that page.
  _state = state;
  if (_buttonController == nullptr) return;
  const bool gray = effectiveGrayed();
  auto pick = [&](const char* page) { return _buttonController->HasPage(page); };
  std::string page = state;
  // Gray wins over any requested look if a "disabled" page exists. Otherwise a missing page falls
  // back: "selectedOver" becomes "down" if there is such a page, and "over" becomes "up".
  if (gray && pick(kDisabled)) {
    page = _selected && pick(kSelectedDisabled) ? kSelectedDisabled : kDisabled;
  } else if (!pick(page.c_str())) {
    page = (page == kSelectedOver || page == kDown) && pick(kDown) ? kDown : kUp;
  }
  _buttonController->SetSelectedPage(page);
}

void GButton::grayed(bool value) {
  GComponent::grayed(value);
  SetState(_selected ? kDown : kUp);
}

void GButton::HandleControllerChanged(Controller* controller) {
  GComponent::HandleControllerChanged(controller);
  if (controller != nullptr && controller == _relatedController) {
    // Leaving the related page also deselects the button, which is how one radio button gives way
    // to another on the same controller.
    const bool now = controller->selectedPageId() == _relatedPageId;
    if (now != _selected) {
      _selected = now;
      SetState(_selected ? kDown : kUp);
      UpdateTitle();
      UpdateIcon();
    }
  }
}

void GButton::OnTouchBeginHandler(EventContext& context) {
  if (OwningButton(context.initiator) != this) return;
  _down = true;
  SetState(kDown);
}

void GButton::OnTouchEndHandler(EventContext& context) {
  // A release counts only after a press that began on this button.
  if (OwningButton(context.initiator) != this || !_down) return;
  _down = false;
  if (_mode == ButtonMode::Common) {
    SetState(kUp);
  } else {
    SetState(_selected ? kDown : kUp);
  }
}

void GButton::OnClickHandler(EventContext& context) {
  if (OwningButton(context.initiator) != this) return;
  Stage* stage = Stage::Current();
  if (stage != nullptr) {
    // The sound plays before the default-prevented check, so it is heard even when the click
    // changes no state. Volumes multiply: 0.5 here and 0.8 in the config give 0.4.
    const std::string& url = !_sound.empty() ? _sound : stage->config().buttonSound;
    if (!url.empty() && stage->root() != nullptr) {
      stage->root()->PlayOneShotSound(url, _soundVolumeScale * stage->config().buttonSoundVolumeScale);
    }
  }
  if (context.isDefaultPrevented() || !_changeStateOnClick) return;
  if (_mode == ButtonMode::Check) {
    _selected = !_selected;
  } else if (_mode == ButtonMode::Radio && !_selected) {
    // A radio button that is already selected takes the return below, so clicking it again neither
    // clears it nor raises Changed.
    _selected = true;
  } else {
    return;
  }
  SetState(_selected ? kDown : kUp);
  UpdateTitle();
  UpdateIcon();
  if (_selected && _relatedController != nullptr && !_relatedPageId.empty()) {
    _relatedController->selectedPageId(_relatedPageId);
  }
  // Changed comes last, so a listener sees the new selection, look and controller page.
  if (EventListener* l = FindListener(EventType::Changed)) l->Call();
}

void GButton::FireClick(bool downEffect) {
  // The down look would last no frame here; the click alone is what callers observe.
  (void)downEffect;
  DispatchEvent(EventType::Click);
}

void GButton::ConstructFromResource(const PackageItem* item) {
  GComponent::ConstructFromResource(item);
  _buttonController = GetController("button");
  // Texts from the built children serve as defaults; the "button" block replaces them only where
  // it has the key.
  if (GObject* t = GetChild("title")) _title = t->text();
  if (GObject* i = GetChild("icon")) _icon = i->icon();
  if (item != nullptr) {
    const auto block = item->description.find("button");
    if (block != item->description.end() && block->is_object()) {
      const std::string m = block->value("mode", "common");
      // An unknown mode name counts as common.
      _mode = m == "check" ? ButtonMode::Check : m == "radio" ? ButtonMode::Radio : ButtonMode::Common;
      _sound = block->value("sound", "");
      _soundVolumeScale = block->value("volume", 1.0f);
      if (block->contains("title")) _title = block->value("title", "");
      _selectedTitle = block->value("selectedTitle", "");
      if (block->contains("icon")) _icon = block->value("icon", "");
      _selectedIcon = block->value("selectedIcon", "");
      // The field is set directly, so no related controller is switched during construction; the
      // three calls at the end apply the result.
      if (block->value("selected", false) && _mode != ButtonMode::Common) _selected = true;
    }
  }
  UpdateTitle();
  UpdateIcon();
  SetState(_selected ? kDown : kUp);
}

}  // namespace uitk
