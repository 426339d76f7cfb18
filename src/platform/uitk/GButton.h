// A clickable component: title ("title" child), icon ("icon" child), selection by mode
// (common, check, radio), a click sound (the item's, or the config's button sound), and the
// look pages of its controller "button" ("up", "down", "over", "selectedOver", "disabled",
// "selectedDisabled") when the package gives it one.
#pragma once

#include <string>

#include "platform/uitk/GComponent.h"

namespace uitk {

class GButton : public GComponent {
 public:
  GButton();
  ObjectType type() const override { return ObjectType::Button; }

  static constexpr const char* kUp = "up";
  static constexpr const char* kDown = "down";
  static constexpr const char* kOver = "over";
  static constexpr const char* kSelectedOver = "selectedOver";
  static constexpr const char* kDisabled = "disabled";
  static constexpr const char* kSelectedDisabled = "selectedDisabled";

  std::string title() const { return _title; }
  void title(std::string value);
  std::string selectedTitle() const { return _selectedTitle; }
  void selectedTitle(std::string value);
  std::string text() const override { return _title; }
  void text(std::string value) override { title(std::move(value)); }
  std::string icon() const override { return _icon; }
  void icon(std::string value) override;
  std::string selectedIcon() const { return _selectedIcon; }
  void selectedIcon(std::string value);
  Color titleColor() const;
  void titleColor(Color value);
  int titleFontSize() const;
  void titleFontSize(int value);
  GTextField* GetTextField() const;

  bool selected() const { return _selected; }
  // Raises no event; a click on a check or radio button does (Changed).
  void selected(bool value);
  ButtonMode mode() const { return _mode; }
  void mode(ButtonMode value);
  // Package url of the click sound; empty uses the config's button sound.
  std::string sound() const { return _sound; }
  void sound(std::string value) { _sound = std::move(value); }
  float soundVolumeScale() const { return _soundVolumeScale; }
  void soundVolumeScale(float value) { _soundVolumeScale = value; }
  bool changeStateOnClick() const { return _changeStateOnClick; }
  void changeStateOnClick(bool value) { _changeStateOnClick = value; }
  // A radio button selects this page of the controller when selected.
  Controller* relatedController() const { return _relatedController; }
  void relatedController(Controller* value) { _relatedController = value; }
  std::string relatedPageId() const { return _relatedPageId; }
  void relatedPageId(std::string value) { _relatedPageId = std::move(value); }
  // The current look page ("up", "down", ...).
  std::string state() const { return _state; }

  // Acts as if clicked: plays the sound, changes selection, raises Click (bubbling).
  void FireClick(bool downEffect = true);

  using GComponent::grayed;
  void grayed(bool value) override;
  void ConstructFromResource(const PackageItem* item) override;

 protected:
  void HandleControllerChanged(Controller* controller) override;

 private:
  void SetState(const std::string& state);
  void UpdateTitle();
  void UpdateIcon();
  void OnTouchBeginHandler(EventContext& context);
  void OnTouchEndHandler(EventContext& context);
  void OnClickHandler(EventContext& context);

  std::string _title;
  std::string _selectedTitle;
  std::string _icon;
  std::string _selectedIcon;
  std::string _sound;
  float _soundVolumeScale = 1;
  bool _selected = false;
  bool _down = false;
  bool _changeStateOnClick = true;
  ButtonMode _mode = ButtonMode::Common;
  Controller* _buttonController = nullptr;
  Controller* _relatedController = nullptr;
  std::string _relatedPageId;
  std::string _state = kUp;
};

}  // namespace uitk
