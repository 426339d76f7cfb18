/*
 * Takes a dialog from opening to disposal. Open puts the modal layer and the dialog on the root,
 * reports to the manager, calls the subclass hooks and starts the show tween. SetContentWith
 * switches touch off, and the end of the show animation switches it on. Close reports to the
 * manager and starts the hide tween, whose end disposes the dialog, while OnExit waits for the
 * removal from the stage. The _isOpen flag ties these steps together and makes repeated calls
 * harmless.
 */
#include "ui/SDialog.h"

#include <typeinfo>

#include "core/SPlayer.h"
#include "core/assets/LoadManager.h"
#include "language/LanguageMgr.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GRoot.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIPackage.h"
#include "ui/SDialogManager.h"
#include "ui/ShortTypeName.h"

namespace Master {
namespace {

constexpr const char* kModalLayerName = "DialogModalLayer";
constexpr float kModalFadeSeconds = 0.2f;

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

SDialog::SDialog() = default;

SDialog::~SDialog() = default;

std::string SDialog::shortClassName() const { return ShortTypeName(typeid(*this)); }

uitk::EventListener& SDialog::onClose() {
  if (!_onClose) _onClose = std::make_unique<uitk::EventListener>(this, uitk::EventType::Changed);
  return *_onClose;
}

SNameTree& SDialog::names() {
  // Names are looked up from the content pane, or from the dialog itself while there is no pane;
  // SetContentWith moves the owner later.
  if (!_names)
    _names = std::make_unique<SNameTree>(_contentPane ? static_cast<uitk::GObject*>(_contentPane.get()) : this);
  return *_names;
}

void SDialog::Open(const Args* args) {
  // The manager calls Open on every OpenDialog, also for a dialog that is already open, so the
  // repeat has to end here.
  if (_isOpen) return;
  engine::Debug::Log(std::string("zbr 进入 Open: ") +
                     BoolText(FindListener(uitk::EventType::RemovedFromStage) != nullptr) + " " +
                     BoolText(args != nullptr));
  _isOpen = true;
  onRemovedFromStage().Add([this] { OnRemovedFromStage(); });
  // InitData comes before the layer, OnInit and OnEnter, so those hooks can rely on the arguments.
  // An empty list skips it.
  if (args && !args->empty()) InitData(*args);
  // Added to the root ahead of the dialog, so that it lies beneath it.
  ShowModelLayer();
  if (uitk::GRoot* root = uitk::GRoot::inst()) root->AddChild(this);
  opaque(false);
  SDialogManager::instance().OnDialogOpen(this);
  OnInit();
  DoShowAnimation();
  OnEnter();
  InitTouchListener();
  engine::Debug::Log("zbr Open 结束");
}

void SDialog::OnRemovedFromStage() {
  RemovePlayerListener();
  RemoveModalLayer();
  OnExit();
}

void SDialog::RemovePlayerListener() {
  // Both Close and the removal from the stage come through here; the flag lets only the first one
  // act.
  if (_isRemovePlayerListener) return;
  _isRemovePlayerListener = true;
  SPlayer::RemoveAllListener(this);
}

void SDialog::SetContentWith(std::string_view pkgName, std::string_view resName, FixMode fixMode) {
  // The old pane goes first, so when the new one can't be created the dialog is left without
  // content.
  if (_contentPane) {
    RemoveChild(_contentPane.get());
    _contentPane.reset();
  }
  if (!uitk::UIPackage::GetByName(pkgName)) LoadManager::AddWuiPackage(pkgName);
  uitk::GObjectPtr made = uitk::UIPackage::CreateObject(pkgName, resName);
  auto content = std::dynamic_pointer_cast<uitk::GComponent>(made);
  if (!content) {
    engine::Debug::LogError("Dialog:SetContentWith could not create " + std::string(pkgName) + "/" +
                            std::string(resName) + " for " + name());
    return;
  }
  _contentPane = content;
  content->name(shortClassName());

  SetSize(content->width(), content->height());
  AddChild(content);
  touchable(false);
  focusable(false);
  // Added once both sizes agree; from then on the content follows the dialog, including the resize
  // to the full screen below.
  content->AddRelation(this, uitk::RelationType::Size);

  // A close button may sit inside the "frame" component or directly in the content; both places
  // are wired.
  if (auto* frame = content->GetChild("frame"); frame && frame->asCom()) {
    if (auto* close = frame->asCom()->GetChild("closeButton")) close->onClick().Add([this] { Close(); });
  }
  if (auto* close = content->GetChild("closeButton")) close->onClick().Add([this] { Close(); });

  content->opaque(false);
  // The name tree may have been made earlier for the dialog or a previous pane, so it is pointed
  // at the new content.
  names().owner(content.get());

  if (uitk::GRoot* root = uitk::GRoot::inst()) {
    if (fixMode == FixMode::Full) {
      SetSize(root->width(), root->height());
      AddRelation(root, uitk::RelationType::Size);
    } else {
      // The cast drops the fraction to land on whole units: a root of 1080 and a dialog of 701
      // give 189.5, which becomes 189.
      SetXY(static_cast<float>(static_cast<int>((root->width() - width()) / 2)),
            static_cast<float>(static_cast<int>((root->height() - height()) / 2)));
      AddRelation(root, uitk::RelationType::Center_Center);
      AddRelation(root, uitk::RelationType::Middle_Middle);
    }
  }
  SetPivot(0.5f, 0.5f);
  Language2::LanguageMgr::AddObserver(content.get(), false);
}

void SDialog::ShowModelLayer() {
  if (_modalLayer) return;
  uitk::GRoot* root = uitk::GRoot::inst();
  if (!root) return;
  auto layer = uitk::GObject::Create<uitk::GGraph>();
  // The rectangle is drawn fully black; the dimming comes from the layer's alpha, faded from 0 to
  // modalLayerAlpha().
  layer->DrawRect(root->width(), root->height(), 0, uitk::Color{0, 0, 0, 1}, uitk::Color{0, 0, 0, 1});
  layer->AddRelation(root, uitk::RelationType::Size);
  layer->name(kModalLayerName);
  root->AddChild(layer);
  layer->alpha(0);
  layer->TweenFade(modalLayerAlpha(), kModalFadeSeconds);
  layer->onTouchEnd().Add([this] { OnTouchModalLayer(); });
  _modalLayer = layer;
}

void SDialog::RemoveModalLayer() {
  if (!_modalLayer) return;
  std::weak_ptr<uitk::GGraph> weak = _modalLayer;
  // The touch handler captures the dialog, which may be gone before the fade ends, so it is
  // cleared first. The completion holds only a weak pointer to the layer for the same reason.
  _modalLayer->onTouchEnd().Clear();
  _modalLayer->TweenFade(0, kModalFadeSeconds)->OnComplete([weak] {
    if (auto layer = weak.lock(); layer && !layer->isDisposed()) layer->Dispose();
  });
  // Dropped at once, not after the fade: modalLayer() is null from here on, and the second call,
  // from the stage removal, returns early.
  _modalLayer.reset();
}

void SDialog::DoShowAnimation() {
  if (useContentAnimation()) {
    alpha(1);
    // A fade from 1 to 1 changes nothing on screen; it serves as a 0.6 second wait before
    // OnShowAnimationFinish.
    TweenFade(1, 0.6f)->OnComplete([this] { OnShowAnimationFinish(); });
    return;
  }
  SetScale(0.7f, 0.7f);
  alpha(0);
  TweenFade(1, 0.4f);
  TweenScale({1, 1}, 0.4f)->SetEase(tweening::Ease::OutBounce).OnComplete([this] { OnShowAnimationFinish(); });
}

void SDialog::OnShowAnimationFinish() {
  // A show animation cut short by Close must not make the closing dialog touchable again.
  if (!_isOpen) return;
  touchable(true);
  focusable(true);
}

void SDialog::Close() {
  if (!_isOpen) return;
  // Cleared before any callback runs, so a Close made from one of them returns at the top.
  _isOpen = false;
  // The manager forgets the dialog before OnClose and the onClose listeners run, so opening the
  // same class from there makes a new dialog.
  SDialogManager::instance().OnDialogClose(this);
  OnClose();
  if (_onClose) _onClose->Call();
  DoHideAnimation();
  DisabledAllTouch(this);
  RemoveModalLayer();
  RemovePlayerListener();
}

void SDialog::DoHideAnimation() {
  // The show tweens stop where they are, so only the hide tweens move the dialog from here on.
  uitk::GTween::Kill(this, false);
  TweenScale({1.2f, 1.2f}, closeScaleDur())->SetEase(tweening::Ease::InCirc);
  // Disposal hangs on the fade alone; a closeScaleDur longer than closeFadeDur is not waited for.
  TweenFade(0, closeFadeDur())->OnComplete([this] { OnCloseAnimationFinish(); });
}

void SDialog::OnCloseAnimationFinish() {
  if (isDisposed()) return;
  // The root holds the last reference: keep the dialog alive until its disposal returns.
  auto keep = shared_from_this();
  Dispose();
}

void SDialog::DisabledAllTouch(uitk::GComponent* component) {
  if (!component) return;
  component->touchable(false);
  for (const auto& child : component->children()) {
    child->touchable(false);
    // Recurses through nested components. Children added after the call keep their own touch
    // setting.
    if (auto* nested = child->asCom()) DisabledAllTouch(nested);
  }
}

uitk::GObject* SDialog::AddButtonClick(std::string_view name, ClickCallback callback, float clickInterval) {
  // Without a content pane the lookup gives null, which the overload below logs and returns.
  uitk::GObject* obj = _contentPane ? _contentPane->GetChildByPath(name) : nullptr;
  return AddButtonClick(obj, std::move(callback), clickInterval);
}

uitk::GObject* SDialog::AddButtonClick(uitk::GObject* obj, ClickCallback callback, float clickInterval) {
  if (!obj) {
    engine::Debug::LogError("Dialog:AddButtonClick could not found button:" + this->name() +
                            ", in:" + (_contentPane ? _contentPane->resourceURL() : std::string()));
    return nullptr;
  }
  if (clickInterval <= 0) {
    obj->onClick().Add(std::move(callback));
    return obj;
  }
  if (!_lastButtonClickTimes)
    _lastButtonClickTimes = std::make_unique<std::unordered_map<const uitk::GObject*, float>>();
  // With an interval of 0.5, a click accepted at 10.0 makes one at 10.3 ignored and one at 10.6
  // accepted. Ignored clicks do not move the stored time, so steady tapping can't block the button
  // for good.
  obj->onClick().Add([this, obj, clickInterval, callback = std::move(callback)] {
    auto& times = *_lastButtonClickTimes;
    auto it = times.find(obj);
    const float last = it == times.end() ? 0.0f : it->second;
    const float now = engine::Time::time();
    if (now - last < clickInterval) return;
    times[obj] = now;
    if (callback) callback();
  });
  return obj;
}

}  // namespace Master
