// The root of one stage's tree: windows with a shared modal layer, popups that close on a
// touch outside them, a top layer above everything, the modal wait, and one-shot UI sounds.
// GRoot::inst() is the current stage's root.
#pragma once

#include <memory>
#include <vector>

#include "platform/uitk/GComponent.h"

namespace uitk {

class GGraph;
class PackageItem;
class Stage;

class GRoot : public GComponent {
 public:
  explicit GRoot(Stage* stage);
  ~GRoot() override;
  ObjectType type() const override { return ObjectType::Root; }

  // The current stage's root, or nullptr.
  static GRoot* inst();
  Stage* stage() const { return _stage; }
  float contentScaleFactor() const;

  // Windows: added on top; a modal one puts the modal layer right beneath it.
  void ShowWindow(GComponent* window, bool modal = false);
  void HideWindow(GComponent* window);
  void HideWindowImmediately(GComponent* window, bool dispose = false);
  void BringToFront(GComponent* window);
  void CloseAllWindows();
  bool hasModalWindow() const;
  // The dimming layer (created on first use, in the config's modal colour, root-sized).
  GGraph* modalLayer();

  // A modal blocker above everything: the config's waiting component or the modal layer.
  void ShowModalWait();
  void CloseModalWait();
  bool modalWaiting() const { return _modalWait != nullptr; }

  // Popups: shown above windows, beside `target` when given; a touch outside closes them.
  void ShowPopup(GObject* popup, GObject* target = nullptr, bool downward = true);
  void TogglePopup(GObject* popup, GObject* target = nullptr, bool downward = true);
  void HidePopup(GObject* popup = nullptr);
  bool hasAnyPopup() const { return !_popups.empty(); }
  bool IsPopupShowing(const GObject* popup) const;

  static constexpr int32_t kTopLayerOrder = 1 << 30;
  static constexpr int32_t kModalWaitOrder = kTopLayerOrder + 1;
  // Above windows and popups (sorting order kTopLayerOrder), root-sized, not opaque.
  GComponent* topLayer();

  // Sounds: played through the stage's sound player at soundVolume × volumeScale.
  void PlayOneShotSound(const PackageItem* item, float volumeScale = 1);
  void PlayOneShotSound(std::string_view url, float volumeScale = 1);
  float soundVolume() const { return _soundVolume; }
  void soundVolume(float value) { _soundVolume = value; }
  bool soundEnabled() const { return _soundEnabled; }
  void EnableSound() { _soundEnabled = true; }
  void DisableSound() { _soundEnabled = false; }

  // The input that has focus, or nullptr.
  GObject* focus() const;
  void focus(GObject* value);

  // Closes popups not containing the touched object (the dispatcher calls it on touch begin).
  void CheckPopups(GObject* touched);
  void Dispose() override;

 private:
  void AdjustModalLayer();

  Stage* _stage;
  std::shared_ptr<GGraph> _modalLayer;
  std::shared_ptr<GComponent> _topLayer;
  GObjectPtr _modalWait;
  struct Popup {
    std::weak_ptr<GObject> popup;
    std::weak_ptr<GObject> target;
  };
  struct Window {
    std::weak_ptr<GObject> window;
    bool modal;
  };
  std::vector<Popup> _popups;
  std::vector<Window> _windows;
  std::weak_ptr<GObject> _focus;
  float _soundVolume = 1;
  bool _soundEnabled = true;
};

}  // namespace uitk
