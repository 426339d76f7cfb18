/*
 * Shows a short message as a self-removing toast and keeps a list of the toasts that still count
 * for stacking. ShowTips builds the label, puts it on the top layer and starts its tweens; Leave
 * takes it off the list after a second or on removal, whichever comes first. The list holds weak
 * pointers, so it does not keep a toast alive, and List() drops expired entries before handing it
 * out.
 */
#include "account/LoginBigTips.h"

#include <algorithm>
#include <memory>

#include "core/assets/LoadManager.h"
#include "core/base/SystemState.h"
#include "platform/engine/Debug.h"
#include "platform/uitk/GRoot.h"
#include "platform/uitk/UIPackage.h"
#include "ui/STopUILayer.h"
#include "ui/tw.h"

namespace account {
namespace {

constexpr int kMaxStackSteps = 15;
constexpr float kStackStep = 20;

struct LoginBigTipsState {
  std::vector<std::weak_ptr<uitk::GObject>> list;
};

std::vector<std::weak_ptr<uitk::GObject>>& List() {
  auto& list = Master::SystemState::Of<LoginBigTipsState>().list;
  std::erase_if(list, [](const auto& weak) { return weak.expired(); });
  return list;
}

}  // namespace

std::vector<LoginBigTips*> LoginBigTips::listed() {
  std::vector<LoginBigTips*> out;
  if (!Master::SystemState::Has<LoginBigTipsState>()) return out;
  for (const auto& weak : List()) out.push_back(static_cast<LoginBigTips*>(weak.lock().get()));
  return out;
}

void LoginBigTips::Leave() {
  if (_left) return;
  _left = true;
  if (!Master::SystemState::Has<LoginBigTipsState>()) return;
  std::erase_if(List(), [this](const auto& weak) { return weak.lock().get() == this; });
}

void LoginBigTips::ShowTips(const std::string& message) {
  using Master::tw;
  if (!uitk::UIPackage::GetItemByURL(kUrl)) Master::LoadManager::AddWuiPackage("UserLogin");
  Master::STopUILayer* layer = Master::STopUILayer::instance();
  uitk::GRoot* root = uitk::GRoot::inst();
  if (!layer || !root) return;
  auto tip = std::dynamic_pointer_cast<LoginBigTips>(
      uitk::UIPackage::CreateObjectFromURL(kUrl, [] { return uitk::GObject::Create<LoginBigTips>(); }));
  if (!tip) {
    engine::Debug::LogError(std::string("LoginBigTips: no ") + kUrl);
    return;
  }

  auto& list = List();
  // With two listed, the newest gives up its place: the list falls to one entry and the new toast
  // gets index 1.
  if (list.size() > 1) {
    auto newest = std::static_pointer_cast<LoginBigTips>(list.back().lock());
    list.pop_back();
    // Set by hand because the entry is already popped, so Leave has nothing to do when the removal
    // fires.
    newest->_left = true;
    tw::StopAllTween(newest.get());
    tw::RunTween(newest.get(), tw::AlphaTo(0.1f, 0.0f));
    tw::RunTween(newest.get(), tw::RemoveSelf(0.1f));
  }

  tip->title(message);
  std::weak_ptr<uitk::GObject> self = tip;
  // The handler lives on the toast itself, so a strong pointer here would form a cycle and keep it
  // alive.
  tip->onRemovedFromStage().Add([self] {
    if (auto alive = self.lock()) static_cast<LoginBigTips*>(alive.get())->Leave();
  });
  layer->AddChild(tip);
  tip->opaque(false);
  tip->touchable(false);
  tip->width(root->width());
  tip->SetPivot(0.5f, 0.5f, true);
  tip->alpha(0);
  tip->SetScale(1, 0.1f);
  tip->SetXY(root->width() * 0.5f, root->height() * 0.45f);
  tip->_index = static_cast<int>(list.size());
  list.push_back(tip);

  // For a root 1000 high, y starts at 450; index 0 rises to 350 and index 1 to 370.
  const float targetY =
      tip->y() - 0.1f * root->height() + static_cast<float>(std::min(tip->_index, kMaxStackSteps)) * kStackStep;
  std::weak_ptr<uitk::GObject> weak = tip;
  tw::RunTween(tip.get(), tw::AlphaTo(0.1f, 1.0f));
  tw::RunTween(tip.get(), tw::ScaleTo(0.2f, 1.0f, 1.0f, tweening::Ease::OutBack));
  auto rise = tw::MoveToY(1.2f, targetY, tweening::Ease::OutSine);
  rise->SetDelay(0.3f);
  tw::RunTween(tip.get(), rise);
  tw::RunTween(tip.get(), tw::Callback(1.0f, [weak] {
                 if (auto alive = weak.lock()) static_cast<LoginBigTips*>(alive.get())->Leave();
               }));
  // The fade starts at 1.5 s, just as the rise ends (0.3 delay + 1.2), and the toast is gone at
  // 1.7 s.
  tw::RunTween(tip.get(), tw::Sequence({tw::Delay(1.5f), tw::AlphaTo(0.2f, 0.0f), tw::RemoveSelf(0)}));
}

}  // namespace account
