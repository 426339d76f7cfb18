// Geometry and wiring helpers for toolkit objects: edges and centres that respect the pivot
// (when it is an anchor) and the scale, controller pages, children made from a URL, and
// throttled button clicks on unscaled time.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/base/Vector2.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/UIPackage.h"

namespace Master {

class SWidgetExtend {
 public:
  using Vector2 = base::Vector2;

  static float GetLeftX(const uitk::GObject* node);
  static float GetCenterX(const uitk::GObject* node);
  static float GetRightX(const uitk::GObject* node);
  static float GetTopY(const uitk::GObject* node);
  static float GetCenterY(const uitk::GObject* node);
  static float GetBottomY(const uitk::GObject* node);
  // The x (y) that puts the centre / right edge / bottom edge at tx (ty).
  static float GetToCenterX(const uitk::GObject* node, float tx);
  static float GetToCenterY(const uitk::GObject* node, float ty);
  static float GetToRightX(const uitk::GObject* node, float tx);
  static float GetToBottomY(const uitk::GObject* node, float ty);
  static float GetFromRightX(const uitk::GObject* node, float tx);
  static float GetFromBottomY(const uitk::GObject* node, float ty);

  static Vector2 GetLocalCenterXY(const uitk::GObject* target);
  static void SetLocalCenterXY(uitk::GObject* target, Vector2 centerXY);
  static void SetToCenter(uitk::GObject* node, const uitk::GObject* target);
  static void SetToCenter(uitk::GObject* node, float tx, float ty);
  static void SetToCenterBottom(uitk::GObject* node, float tx, float ty);
  static void SetToCenterTop(uitk::GObject* node, float tx, float ty);
  static void SetToLeftBottom(uitk::GObject* node, float tx, float ty);
  static void SetToLeftTop(uitk::GObject* node, float tx, float ty);
  static void SetToLeft(uitk::GObject* node, float tx);
  static void SetToRight(uitk::GObject* node, float tx);

  static uitk::GObject* ApplyControllerPage(uitk::GObject* target, std::string_view controllerName,
                                            std::string_view pageName);
  static bool IsControllerPage(const uitk::GObject* target, std::string_view controllerName, std::string_view pageName);

  // Creates the object at `url` (through `userClass` when given) and adds it as a child.
  static uitk::GObject* AddChildWithURL(uitk::GComponent* target, std::string_view url,
                                        uitk::ObjectCreator userClass = {});
  template <class T>
  static T* AddChildWithURL(uitk::GComponent* target, std::string_view url) {
    return dynamic_cast<T*>(AddChildWithURL(target, url, [] { return uitk::GObject::Create<T>(); }));
  }

  // The point at (pivotX, pivotY) of self's unscaled size, in target's local space.
  static Vector2 ConvertToTargetXY(const uitk::GObject* self, const uitk::GObject* target, float pivotX = 0.5f,
                                   float pivotY = 0.5f);

  // With an interval above 0, a click closer than that (unscaled seconds) to the last accepted
  // one is ignored; the throttle starts fresh when the button leaves the stage.
  static uitk::GObject* AddButtonClick(uitk::GObject* btn, std::function<void()> callback, float clickInterval);
};

}  // namespace Master
