// Ready-made effects on toolkit objects built from tween actions: a delayed fade-in, a number
// that counts up with a pulse, coins that burst out and fly to a target, and an icon that
// jumps along a curve.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/Vector2.h"
#include "platform/uitk/GComponent.h"
#include "platform/uitk/GObject.h"
#include "ui/TWActions.h"

namespace Master {

class TweenTool {
 public:
  static void DelayShow(uitk::GObject* node, float delayTime);
  static void RunBezierJump(uitk::GObject* node, float normalScale, float toX, float toY,
                            std::function<void()> onFinish);
  static void RunNumber(uitk::GObject* node, int64_t fromValue, int64_t toValue, NumberMode numberMode,
                        const std::string& prefix, const std::string& suffix, float duration);
  static void RunTemplateValue(uitk::GObject* node, int64_t fromValue, int64_t toValue, const std::string& key,
                               float duration);
  static void ShowFlyAni(const std::string& iconUrl, uitk::GComponent* parent, uitk::GObject* flyToTarget, int count,
                         float startX, float startY, float width, std::function<void()> onOneFinish);
  static void ShowFlyAni2(const std::string& iconUrl, uitk::GComponent* parent, uitk::GObject* flyToTarget, int count,
                          float startX, float startY, float width, std::function<void()> onOneFinish);
  static void CreateFlyCoin(const std::string& iconUrl, uitk::GComponent* parent, uitk::GObject* flyToTarget,
                            float delay, float startX, float startY, float width, std::function<void()> onFinish);
  static void CreateFlyCoin2(const std::string& iconUrl, uitk::GComponent* parent, uitk::GObject* flyToTarget,
                             float delay, float startX, float startY, float width, std::function<void()> onFinish);
  // Moves the icon onto the top layer where it stands and jumps it to the target's centre (or to
  // a point of the top layer); nothing without a top layer or a target.
  static void ShowIconFlyToEffect(uitk::GObject* iconObj, uitk::GObject* targetIcon, float normalScale,
                                  std::function<void()> onFinish);
  static void ShowIconFlyToEffect(uitk::GObject* iconObj, base::Vector2 targetVector, float normalScale,
                                  std::function<void()> onFinish);

  // The text RunNumber shows at once: as the text-number action formats, except that Currency
  // trims and every mode other than Normal, KMBT, Currency and ThousandAtom is the thousands string.
  static std::string FormatStart(int64_t value, NumberMode numberMode, const std::string& prefix,
                                 const std::string& suffix);

 private:
  // Steps 1 to 3 of a fly coin: the container with its icon, placed at the start; the end
  // point and the burst point in the parent's space. Null unless icon, parent and target are given.
  static uitk::GComponent* MakeFlyCoin(const std::string& iconUrl, uitk::GComponent* parent, uitk::GObject* flyToTarget,
                                       float startX, float startY, float width, base::Vector2& end,
                                       base::Vector2& burst);
  static void ShowFly(bool second, const std::string& iconUrl, uitk::GComponent* parent, uitk::GObject* flyToTarget,
                      int count, float startX, float startY, float width, std::function<void()> onOneFinish);
};

}  // namespace Master
