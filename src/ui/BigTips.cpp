/*
 * Shows short notices that pop in, drift and remove themselves. ShowTips creates a notice and adds
 * it to the top layer, and being added to the stage starts its animation. A shared list of weak
 * references counts the recent notices; it sets how far a new one moves and which one is pushed
 * out early. A notice leaves that list after a second or on removal, whichever comes first.
 */
#include "ui/BigTips.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/Util.h"
#include "core/assets/LoadManager.h"
#include "core/base/SystemState.h"
#include "language/LanguageMgr.h"
#include "platform/engine/Debug.h"
#include "platform/uitk/GRoot.h"
#include "platform/uitk/UIPackage.h"
#include "ui/STopUILayer.h"
#include "ui/TipsConst.h"
#include "ui/tw.h"

namespace Master {
namespace {

constexpr int kMaxStackSteps = 15;
constexpr float kStackStep = 20;

struct BigTipsState {
  // Weak references, so being counted does not keep a notice alive; expired entries are pruned
  // when the list is next changed.
  std::vector<std::weak_ptr<uitk::GObject>> _bigTipsList;
  BigTips::ResultCodeNamer namer;
};

BigTipsState& State() { return SystemState::Of<BigTipsState>(); }

void DropExpired(std::vector<std::weak_ptr<uitk::GObject>>& list) {
  std::erase_if(list, [](const auto& weak) { return weak.expired(); });
}

}  // namespace

BigTips::BigTips() {
  onAddedToStage().Add([this] { OnAddedToStage(); });
  onRemovedFromStage().Add([this] { CostCount(); });
}

void BigTips::SetResultCodeNamer(ResultCodeNamer namer) { State().namer = std::move(namer); }

std::vector<BigTips*> BigTips::counted() {
  std::vector<BigTips*> out;
  // Asking first avoids creating the state merely to report that it is empty.
  if (!SystemState::Has<BigTipsState>()) return out;
  for (const auto& weak : State()._bigTipsList) {
    if (auto tip = weak.lock()) out.push_back(static_cast<BigTips*>(tip.get()));
  }
  return out;
}

void BigTips::ShowTips(const std::string& msg) {
  if (!uitk::UIPackage::GetItemByURL(TipsConst::TipsPath)) {
    // The notice's package may simply not be loaded yet.
    if (auto address = std::string_view(TipsConst::TipsPath).substr(5); !address.empty()) {
      // Skips the five-character URL prefix and loads the package named by the part before the
      // next slash.
      LoadManager::AddWuiPackage(address.substr(0, address.find('/')));
    }
    if (!uitk::UIPackage::GetItemByURL(TipsConst::TipsPath)) throw std::runtime_error("需要适配tips的路径");
  }
  STopUILayer* layer = STopUILayer::instance();
  if (!layer) return;
  uitk::GObjectPtr made =
      uitk::UIPackage::CreateObjectFromURL(TipsConst::TipsPath, [] { return uitk::GObject::Create<BigTips>(); });
  auto tip = std::dynamic_pointer_cast<BigTips>(made);
  if (!tip) return;
  tip->title(msg);
  layer->AddChild(tip);
}

void BigTips::ShowTips(int32_t code) {
  const ResultCodeNamer& namer = State().namer;
  const std::string key = namer ? namer(code) : std::to_string(code);
  std::string text;
  // With no namer, code 7 becomes the key "7", and if the language table has no such key the
  // notice shows "7" itself.
  if (!Language2::LanguageMgr::Instance().GetTextByKey(key, text)) text = key;
  Util::LogDebug("ShowTips", key, text);
  ShowTips(text);
}

void BigTips::ClearBigTips() {
  try {
    uitk::GRoot* root = uitk::GRoot::inst();
    if (!root || root->isDisposed() || !STopUILayer::exists()) return;
    STopUILayer* layer = STopUILayer::instance();
    // Goes backwards because disposing a child shrinks the list. The bounds check inside covers a
    // disposal that takes more than one child away.
    for (int i = layer->numChildren() - 1; i >= 0; --i) {
      if (i >= layer->numChildren()) continue;
      uitk::GObject* child = layer->GetChildAt(i);
      if (child && child->name() == kName) child->Dispose();
    }
  } catch (const std::exception& e) {
    if (Util::IsLog()) engine::Debug::LogError(std::string("ClearBigTips: ") + e.what());
  }
}

// Runs from both the timer and the removal event; the flag makes the second call do nothing.
void BigTips::CostCount() {
  if (_isCostCount) return;
  _isCostCount = true;
  if (!SystemState::Has<BigTipsState>()) return;
  auto& list = State()._bigTipsList;
  std::erase_if(list, [this](const auto& weak) {
    auto tip = weak.lock();
    return !tip || tip.get() == this;
  });
}

void BigTips::OnAddedToStage() {
  // Being put on the stage again must not restart the animation or count the notice twice.
  if (_hasShow) return;
  _hasShow = true;
  auto& list = State()._bigTipsList;
  DropExpired(list);

  // With A and B still counted when C arrives, B, the newer one, is dropped from the list and
  // fades out in 0.1 seconds, and C takes its place.
  if (list.size() > 1) {
    auto last = std::static_pointer_cast<BigTips>(list.back().lock());
    list.pop_back();
    last->_isCostCount = true;
    last->_needToRemove = true;
    // Stops the old movement and timers first, since they would compete with the quick fade. This
    // also cancels the planned removal, so a new one is queued below.
    tw::StopAllTween(last.get());
    tw::RunTween(last.get(), tw::AlphaTo(0.1f, 0.0f));
    tw::RunTween(last.get(), tw::RemoveSelf(0.1f));
  }

  opaque(false);
  touchable(false);
  // Taken before this notice is added, so it counts only the others.
  const int n = static_cast<int>(list.size());
  list.push_back(weak_from_this());

  uitk::GRoot* root = uitk::GRoot::inst();
  const float screenWidth = root ? root->width() : 0;
  const float screenHeight = root ? root->height() : 0;
  width(screenWidth);
  SetPivot(0.5f, 0.5f, true);
  alpha(0);
  SetScale(1, 0.1f);
  SetXY(screenWidth * 0.5f, screenHeight * TipsConst::TipsHeightPercent);

  // With one other notice counted and a screen height of 1000, this is 20 * 1 - 100 = -80.
  const float rise = kStackStep * static_cast<float>(std::min(n, kMaxStackSteps)) - 0.1f * screenHeight;
  tw::RunTween(this, tw::AlphaTo(0.1f, 1.0f));
  tw::RunTween(this, tw::ScaleTo(0.2f, 1.0f, tweening::Ease::OutBack));
  tw::RunTween(this, tw::MoveBy(1.2f, 0, rise, tweening::Ease::OutSine)->SetDelay(0.3f)->shared_from_this());
  // Leaves the count at 1 second though the notice stays visible longer. The weak reference keeps
  // the callback from touching a destroyed notice.
  tw::RunTween(this, tw::Callback(1.0f, [weak = weak_from_this()] {
                 if (auto tip = weak.lock()) static_cast<BigTips*>(tip.get())->CostCount();
               }));
  // Fading begins at 1.5 seconds, just as the move ends (0.3 delay plus 1.2), and removal follows
  // at about 1.7.
  tw::RunTween(this, tw::Sequence({tw::Delay(1.5f), tw::AlphaTo(0.2f, 0.0f), tw::RemoveSelf(0)}));
}

}  // namespace Master
