#include "ui/TweenTool.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "core/RandomUtil.h"
#include "core/Util.h"
#include "core/base/MoneyText.h"
#include "platform/tweening/Ease.h"
#include "platform/uitk/GTextField.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIPackage.h"
#include "ui/STopUILayer.h"
#include "ui/tw.h"

namespace Master {
namespace {

using tweening::Ease;

std::vector<TWActionPtr> Actions(std::initializer_list<TWActionPtr> list) { return {list}; }

// The pulse that goes with a counting number.
void RunPulse(uitk::GObject* node, float duration) {
  tw::RunTween(node, tw::Sequence(Actions({tw::Delay(0.05f * duration), tw::ScaleTo(0.1f * duration, 1.2f),
                                           tw::ScaleTo(0.1f * duration, 1.0f)})));
}

// The three counting steps: 20 % and 80 % of the way quickly, then the rest slowing down.
template <class MakeStep>
std::vector<TWActionPtr> CountingSteps(int64_t from, int64_t to, float duration, MakeStep makeStep) {
  const auto a = static_cast<int64_t>(static_cast<double>(from) + 0.2 * static_cast<double>(to - from));
  const auto b = static_cast<int64_t>(static_cast<double>(from) + 0.8 * static_cast<double>(to - from));
  return {makeStep(from, a, 0.117f * duration, tweening::Ease::Linear),
          makeStep(a, b, 0.181f * duration, tweening::Ease::Linear),
          makeStep(b, to, 0.702f * duration, tweening::Ease::OutQuart)};
}

}  // namespace

void TweenTool::DelayShow(uitk::GObject* node, float delayTime) {
  if (!node) return;
  node->alpha(0);
  node->visible(false);
  UiRef ref(node);
  tw::RunTween(node, tw::Sequence(Actions({tw::SeqCallback(delayTime,
                                                           [ref] {
                                                             if (auto object = ref.lock()) object->visible(true);
                                                           }),
                                           tw::AlphaTo(0.3f, 1.0f)})));
}

void TweenTool::RunBezierJump(uitk::GObject* node, float normalScale, float toX, float toY,
                              std::function<void()> onFinish) {
  if (!node) return;
  tw::RunTween(node, tw::ScaleTo(0.3f, normalScale));
  const float x = node->x();
  const float y = node->y();
  UiRef ref(node);
  auto jump = [ref, normalScale, x, y, toX, toY, onFinish = std::move(onFinish)] {
    auto object = ref.lock();
    if (!object) return;
    uitk::GObject* target = object.get();
    tw::RunTween(target, tw::Sequence(Actions({tw::ScaleTo(0.4f, normalScale * 1.5f, tweening::Ease::InQuad),
                                               tw::ScaleTo(0.5f, normalScale * 0.7f, tweening::Ease::OutQuad)})));
    const int dir = RandomUtil::sign();
    auto curve = tw::RunTween(target, tw::BezierFromTo(0.6f, x, y, toX, toY, 0.2f, 0.2f, 0.8f, 0.2f, dir));
    if (onFinish) curve.OnComplete(onFinish);
    tw::RunTween(target, tw::AlphaTo(0.25f, 0.0f)->SetDelay(0.65f)->shared_from_this());
    tw::RunTween(target,
                 tw::Sequence(Actions({tw::Delay(0.65f), tw::ScaleTo(0.15f, normalScale * 1.3f), tw::RemoveSelf(0)})));
  };
  tw::RunTween(node, tw::Callback(0.32f, std::move(jump)));
}

std::string TweenTool::FormatStart(int64_t value, NumberMode numberMode, const std::string& prefix,
                                   const std::string& suffix) {
  std::string text;
  switch (numberMode) {
    case NumberMode::Normal: text = std::to_string(value); break;
    case NumberMode::KMBT: text = Util::ToKMBTUnitString(value); break;
    case NumberMode::Currency: text = MoneyText::Format(static_cast<double>(value) / 10000.0, true); break;
    case NumberMode::ThousandAtom: text = Util::ToThousandAtomString(value, 3); break;
    default: text = Util::ToThousandsString(value); break;
  }
  if (!prefix.empty()) text = prefix + text;
  if (!suffix.empty()) text += suffix;
  return text;
}

void TweenTool::RunNumber(uitk::GObject* node, int64_t fromValue, int64_t toValue, NumberMode numberMode,
                          const std::string& prefix, const std::string& suffix, float duration) {
  if (!node || node->isDisposed()) return;
  node->text(FormatStart(fromValue, numberMode, prefix, suffix));
  RunPulse(node, duration);
  tw::RunTween(node, tw::Sequence(CountingSteps(fromValue, toValue, duration,
                                                [&](int64_t from, int64_t to, float d, Ease ease) -> TWActionPtr {
                                                  return tw::TextIntFromTo(d, from, to, numberMode, prefix, suffix,
                                                                           ease);
                                                })));
}

void TweenTool::RunTemplateValue(uitk::GObject* node, int64_t fromValue, int64_t toValue, const std::string& key,
                                 float duration) {
  auto* field = node ? node->asTextField() : nullptr;
  if (!field || field->isDisposed()) return;
  field->SetVar(key, std::to_string(fromValue));
  field->FlushVars();
  RunPulse(node, duration);
  tw::RunTween(node, tw::Sequence(CountingSteps(fromValue, toValue, duration,
                                                [&](int64_t from, int64_t to, float d, Ease ease) -> TWActionPtr {
                                                  return tw::TextTemplateValueFromTo(d, from, to, key, ease);
                                                })));
}

void TweenTool::ShowFly(bool second, const std::string& iconUrl, uitk::GComponent* parent, uitk::GObject* flyToTarget,
                        int count, float startX, float startY, float width, std::function<void()> onOneFinish) {
  if (!parent) return;
  UiRef parentRef(parent);
  UiRef targetRef(flyToTarget);
  for (int i = 0; i < count; ++i) {
    const float delay = 0.1f + 0.01f * static_cast<float>(i);
    tw::RunTween(parent, tw::Callback(0.05f + 0.01f * static_cast<float>(i), [=] {
                   auto parentNow = parentRef.lock();
                   auto targetNow = targetRef.lock();
                   auto* container = parentNow ? parentNow->asCom() : nullptr;
                   if (second) {
                     CreateFlyCoin2(iconUrl, container, targetNow.get(), delay, startX, startY, width, onOneFinish);
                   } else {
                     CreateFlyCoin(iconUrl, container, targetNow.get(), delay, startX, startY, width, onOneFinish);
                   }
                 }));
  }
}

void TweenTool::ShowFlyAni(const std::string& iconUrl, uitk::GComponent* parent, uitk::GObject* flyToTarget, int count,
                           float startX, float startY, float width, std::function<void()> onOneFinish) {
  ShowFly(false, iconUrl, parent, flyToTarget, count, startX, startY, width, std::move(onOneFinish));
}

void TweenTool::ShowFlyAni2(const std::string& iconUrl, uitk::GComponent* parent, uitk::GObject* flyToTarget, int count,
                            float startX, float startY, float width, std::function<void()> onOneFinish) {
  ShowFly(true, iconUrl, parent, flyToTarget, count, startX, startY, width, std::move(onOneFinish));
}

uitk::GComponent* TweenTool::MakeFlyCoin(const std::string& iconUrl, uitk::GComponent* parent,
                                         uitk::GObject* flyToTarget, float startX, float startY, float width,
                                         base::Vector2& end, base::Vector2& burst) {
  if (iconUrl.empty() || !parent || !flyToTarget) return nullptr;
  auto container = uitk::GObject::Create<uitk::GComponent>();
  container->touchable(false);
  container->focusable(false);
  parent->AddChild(container);
  end = flyToTarget->TransformPoint({flyToTarget->width() / 2, flyToTarget->height() / 2}, parent);

  if (uitk::GObjectPtr icon = uitk::UIPackage::CreateObjectFromURL(iconUrl)) {
    container->AddChild(icon);
    if (width > 0 && icon->width() > 0) icon->SetSize(width, icon->height() * width / icon->width());
    icon->SetPivot(0.5f, 0.5f, true);
  }
  container->SetXY(startX, startY);

  const double angle = 20.0 * RandomUtil::FromTo(0, 18) * std::numbers::pi / 180.0;
  const int reachX = RandomUtil::FromTo(8, 25);
  const int jitterX = RandomUtil::FromTo(-10, 10);
  const int reachY = RandomUtil::FromTo(8, 25);
  const int jitterY = RandomUtil::FromTo(-2, 4);
  burst = {static_cast<float>(startX + std::cos(angle) * reachX * 10 + jitterX),
           static_cast<float>(startY + std::sin(angle) * reachY * 6 + jitterY)};
  return container.get();
}

void TweenTool::CreateFlyCoin(const std::string& iconUrl, uitk::GComponent* parent, uitk::GObject* flyToTarget,
                              float delay, float startX, float startY, float width, std::function<void()> onFinish) {
  base::Vector2 end, burst;
  uitk::GComponent* container = MakeFlyCoin(iconUrl, parent, flyToTarget, startX, startY, width, end, burst);
  if (!container) return;
  UiRef ref(container);
  auto arrive = [ref, onFinish = std::move(onFinish)] {
    if (onFinish) onFinish();
    auto object = ref.lock();
    if (!object) return;
    tw::RunTween(object.get(), tw::AlphaTo(0.2f, 0.0f));
    tw::RunTween(object.get(), tw::ScaleTo(0.3f, 2.0f));
  };
  tw::RunTween(container, tw::Sequence(Actions({tw::MoveTo(delay + 0.2f, burst, tweening::Ease::OutQuart),
                                                tw::MoveTo(0.8f, end, tweening::Ease::OutQuart),
                                                tw::SeqCallback(std::move(arrive)), tw::RemoveSelf(0.3f)})));
}

void TweenTool::CreateFlyCoin2(const std::string& iconUrl, uitk::GComponent* parent, uitk::GObject* flyToTarget,
                               float delay, float startX, float startY, float width, std::function<void()> onFinish) {
  base::Vector2 end, burst;
  uitk::GComponent* container = MakeFlyCoin(iconUrl, parent, flyToTarget, startX, startY, width, end, burst);
  if (!container) return;
  UiRef ref(container);
  auto jump = [ref, end, onFinish = std::move(onFinish)] {
    if (auto object = ref.lock()) RunBezierJump(object.get(), 1, end.x, end.y, onFinish);
  };
  tw::RunTween(container, tw::Sequence(Actions({tw::MoveTo(delay + 0.2f, burst, tweening::Ease::OutQuart),
                                                tw::SeqCallback(std::move(jump))})));
}

void TweenTool::ShowIconFlyToEffect(uitk::GObject* iconObj, uitk::GObject* targetIcon, float normalScale,
                                    std::function<void()> onFinish) {
  STopUILayer* top = STopUILayer::instance();
  if (!top || !targetIcon || !iconObj) return;
  const base::Vector2 end = targetIcon->TransformPoint({targetIcon->width() / 2, targetIcon->height() / 2}, top);
  ShowIconFlyToEffect(iconObj, end, normalScale, std::move(onFinish));
}

void TweenTool::ShowIconFlyToEffect(uitk::GObject* iconObj, base::Vector2 targetVector, float normalScale,
                                    std::function<void()> onFinish) {
  STopUILayer* top = STopUILayer::instance();
  if (!top || !iconObj || iconObj->isDisposed()) return;
  uitk::GTween::Kill(iconObj);
  const base::Vector2 start = iconObj->TransformPoint({iconObj->width() / 2, iconObj->height() / 2}, top);
  uitk::GObjectPtr keep = iconObj->shared_from_this();
  top->AddChild(iconObj);
  iconObj->SetPivot(0.5f, 0.5f, true);
  iconObj->SetXY(start.x, start.y);
  iconObj->visible(true);
  RunBezierJump(iconObj, normalScale, targetVector.x, targetVector.y, std::move(onFinish));
}

}  // namespace Master
