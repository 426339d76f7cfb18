// Makes a toolkit component draggable by one finger: on release it snaps to the nearer left or
// right screen edge and, when given a key, remembers its position in the preferences store.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Vector2.h"
#include "platform/tweening/Tween.h"
#include "platform/uitk/EventContext.h"
#include "platform/uitk/GComponent.h"

namespace Master {

class ScreenDragTools : public std::enable_shared_from_this<ScreenDragTools> {
 public:
  using Vector2 = base::Vector2;

  // Gap to the screen edge after snapping.
  static constexpr float SIDE_OFF_SET = 10;
  static constexpr const char* SAVE_KEY_FIX = "ScreenDrag_";

  class Builder {
   public:
    Builder& SaveKey(std::string key) {
      savePositionKey = std::move(key);
      return *this;
    }
    std::shared_ptr<ScreenDragTools> Drag(uitk::GComponent* obj, uitk::GComponent* dragRoot = nullptr,
                                          std::function<void()> onUpdateParent = {}) const;
    std::string savePositionKey;
  };

  static Builder GetBuilder() { return Builder(); }
  // `root` defaults to the UI root; an empty key stores nothing. The tools live as long as
  // the component's touch handlers.
  static std::shared_ptr<ScreenDragTools> Drag(uitk::GComponent* obj, uitk::GComponent* root = nullptr,
                                               const std::string& savePositionKey = {},
                                               std::function<void()> onUpdateParent = {});

  // Moves the component back to its stored initial position.
  void ResetPosition();

  // The stored keys of a position key.
  static std::string LastXKey(const std::string& key) { return std::string(SAVE_KEY_FIX) + "x" + key; }
  static std::string LastYKey(const std::string& key) { return std::string(SAVE_KEY_FIX) + "y" + key; }
  static std::string InitXKey(const std::string& key) { return std::string(SAVE_KEY_FIX) + "ini_x" + key; }
  static std::string InitYKey(const std::string& key) { return std::string(SAVE_KEY_FIX) + "ini_y" + key; }

  const std::string& positionKey() const { return _positionKey; }
  bool isDragging() const { return _isDragging; }

 private:
  void OnHasParent(uitk::GComponent* root, const std::function<void()>& onUpdateParent);
  void OnTouchBegin(uitk::EventContext& context);
  void OnTouchMove(uitk::EventContext& context);
  void OnTouchEnd(uitk::EventContext& context);
  // The global point moved into the parent's space and kept on screen.
  Vector2 ClampedLocal(Vector2 local) const;
  void MoveToGlobal(Vector2 global);
  void SavePosition();
  bool hasKey() const;

  std::weak_ptr<uitk::GObject> _dragObj;
  tweening::Tween _sideTween;
  int32_t __touchId = -1;
  bool _isDragging = false;
  bool _placed = false;
  Vector2 _touchDownOffset;
  Vector2 _saveGlobalPosition;
  std::string _positionKey;
};

}  // namespace Master
