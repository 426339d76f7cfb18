#include "ui/ScreenDragTools.h"

#include <algorithm>
#include <cmath>

#include "core/PlayerPrefsMgr.h"
#include "language/LanguageMgr.h"
#include "platform/tweening/Ease.h"
#include "platform/uitk/GRoot.h"
#include "ui/SWidgetExtend.h"
#include "ui/tw.h"

namespace Master {
namespace {

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

std::shared_ptr<ScreenDragTools> ScreenDragTools::Builder::Drag(uitk::GComponent* obj, uitk::GComponent* dragRoot,
                                                                std::function<void()> onUpdateParent) const {
  return ScreenDragTools::Drag(obj, dragRoot, savePositionKey, std::move(onUpdateParent));
}

bool ScreenDragTools::hasKey() const { return !IsBlank(_positionKey); }

std::shared_ptr<ScreenDragTools> ScreenDragTools::Drag(uitk::GComponent* obj, uitk::GComponent* root,
                                                       const std::string& savePositionKey,
                                                       std::function<void()> onUpdateParent) {
  if (!obj) return nullptr;
  auto tools = std::make_shared<ScreenDragTools>();
  tools->_dragObj = obj->weak_from_this();
  tools->_positionKey = savePositionKey;
  obj->touchable(true);
  obj->onTouchBegin().Add([tools](uitk::EventContext& context) { tools->OnTouchBegin(context); });
  obj->onTouchMove().Add([tools](uitk::EventContext& context) { tools->OnTouchMove(context); });
  obj->onTouchEnd().Add([tools](uitk::EventContext& context) { tools->OnTouchEnd(context); });

  if (!root) root = uitk::GRoot::inst();
  std::weak_ptr<uitk::GObject> weakRoot = root ? root->weak_from_this() : std::weak_ptr<uitk::GObject>();
  if (obj->parent()) {
    tools->OnHasParent(root, onUpdateParent);
  } else {
    std::weak_ptr<ScreenDragTools> weakTools = tools;
    obj->onAddedToStage().Add([weakTools, weakRoot, onUpdateParent] {
      auto self = weakTools.lock();
      if (!self || self->_placed) return;
      auto rootNow = weakRoot.lock();
      self->OnHasParent(rootNow ? rootNow->asCom() : nullptr, onUpdateParent);
    });
  }
  return tools;
}

void ScreenDragTools::OnHasParent(uitk::GComponent* root, const std::function<void()>& onUpdateParent) {
  auto obj = _dragObj.lock();
  if (!obj || _placed) return;
  _placed = true;
  if (root && obj->parent() != root) {
    const Vector2 global = obj->parent()->LocalToGlobal(obj->xy());
    root->AddChild(obj);
    if (global.x != 0 || global.y != 0) obj->xy(root->GlobalToLocal(global));
    Language2::LanguageMgr::AddObserver(obj->asCom(), false);
    if (onUpdateParent) onUpdateParent();
  }
  obj->SetPivot(0, 0, true);
  if (!hasKey()) return;

  const Vector2 current = obj->parent()->LocalToGlobal(obj->xy());
  PlayerPrefsMgr::SetFloat(InitXKey(_positionKey), current.x);
  PlayerPrefsMgr::SetFloat(InitYKey(_positionKey), current.y);
  PlayerPrefsMgr::Save();
  const Vector2 last{PlayerPrefsMgr::GetFloat(LastXKey(_positionKey), 0),
                     PlayerPrefsMgr::GetFloat(LastYKey(_positionKey), 0)};
  if (last.x != 0 || last.y != 0) {
    obj->xy(ClampedLocal(obj->parent()->GlobalToLocal(last)));
    _saveGlobalPosition = last;
  } else {
    _saveGlobalPosition = current;
  }
}

void ScreenDragTools::OnTouchBegin(uitk::EventContext& context) {
  auto obj = _dragObj.lock();
  if (!obj || !obj->parent()) return;
  if (_sideTween.IsActive()) _sideTween.Kill();
  __touchId = context.inputEvent.touchId;
  _touchDownOffset = obj->parent()->GlobalToLocal(context.inputEvent.position);
  _isDragging = true;
}

void ScreenDragTools::OnTouchMove(uitk::EventContext& context) {
  auto obj = _dragObj.lock();
  if (!obj || !obj->parent() || !_isDragging || context.inputEvent.touchId != __touchId) return;
  const Vector2 point = obj->parent()->GlobalToLocal(context.inputEvent.position);
  if (std::isnan(point.x) || std::isnan(point.y)) return;
  obj->SetXY(obj->x() + point.x - _touchDownOffset.x, obj->y() + point.y - _touchDownOffset.y);
  _touchDownOffset = point;
}

void ScreenDragTools::OnTouchEnd(uitk::EventContext& context) {
  auto obj = _dragObj.lock();
  if (!obj || !obj->parent() || context.inputEvent.touchId != __touchId) return;
  uitk::GComponent* parent = obj->parent();
  parent->SetChildIndex(obj.get(), parent->numChildren() - 1);
  _isDragging = false;
  context.StopPropagation();
  __touchId = -1;

  const float x = SWidgetExtend::GetCenterX(obj.get()) < parent->width() * 0.5f
                      ? SIDE_OFF_SET
                      : parent->width() - obj->actualWidth() - SIDE_OFF_SET;
  const Vector2 target = ClampedLocal({x, obj->y()});
  _saveGlobalPosition = parent->LocalToGlobal(target);
  std::weak_ptr<ScreenDragTools> weak = weak_from_this();
  _sideTween = tw::RunTween(
      obj.get(), tw::Sequence({tw::MoveTo(0.5f, target.x, target.y, tweening::Ease::OutQuart), tw::SeqCallback([weak] {
                                 if (auto self = weak.lock()) self->SavePosition();
                               })}));
}

ScreenDragTools::Vector2 ScreenDragTools::ClampedLocal(Vector2 local) const {
  auto obj = _dragObj.lock();
  if (!obj || !obj->parent()) return local;
  const uitk::GComponent* parent = obj->parent();
  const float w = obj->pivotAsAnchor() ? std::abs(1 - obj->pivotX()) * obj->actualWidth() : 0;
  const float h = obj->pivotAsAnchor() ? std::abs(1 - obj->pivotY()) * obj->actualHeight() : 0;
  return {std::clamp(local.x, 0.0f, std::max(0.0f, parent->width() - w)),
          std::clamp(local.y, 0.0f, std::max(0.0f, parent->height() - h))};
}

void ScreenDragTools::MoveToGlobal(Vector2 global) {
  auto obj = _dragObj.lock();
  if (!obj || !obj->parent()) return;
  obj->xy(obj->parent()->GlobalToLocal(global));
}

void ScreenDragTools::SavePosition() {
  if (!hasKey()) return;
  PlayerPrefsMgr::SetFloat(LastXKey(_positionKey), _saveGlobalPosition.x);
  PlayerPrefsMgr::SetFloat(LastYKey(_positionKey), _saveGlobalPosition.y);
  PlayerPrefsMgr::Save();
}

void ScreenDragTools::ResetPosition() {
  auto obj = _dragObj.lock();
  if (!obj || !obj->parent() || !hasKey()) return;
  _saveGlobalPosition = {PlayerPrefsMgr::GetFloat(InitXKey(_positionKey), 0),
                         PlayerPrefsMgr::GetFloat(InitYKey(_positionKey), 0)};
  MoveToGlobal(_saveGlobalPosition);
}

}  // namespace Master
