#include "ui/SWidgetExtend.h"

#include <unordered_map>

#include "core/base/SystemState.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"

namespace Master {
namespace {

struct ClickTimes {
  std::unordered_map<const uitk::GObject*, float> _btnLastClickTime;
};

float PivotX(const uitk::GObject* node) { return node->pivotAsAnchor() ? node->pivotX() : 0.0f; }
float PivotY(const uitk::GObject* node) { return node->pivotAsAnchor() ? node->pivotY() : 0.0f; }
float W(const uitk::GObject* node) { return node->width() * node->scaleX(); }
float H(const uitk::GObject* node) { return node->height() * node->scaleY(); }

}  // namespace

float SWidgetExtend::GetLeftX(const uitk::GObject* node) { return node->x() - PivotX(node) * W(node); }
float SWidgetExtend::GetCenterX(const uitk::GObject* node) { return node->x() + (0.5f - PivotX(node)) * W(node); }
float SWidgetExtend::GetRightX(const uitk::GObject* node) { return node->x() + (1 - PivotX(node)) * W(node); }
float SWidgetExtend::GetTopY(const uitk::GObject* node) { return node->y() - PivotY(node) * H(node); }
float SWidgetExtend::GetCenterY(const uitk::GObject* node) { return node->y() + (0.5f - PivotY(node)) * H(node); }
float SWidgetExtend::GetBottomY(const uitk::GObject* node) { return node->y() + (1 - PivotY(node)) * H(node); }
float SWidgetExtend::GetToCenterX(const uitk::GObject* node, float tx) { return tx - (0.5f - PivotX(node)) * W(node); }
float SWidgetExtend::GetToCenterY(const uitk::GObject* node, float ty) { return ty - (0.5f - PivotY(node)) * H(node); }
float SWidgetExtend::GetToRightX(const uitk::GObject* node, float tx) { return tx - (1 - PivotX(node)) * W(node); }
float SWidgetExtend::GetToBottomY(const uitk::GObject* node, float ty) { return ty - (1 - PivotY(node)) * H(node); }
float SWidgetExtend::GetFromRightX(const uitk::GObject* node, float tx) { return tx + (1 - PivotX(node)) * W(node); }
float SWidgetExtend::GetFromBottomY(const uitk::GObject* node, float ty) { return ty + (1 - PivotY(node)) * H(node); }

SWidgetExtend::Vector2 SWidgetExtend::GetLocalCenterXY(const uitk::GObject* target) {
  return {GetCenterX(target), GetCenterY(target)};
}

void SWidgetExtend::SetLocalCenterXY(uitk::GObject* target, Vector2 centerXY) {
  SetToCenter(target, centerXY.x, centerXY.y);
}

void SWidgetExtend::SetToCenter(uitk::GObject* node, const uitk::GObject* target) {
  SetToCenter(node, GetCenterX(target), GetCenterY(target));
}

void SWidgetExtend::SetToCenter(uitk::GObject* node, float tx, float ty) {
  node->SetXY(GetToCenterX(node, tx), GetToCenterY(node, ty));
}

void SWidgetExtend::SetToCenterBottom(uitk::GObject* node, float tx, float ty) {
  node->SetXY(GetToCenterX(node, tx), GetToBottomY(node, ty));
}

void SWidgetExtend::SetToCenterTop(uitk::GObject* node, float tx, float ty) {
  node->SetXY(GetToCenterX(node, tx), ty + PivotY(node) * H(node));
}

void SWidgetExtend::SetToLeftBottom(uitk::GObject* node, float tx, float ty) {
  node->SetXY(tx + PivotX(node) * W(node), GetToBottomY(node, ty));
}

void SWidgetExtend::SetToLeftTop(uitk::GObject* node, float tx, float ty) {
  node->SetXY(tx + PivotX(node) * W(node), ty + PivotY(node) * H(node));
}

void SWidgetExtend::SetToLeft(uitk::GObject* node, float tx) { node->x(tx + PivotX(node) * W(node)); }

void SWidgetExtend::SetToRight(uitk::GObject* node, float tx) { node->x(GetToRightX(node, tx)); }

uitk::GObject* SWidgetExtend::ApplyControllerPage(uitk::GObject* target, std::string_view controllerName,
                                                  std::string_view pageName) {
  uitk::GComponent* com = target ? target->asCom() : nullptr;
  if (uitk::Controller* controller = com ? com->GetController(controllerName) : nullptr) {
    controller->selectedPage(std::string(pageName));
  }
  return target;
}

bool SWidgetExtend::IsControllerPage(const uitk::GObject* target, std::string_view controllerName,
                                     std::string_view pageName) {
  const auto* com = dynamic_cast<const uitk::GComponent*>(target);
  const uitk::Controller* controller = com ? com->GetController(controllerName) : nullptr;
  return controller && controller->selectedPage() == pageName;
}

uitk::GObject* SWidgetExtend::AddChildWithURL(uitk::GComponent* target, std::string_view url,
                                              uitk::ObjectCreator userClass) {
  if (!target) return nullptr;
  uitk::GObjectPtr child = uitk::UIPackage::CreateObjectFromURL(url, std::move(userClass));
  if (!child) return nullptr;
  return target->AddChild(child);
}

SWidgetExtend::Vector2 SWidgetExtend::ConvertToTargetXY(const uitk::GObject* self, const uitk::GObject* target,
                                                        float pivotX, float pivotY) {
  // The toolkit's local space starts at the object's top-left corner whatever its anchor.
  const Vector2 global = self->LocalToGlobal({self->width() * pivotX, self->height() * pivotY});
  return target ? target->GlobalToLocal(global) : global;
}

uitk::GObject* SWidgetExtend::AddButtonClick(uitk::GObject* btn, std::function<void()> callback, float clickInterval) {
  if (!btn) {
    engine::Debug::LogError("SWidgetExtend:AddButtonClick Error");
    return nullptr;
  }
  if (clickInterval <= 0) {
    btn->onClick().Add(std::move(callback));
    return btn;
  }
  SystemState::Of<ClickTimes>()._btnLastClickTime[btn] = 0;
  btn->onClick().Add([btn, clickInterval, callback = std::move(callback)] {
    auto& times = SystemState::Of<ClickTimes>()._btnLastClickTime;
    const float now = engine::Time::unscaledTime();
    auto it = times.find(btn);
    const float last = it == times.end() ? 0.0f : it->second;
    if (now - last < clickInterval) return;
    times[btn] = now;
    if (callback) callback();
  });
  btn->onRemovedFromStage().Add([btn] {
    if (SystemState::Has<ClickTimes>()) SystemState::Of<ClickTimes>()._btnLastClickTime.erase(btn);
  });
  return btn;
}

}  // namespace Master
