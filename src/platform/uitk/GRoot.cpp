/*
 * Manages what is layered over a stage's tree, along with focus and one-shot sounds. The window
 * and popup lists hold weak references, so an entry can outlive its object and has to be locked
 * before use. Showing, hiding or raising a window ends in AdjustModalLayer, which prunes the
 * window list and places the single dimming layer. Loops that hide several entries walk a copy of
 * the list, since hiding erases from the original.
 */
#include "platform/uitk/GRoot.h"

#include <algorithm>

#include "platform/uitk/GGraph.h"
#include "platform/uitk/PackageItem.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"

namespace uitk {

GRoot::GRoot(Stage* stage) : _stage(stage) { name("GRoot"); }

GRoot::~GRoot() = default;

GRoot* GRoot::inst() {
  Stage* stage = Stage::Current();
  return stage != nullptr ? stage->root() : nullptr;
}

float GRoot::contentScaleFactor() const { return scaleX(); }

// Creates the layer without adding it to the tree; AdjustModalLayer decides when it is a child.
GGraph* GRoot::modalLayer() {
  if (!_modalLayer) {
    _modalLayer = GObject::Create<GGraph>();
    _modalLayer->name("ModalLayer");
    _modalLayer->DrawRect(width(), height(), 0, Color{0, 0, 0, 0}, _stage->config().modalLayerColor);
    _modalLayer->AddRelation(this, RelationType::Size);
  }
  return _modalLayer.get();
}

// Forgets windows that are gone or have left this root, then puts the layer beneath the modal
// window with the highest child index. With no modal window left, the layer leaves the tree but is
// kept for reuse.
void GRoot::AdjustModalLayer() {
  std::erase_if(_windows, [this](const Window& w) {
    const auto locked = w.window.lock();
    return !locked || locked->parent() != this;
  });
  GObject* topModal = nullptr;
  int topIndex = -1;
  for (const Window& w : _windows) {
    const auto locked = w.window.lock();
    const int index = GetChildIndex(locked.get());
    if (w.modal && index > topIndex) {
      topIndex = index;
      topModal = locked.get();
    }
  }
  if (topModal == nullptr) {
    if (_modalLayer && _modalLayer->parent() == this) RemoveChild(_modalLayer.get());
    return;
  }
  GGraph* layer = modalLayer();
  layer->color(_stage->config().modalLayerColor);
  layer->SetSize(width(), height());
  // The layer has to come out before the index is read. From [A, layer, M], removal leaves [A, M]
  // with M at 1, and inserting at 1 gives [A, layer, M]; the old index 2 would put the layer above
  // M.
  if (layer->parent() == this) RemoveChild(layer);
  AddChildAt(layer, GetChildIndex(topModal));
}

void GRoot::ShowWindow(GComponent* window, bool modal) {
  if (window == nullptr) return;
  // Comes before AdjustModalLayer, which would drop the new entry if the window were not yet a
  // child of this root.
  AddChild(window);
  // Showing a window again replaces its entry, so the latest modal flag counts and the list holds
  // no duplicates.
  std::erase_if(_windows, [&](const Window& w) { return w.window.lock().get() == window; });
  _windows.push_back({window->weak_from_this(), modal});
  AdjustModalLayer();
}

void GRoot::HideWindow(GComponent* window) { HideWindowImmediately(window, false); }

void GRoot::HideWindowImmediately(GComponent* window, bool dispose) {
  if (window == nullptr) return;
  if (window->parent() == this) RemoveChild(window, dispose);
  std::erase_if(_windows, [&](const Window& w) { return w.window.lock().get() == window; });
  // When the top modal window was hidden, this moves the layer beneath the next modal one or takes
  // it away.
  AdjustModalLayer();
}

void GRoot::BringToFront(GComponent* window) {
  if (window == nullptr || window->parent() != this) return;
  SetChildIndex(window, numChildren());
  // The new order can change which modal window is topmost, so the layer is placed again.
  AdjustModalLayer();
}

void GRoot::CloseAllWindows() {
  const std::vector<Window> windows = _windows;
  for (const Window& w : windows) {
    if (auto locked = w.window.lock()) HideWindowImmediately(locked->asCom(), false);
  }
}

// Checks the parent as well, because a window removed by other means stays listed until the next
// AdjustModalLayer.
bool GRoot::hasModalWindow() const {
  return std::any_of(_windows.begin(), _windows.end(), [this](const Window& w) {
    const auto locked = w.window.lock();
    return w.modal && locked && locked->parent() == this;
  });
}

// Calls are not counted: a second one does nothing while the wait is up, and one CloseModalWait
// ends it. A plain graph in the modal colour stands in when no URL is configured or no object
// could be created from it.
void GRoot::ShowModalWait() {
  if (_modalWait) return;
  const std::string& url = _stage->config().globalModalWaiting;
  if (!url.empty()) _modalWait = UIPackage::CreateObjectFromURL(url);
  if (!_modalWait) {
    auto graph = GObject::Create<GGraph>();
    graph->DrawRect(width(), height(), 0, Color{0, 0, 0, 0}, _stage->config().modalLayerColor);
    _modalWait = graph;
  }
  _modalWait->name("ModalWait");
  _modalWait->SetSize(width(), height());
  _modalWait->AddRelation(this, RelationType::Size);
  _modalWait->sortingOrder(kModalWaitOrder);
  AddChild(_modalWait);
}

void GRoot::CloseModalWait() {
  if (!_modalWait) return;
  _modalWait->Dispose();
  _modalWait.reset();
}

bool GRoot::IsPopupShowing(const GObject* popup) const {
  return popup != nullptr && popup->parent() == this &&
         std::any_of(_popups.begin(), _popups.end(), [&](const Popup& p) { return p.popup.lock().get() == popup; });
}

void GRoot::ShowPopup(GObject* popup, GObject* target, bool downward) {
  if (popup == nullptr) return;
  // Drops an earlier entry for the same popup, so showing it again records the new target instead
  // of adding a second entry.
  std::erase_if(_popups, [&](const Popup& p) { return p.popup.lock().get() == popup; });
  AddChild(popup);
  _popups.push_back({popup->weak_from_this(), target != nullptr ? target->weak_from_this() : std::weak_ptr<GObject>()});
  Vector2 at;
  if (target != nullptr) {
    at = target->LocalToRoot({0, downward ? target->height() : 0});
    if (!downward) at.y -= popup->height();
    // Flip when it would leave the root.
    if (downward && at.y + popup->height() > height()) at.y = target->LocalToRoot({0, 0}).y - popup->height();
  } else {
    at = GlobalToLocal(_stage->touchPosition(0));
  }
  // The inner max keeps the upper bound from going negative, which std::clamp does not allow; a
  // popup larger than the root then sits at 0.
  at.x = std::clamp(at.x, 0.0f, std::max(0.0f, width() - popup->width()));
  at.y = std::clamp(at.y, 0.0f, std::max(0.0f, height() - popup->height()));
  popup->SetXY(at.x, at.y);
}

void GRoot::TogglePopup(GObject* popup, GObject* target, bool downward) {
  if (IsPopupShowing(popup)) {
    HidePopup(popup);
  } else {
    ShowPopup(popup, target, downward);
  }
}

// A null popup hides all of them. The entry is erased before the child is removed, so the popup no
// longer counts as showing during its removal.
void GRoot::HidePopup(GObject* popup) {
  const std::vector<Popup> popups = _popups;
  for (const Popup& p : popups) {
    const auto locked = p.popup.lock();
    if (!locked || (popup != nullptr && locked.get() != popup)) continue;
    std::erase_if(_popups, [&](const Popup& q) { return q.popup.lock() == locked; });
    if (locked->parent() == this) RemoveChild(locked.get());
  }
  std::erase_if(_popups, [](const Popup& p) { return p.popup.expired(); });
}

// Walks up from the touched object through hostParent, so a touch on a descendant counts as
// inside. A null touched object is inside nothing and closes every popup.
void GRoot::CheckPopups(GObject* touched) {
  if (_popups.empty()) return;
  const std::vector<Popup> popups = _popups;
  for (const Popup& p : popups) {
    const auto popup = p.popup.lock();
    if (!popup) continue;
    auto inside = [touched](const GObject* o) {
      if (o == nullptr) return false;
      for (const GObject* t = touched; t != nullptr; t = t->hostParent()) {
        if (t == o) return true;
      }
      return false;
    };
    // A touch on the popup, or on what opened it (which toggles it itself), keeps it.
    if (inside(popup.get()) || inside(p.target.lock().get())) continue;
    HidePopup(popup.get());
  }
}

GComponent* GRoot::topLayer() {
  if (!_topLayer) {
    _topLayer = GObject::Create<GComponent>();
    _topLayer->name("TopLayer");
    _topLayer->opaque(false);
    _topLayer->SetSize(width(), height());
    _topLayer->AddRelation(this, RelationType::Size);
    _topLayer->sortingOrder(kTopLayerOrder);
  }
  // Added again on each request if something has removed it from the root.
  if (_topLayer->parent() != this) AddChild(_topLayer);
  return _topLayer.get();
}

void GRoot::PlayOneShotSound(const PackageItem* item, float volumeScale) {
  if (!_soundEnabled || item == nullptr || item->type != PackageItemType::Sound || item->broken) return;
  const SoundPlayer& player = _stage->soundPlayer();
  if (player) player(*item, _soundVolume * volumeScale);
}

void GRoot::PlayOneShotSound(std::string_view url, float volumeScale) {
  // Checked before the lookup, so a missing sound logs no warning while sound is off.
  if (!_soundEnabled) return;
  PackageItem* item = UIPackage::GetItemByURL(url);
  if (item == nullptr) {
    _stage->Log(LogLevel::Warning, "no sound item at " + std::string(url));
    return;
  }
  PlayOneShotSound(item, volumeScale);
}

// An object that is disposed or off stage is reported as no focus, although _focus still refers to
// it.
GObject* GRoot::focus() const {
  const auto locked = _focus.lock();
  return locked && !locked->isDisposed() && locked->onStage() ? locked.get() : nullptr;
}

void GRoot::focus(GObject* value) {
  const auto old = _focus.lock();
  if (old.get() == value) return;
  // Stored before the listeners run, so a FocusOut or FocusIn handler that reads focus() gets the
  // new state. Setting the current object again returns above and raises nothing.
  _focus = value != nullptr ? value->weak_from_this() : std::weak_ptr<GObject>();
  if (old && !old->isDisposed()) {
    if (EventListener* l = old->FindListener(EventType::FocusOut)) l->Call();
  }
  if (value != nullptr) {
    if (EventListener* l = value->FindListener(EventType::FocusIn)) l->Call();
  }
}

void GRoot::Dispose() {
  if (isDisposed()) return;
  CloseModalWait();
  if (_topLayer) _topLayer->Dispose();
  // Disposed explicitly because the layer is not a child while no modal window is open.
  if (_modalLayer) _modalLayer->Dispose();
  GComponent::Dispose();
}

}  // namespace uitk
