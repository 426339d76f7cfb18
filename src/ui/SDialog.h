// The base of every modal dialog: a toolkit component that shows one package component as its
// content above a dimming modal layer, animates in and out, and reports its opening and closing
// to SDialogManager. Made as a shared pointer (uitk::GObject::Create) and opened through the
// manager, which keeps it from open to close.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/SNameTree.h"
#include "core/Util.h"
#include "platform/uitk/EventListener.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GGraph.h"

namespace Master {

class SDialog : public uitk::GComponent {
 public:
  enum class FixMode : int32_t {
    // Keeps the content's size, centred on the screen.
    Center = 0,
    // Takes the screen's size and follows it.
    Full = 1,
  };

  using Args = std::vector<std::any>;
  using ClickCallback = std::function<void()>;

  SDialog();
  ~SDialog() override;

  // Does nothing while open. `args` may be null; a non-empty list goes to InitData.
  void Open(const Args* args);
  void Open() { Open(nullptr); }
  void Open(const Args& args) { Open(&args); }
  void Close();

  void SetContentWith(std::string_view pkgName, std::string_view resName, FixMode fixMode = FixMode::Center);

  // The child at `name` (a path in the content pane) or `obj` gets `callback` on click; with an
  // interval above 0, clicks closer than that in game time to the last accepted one are ignored.
  // Returns the object, or null (and an error line) when there is none.
  uitk::GObject* AddButtonClick(std::string_view name, ClickCallback callback, float clickInterval = 0);
  uitk::GObject* AddButtonClick(uitk::GObject* obj, ClickCallback callback, float clickInterval = 0);

  template <class T>
  static T TryGetArgs(const Args* args, int index, T defaultValue) {
    return Util::TryGetArgs<T>(args, index, std::move(defaultValue));
  }
  template <class T>
  static T TryGetArgs(const Args& args, int index, T defaultValue) {
    return Util::TryGetArgs<T>(&args, index, std::move(defaultValue));
  }

  // The component and all its descendants stop taking touches.
  static void DisabledAllTouch(uitk::GComponent* component);

  uitk::GComponent* contentPane() const { return _contentPane.get(); }
  // Called when the dialog closes (made on first read).
  uitk::EventListener& onClose();
  SNameTree& names();
  bool isOpen() const { return _isOpen; }
  // The dimming layer while shown; null otherwise.
  uitk::GGraph* modalLayer() const { return _modalLayer.get(); }
  // The class name without namespace: the dialog's key in the manager.
  std::string shortClassName() const;

  // ---- virtual operations, in slot order -----------------------------------------------------
  virtual bool useContentAnimation() const { return false; }
  virtual float modalLayerAlpha() const { return 0.7f; }
  virtual void InitData(const Args& args) { (void)args; }
  virtual void DoShowAnimation();
  virtual void OnShowAnimationFinish();
  virtual float closeScaleDur() const { return 0.2f; }
  virtual float closeFadeDur() const { return 0.2f; }
  virtual void DoHideAnimation();
  virtual void OnClose() {}
  virtual void OnInit() = 0;
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
  virtual void InitTouchListener() = 0;
  virtual void ShowModelLayer();
  virtual void OnTouchModalLayer() {}
  virtual void RemoveModalLayer();
  virtual void OnCloseAnimationFinish();

 private:
  void RemovePlayerListener();
  void OnRemovedFromStage();

  bool _isRemovePlayerListener = false;
  std::shared_ptr<uitk::GComponent> _contentPane;
  std::shared_ptr<uitk::GGraph> _modalLayer;
  bool _isOpen = false;
  std::unique_ptr<uitk::EventListener> _onClose;
  std::unique_ptr<SNameTree> _names;
  std::unique_ptr<std::unordered_map<const uitk::GObject*, float>> _lastButtonClickTimes;
};

}  // namespace Master
