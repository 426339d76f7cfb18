/*
 * Implements the state, coordinates and lifetime shared by toolkit objects. Setters that alter the
 * look store the value and then bump revisions up the host chain; moves and resizes go on to call
 * hooks, listeners, dependants and the group, in that order. Coordinate conversions and hit tests
 * are built on localTransform, composed up the same chain. Parents, groups and relation targets
 * are linked by raw pointers, so Dispose and the destructor must undo these links before the
 * memory goes.
 */
#include "platform/uitk/GObject.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

#include "platform/uitk/Controller.h"
#include "platform/uitk/GButton.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GGraph.h"
#include "platform/uitk/GGroup.h"
#include "platform/uitk/GImage.h"
#include "platform/uitk/GLabel.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GLoader3D.h"
#include "platform/uitk/GMovieClip.h"
#include "platform/uitk/GProgressBar.h"
#include "platform/uitk/GRichTextField.h"
#include "platform/uitk/GRoot.h"
#include "platform/uitk/GSlider.h"
#include "platform/uitk/GTextInput.h"
#include "platform/uitk/GTree.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/InputDispatcher.h"
#include "platform/uitk/PackageItem.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"

namespace uitk {

namespace {
// Atomic, so objects made on different threads still draw different ids.
std::atomic<uint32_t> s_nextObjectId{1};
}

GObject::GObject() : _id(s_nextObjectId++), _relations(this) {}

GObject::~GObject() {
  // Dispose has already killed the tweens of a disposed object; this covers one that is destroyed
  // without it.
  if (!_disposed) GTween::Kill(this, false);
  // Iterates over a copy, because dropping a relation may edit _dependants. Followers hold this
  // object as a raw target and would otherwise keep a dangling pointer.
  const std::vector<GObject*> followers = _dependants;
  for (GObject* follower : followers) follower->_relations.RemoveTarget(this);
  if (_group != nullptr) std::erase(_group->_members, this);
}

std::string GObject::resourceURL() const { return _packageItem != nullptr ? _packageItem->url() : std::string(); }

void GObject::MarkChanged() {
  // Uses hostParent() rather than _parent, so a change inside a loader's content also reaches the
  // loader and everything above it.
  for (GObject* o = this; o != nullptr; o = o->hostParent()) ++o->_revision;
}

void GObject::z(float value) {
  _z = value;
  MarkChanged();
}

void GObject::SetXY(float xv, float yv) {
  // Stopping on an unchanged position also ends the chain when related objects write each other's
  // position back and it has settled.
  if (xv == _x && yv == _y) return;
  const float dx = xv - _x;
  const float dy = yv - _y;
  _x = xv;
  _y = yv;
  // Both coordinates are stored before anyone is told, so hooks, listeners and dependants read the
  // final position; the dependants get the difference as well.
  MarkChanged();
  HandlePositionChanged();
  if (EventListener* l = FindListener(EventType::PositionChanged)) l->Call();
  NotifyDependants(dx, dy, 0, 0);
}

void GObject::SetSize(float wv, float hv, bool ignorePivot) {
  // Negative sizes become 0 before the comparison, so asking for -5 on an object of width 0 counts
  // as no change.
  wv = std::max(0.0f, wv);
  hv = std::max(0.0f, hv);
  if (wv == _width && hv == _height) return;
  const float dw = wv - _width;
  const float dh = hv - _height;
  _width = wv;
  _height = hv;
  // A pivot that is not an anchor stays where it was on screen.
  if (!ignorePivot && !_pivotAsAnchor && (_pivotX != 0 || _pivotY != 0)) {
    // With pivot 0.5 and x = 10, growing the width from 100 to 140 gives dw = 40 and x = -10: the
    // pivot stays at 10 + 50 = -10 + 70 = 60.
    _x -= _pivotX * dw;
    _y -= _pivotY * dh;
  }
  MarkChanged();
  HandleSizeChanged();
  if (EventListener* l = FindListener(EventType::SizeChanged)) l->Call();
  NotifyDependants(0, 0, dw, dh);
}

void GObject::SetSourceSize(float wv, float hv) {
  _sourceWidth = wv;
  _sourceHeight = hv;
}

void GObject::SetScale(float sx, float sy) {
  if (sx == _scaleX && sy == _scaleY) return;
  _scaleX = sx;
  _scaleY = sy;
  MarkChanged();
  if (_group != nullptr) _group->MemberChanged();
}

void GObject::rotation(float degrees) {
  if (degrees == _rotation) return;
  _rotation = degrees;
  MarkChanged();
}

void GObject::SetPivot(float px, float py, bool asAnchor) {
  if (px == _pivotX && py == _pivotY && asAnchor == _pivotAsAnchor) return;
  // Keep the object where it is on screen: only the reference point of (x, y) moves.
  const float oldAx = _pivotAsAnchor ? _pivotX * _width : 0;
  // Example: at width 200 and x = 10, switching from no anchor to pivot 0.5 as anchor adds 100, so
  // x becomes 110 while the left edge remains at 10.
  const float oldAy = _pivotAsAnchor ? _pivotY * _height : 0;
  const float newAx = asAnchor ? px * _width : 0;
  const float newAy = asAnchor ? py * _height : 0;
  // With a scale or rotation the visual place depends on the pivot; moving the pivot then
  // moves the picture, as it does in any editor.
  _pivotX = px;
  _pivotY = py;
  _pivotAsAnchor = asAnchor;
  _x += newAx - oldAx;
  _y += newAy - oldAy;
  MarkChanged();
}

void GObject::alpha(float value) {
  if (value == _alpha) return;
  _alpha = value;
  MarkChanged();
}

void GObject::visible(bool value) {
  if (value == _visible) return;
  _visible = value;
  MarkChanged();
  HandleVisibleChanged();
  if (_group != nullptr) _group->MemberChanged();
}

bool GObject::internalVisible() const {
  // Groups can sit in groups: the call climbs through them, and one hidden group on the way hides
  // this object.
  return _visible && _gearDisplay.shown && (_group == nullptr || _group->internalVisible());
}

void GObject::touchable(bool value) {
  if (value == _touchable) return;
  _touchable = value;
  MarkChanged();
}

void GObject::grayed(bool value) {
  if (value == _grayed) return;
  _grayed = value;
  MarkChanged();
  HandleGrayedChanged();
}

void GObject::enabled(bool value) {
  // Goes through both setters, so overrides in derived classes run and each switch reports its own
  // change.
  grayed(!value);
  touchable(value);
}

void GObject::sortingOrder(int32_t value) {
  if (value < 0) value = 0;
  if (value == _sortingOrder) return;
  _sortingOrder = value;
  // The new order is stored first, since the parent is told only which child changed and has to
  // read the value from it.
  if (_parent != nullptr) _parent->ChildSortingChanged(this);
  MarkChanged();
}

void GObject::group(GGroup* value) {
  if (value == _group) return;
  // The old group is left before the new one is joined, so the object is never a member of two.
  // Each group is notified after its member list is already up to date.
  if (_group != nullptr) {
    std::erase(_group->_members, this);
    _group->MemberChanged();
  }
  _group = value;
  if (_group != nullptr) {
    _group->_members.push_back(this);
    _group->MemberChanged();
  }
  MarkChanged();
}

void GObject::SetGearDisplay(Controller* controller, std::vector<std::string> pages) {
  _gearDisplay.controller = controller;
  _gearDisplay.pages = std::move(pages);
  UpdateGearDisplay();
}

void GObject::ClearGearDisplay() {
  _gearDisplay = GearDisplay{};
  MarkChanged();
}

// Works out whether the gear shows the object: without a controller it does, with a controller and
// no pages it doesn't. Dependent parties are told only when the answer flips, so repeated
// controller changes with the same outcome cost nothing more.
void GObject::UpdateGearDisplay() {
  bool shown = true;
  if (Controller* c = _gearDisplay.controller) {
    shown = false;
    for (const std::string& page : _gearDisplay.pages) {
      // The check for a selected index of at least 0 keeps a negative page index from matching a
      // controller that has nothing selected.
      if (c->GetPageIndex(page) == c->selectedIndex() && c->selectedIndex() >= 0) shown = true;
    }
  }
  if (shown == _gearDisplay.shown) return;
  _gearDisplay.shown = shown;
  MarkChanged();
  HandleVisibleChanged();
  if (_group != nullptr) _group->MemberChanged();
}

void GObject::HandleControllerChanged(Controller* controller) {
  if (_gearDisplay.controller == controller) UpdateGearDisplay();
}

// The parent wins; _host matters only for an object without one.
GObject* GObject::hostParent() const { return _parent != nullptr ? static_cast<GObject*>(_parent) : _host; }

GRoot* GObject::root() const {
  const GObject* o = this;
  while (o->hostParent() != nullptr) o = o->hostParent();
  // The topmost object counts only if it is a Root. A detached subtree ends at some other object
  // and gives nullptr, which is what onStage() relies on.
  return o->type() == ObjectType::Root ? static_cast<GRoot*>(const_cast<GObject*>(o)) : nullptr;
}

bool GObject::onStage() const { return root() != nullptr; }

void GObject::RemoveFromParent() {
  if (_parent != nullptr) _parent->RemoveChild(this);
}

void GObject::Center(bool restraint) {
  const GObject* r = _parent != nullptr ? static_cast<const GObject*>(_parent) : GRoot::inst();
  if (r == nullptr) return;
  float xv = (r->width() - _width) / 2;
  float yv = (r->height() - _height) / 2;
  // Keeps an object larger than its parent from starting outside it: width 150 in a parent of 100
  // gives -25, raised to 0.
  if (restraint) {
    xv = std::max(0.0f, xv);
    yv = std::max(0.0f, yv);
  }
  // So far xv and yv are the top-left corner, but with an anchor SetXY expects the pivot's
  // position.
  if (_pivotAsAnchor) {
    xv += _pivotX * _width;
    yv += _pivotY * _height;
  }
  SetXY(std::round(xv), std::round(yv));
}

void GObject::MakeFullScreen() {
  if (GRoot* r = GRoot::inst()) SetSize(r->width(), r->height());
}

void GObject::AddRelation(GObject* target, RelationType type, bool usePercent) {
  _relations.Add(target, type, usePercent);
}

void GObject::RemoveRelation(GObject* target, RelationType type) { _relations.Remove(target, type); }

void GObject::AddDependant(GObject* follower) { _dependants.push_back(follower); }

void GObject::RemoveDependant(GObject* follower) {
  auto it = std::find(_dependants.begin(), _dependants.end(), follower);
  if (it != _dependants.end()) _dependants.erase(it);
}

void GObject::NotifyDependants(float dx, float dy, float dw, float dh) {
  // Goes by index and rereads the size each round, because a follower's reaction may add or remove
  // dependants and would invalidate iterators.
  for (size_t i = 0; i < _dependants.size(); ++i) _dependants[i]->_relations.OnTargetChanged(this, dx, dy, dw, dh);
  if (_group != nullptr) _group->MemberChanged();
}

EventListener& GObject::GetListener(EventType type) {
  // One slot per event type, filled on first request. The listener lives on the heap and Dispose
  // only empties it, so a returned reference stays valid as long as the object does.
  auto& slot = _listeners[static_cast<size_t>(type)];
  if (!slot) slot = std::make_unique<EventListener>(this, type);
  return *slot;
}

EventListener* GObject::FindListener(EventType type) const { return _listeners[static_cast<size_t>(type)].get(); }

bool GObject::DispatchEvent(EventType type) {
  EventContext context;
  return BubbleEvent(type, context);
}

bool GObject::BubbleEvent(EventType type, EventContext& context) {
  // With a stage, its input dispatcher does the bubbling. The loop below is the fallback without
  // one: it climbs _parent until propagation is stopped and reports whether a non-empty listener
  // ran.
  if (Stage* stage = Stage::Current()) return stage->input().Bubble(this, type, context);
  context.type = type;
  context.initiator = this;
  bool any = false;
  for (GObject* o = this; o != nullptr && !context.isPropagationStopped(); o = o->_parent) {
    if (EventListener* l = o->FindListener(type); l != nullptr && !l->isEmpty()) {
      l->Invoke(context, false);
      any = true;
    }
  }
  return any;
}

// Maps the object's own space to its parent's: scale first, then rotation, both about the pivot.
Matrix2D GObject::localTransform() const {
  const float px = _pivotX * _width;
  const float py = _pivotY * _height;
  const float ox = _pivotAsAnchor ? _x : _x + px;  // where the pivot sits in the parent
  const float oy = _pivotAsAnchor ? _y : _y + py;
  float cs = 1, sn = 0;
  if (_rotation != 0) {
    const float rad = _rotation * std::numbers::pi_v<float> / 180.0f;
    cs = std::cos(rad);
    sn = std::sin(rad);
  }
  Matrix2D m;
  m.a = cs * _scaleX;
  m.b = sn * _scaleX;
  m.c = -sn * _scaleY;
  m.d = cs * _scaleY;
  // Chosen so that the pivot lands exactly on (ox, oy). Unrotated, with width 100, pivot 0.5
  // without anchor, x = 10 and scale 2: px = 50, ox = 60, tx = 60 - 100 = -40, so the box spans
  // -40 to 160 around 60.
  m.tx = ox - (m.a * px + m.c * py);
  m.ty = oy - (m.b * px + m.d * py);
  return m;
}

Matrix2D GObject::globalTransform() const {
  Matrix2D m = localTransform();
  const GObject* child = this;
  for (const GObject* p = hostParent(); p != nullptr; child = p, p = p->hostParent()) {
    // A real child is shifted by its parent's content offset before the parent's own transform
    // applies. A loader's content is reached through _host, has no such parent and gets no shift.
    if (child->_parent == p) {
      const Vector2 off = child->_parent->contentOffset();
      m.tx += off.x;
      m.ty += off.y;
    }
    m = p->localTransform() * m;
  }
  return m;
}

Vector2 GObject::LocalToGlobal(Vector2 local) const { return globalTransform().Apply(local); }

Vector2 GObject::GlobalToLocal(Vector2 global) const { return globalTransform().Inverse().Apply(global); }

Vector2 GObject::LocalToRoot(Vector2 local) const {
  const Vector2 g = LocalToGlobal(local);
  // Prefers the root the object hangs under, then the global one; with neither, the result stays
  // in screen space.
  if (GRoot* r = root()) return r->GlobalToLocal(g);
  if (GRoot* r = GRoot::inst()) return r->GlobalToLocal(g);
  return g;
}

Vector2 GObject::RootToLocal(Vector2 rootPoint) const {
  GRoot* r = root() != nullptr ? root() : GRoot::inst();
  return GlobalToLocal(r != nullptr ? r->LocalToGlobal(rootPoint) : rootPoint);
}

Vector2 GObject::TransformPoint(Vector2 local, const GObject* target) const {
  const Vector2 g = LocalToGlobal(local);
  if (target == nullptr) target = root() != nullptr ? static_cast<const GObject*>(root()) : GRoot::inst();
  return target != nullptr ? target->GlobalToLocal(g) : g;
}

Rect GObject::globalRect() const {
  const Matrix2D m = globalTransform();
  // All four corners are needed, since rotation can make any of them the outermost: a 100 by 50
  // box turned by 90 degrees covers 50 by 100.
  const Vector2 p[4] = {m.Apply({0, 0}), m.Apply({_width, 0}), m.Apply({0, _height}), m.Apply({_width, _height})};
  float x0 = p[0].x, y0 = p[0].y, x1 = p[0].x, y1 = p[0].y;
  for (const Vector2& q : p) {
    x0 = std::min(x0, q.x);
    y0 = std::min(y0, q.y);
    x1 = std::max(x1, q.x);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

float GObject::effectiveAlpha() const {
  float a = _alpha;
  for (const GObject* p = hostParent(); p != nullptr; p = p->hostParent()) a *= p->alpha();
  return a;
}

bool GObject::effectiveGrayed() const {
  for (const GObject* o = this; o != nullptr; o = o->hostParent()) {
    if (o->_grayed) return true;
  }
  return false;
}

bool GObject::visibleOnStage() const {
  // Every object on the way up must be visible, the root included, and the top must really be a
  // Root, so a detached object is never visible on stage.
  const GObject* o = this;
  for (; o->hostParent() != nullptr; o = o->hostParent()) {
    if (!o->internalVisible()) return false;
  }
  return o->type() == ObjectType::Root && o->internalVisible();
}

// Converts the point once; HitTestTree is virtual and continues in this object's own space.
GObject* GObject::HitTest(Vector2 global) { return HitTestTree(GlobalToLocal(global)); }

GObject* GObject::HitTestTree(Vector2 local) {
  if (!internalVisible() || !_touchable || _disposed) return nullptr;
  return HitTestLocal(local) ? this : nullptr;
}

bool GObject::HitTestLocal(Vector2 local) const {
  // The right and bottom edges are excluded, so two touching boxes don't both claim their shared
  // edge, and a box with zero width or height is never hit.
  return local.x >= 0 && local.y >= 0 && local.x < _width && local.y < _height;
}

GTweener* GObject::TweenMove(Vector2 end, float duration) {
  // The current value is taken as the start when the call is made. Setting this object as target,
  // here and in the tweens below, is what lets GTween::Kill find them on disposal.
  return &GTween::To(xy(), end, duration)->SetTarget(this, TweenPropType::XY);
}
GTweener* GObject::TweenMoveX(float end, float duration) {
  return &GTween::To(_x, end, duration)->SetTarget(this, TweenPropType::X);
}
GTweener* GObject::TweenMoveY(float end, float duration) {
  return &GTween::To(_y, end, duration)->SetTarget(this, TweenPropType::Y);
}
GTweener* GObject::TweenScale(Vector2 end, float duration) {
  return &GTween::To(scale(), end, duration)->SetTarget(this, TweenPropType::Scale);
}
GTweener* GObject::TweenScaleX(float end, float duration) {
  return &GTween::To(_scaleX, end, duration)->SetTarget(this, TweenPropType::ScaleX);
}
GTweener* GObject::TweenScaleY(float end, float duration) {
  return &GTween::To(_scaleY, end, duration)->SetTarget(this, TweenPropType::ScaleY);
}
GTweener* GObject::TweenResize(Vector2 end, float duration) {
  return &GTween::To(size(), end, duration)->SetTarget(this, TweenPropType::Size);
}
GTweener* GObject::TweenFade(float end, float duration) {
  return &GTween::To(_alpha, end, duration)->SetTarget(this, TweenPropType::Alpha);
}
GTweener* GObject::TweenRotate(float end, float duration) {
  return &GTween::To(_rotation, end, duration)->SetTarget(this, TweenPropType::Rotation);
}

void GObject::NotifyStage(bool added) {
  if (EventListener* l = FindListener(added ? EventType::AddedToStage : EventType::RemovedFromStage)) l->Call();
}

void GObject::Dispose() {
  if (_disposed) return;
  // Set before anything else, so a listener that calls Dispose again during the steps below
  // returns at once.
  _disposed = true;
  // Leaving the parent may release the last shared reference; this one keeps the object alive to
  // the end of the function. It is empty when no shared pointer owns the object.
  const GObjectPtr keepAlive = weak_from_this().lock();
  GTween::Kill(this, false);
  if (_parent != nullptr) {
    // Raises RemovedFromStage when it was on stage.
    _parent->RemoveChild(this);
  }
  _relations.ClearAll();
  const std::vector<GObject*> followers = _dependants;
  for (GObject* follower : followers) follower->_relations.RemoveTarget(this);
  group(nullptr);
  _gearDisplay = GearDisplay{};
  // Raised after the links are cut but before the listeners are emptied, or nobody would hear it.
  if (EventListener* l = FindListener(EventType::Disposed)) l->Call();
  // Listeners are emptied, not destroyed: one of them may be running right now.
  for (auto& l : _listeners) {
    if (l) l->Clear();
  }
}

void GObject::ConstructFromResource(const PackageItem* item) {
  // Kept as a raw pointer that resourceURL() follows later, so the item must outlive this object.
  _packageItem = item;
  if (item != nullptr) {
    SetSourceSize(item->width, item->height);
    // A size set beforehand, even in one dimension only, is left alone; the source size is
    // recorded either way.
    if (_width == 0 && _height == 0) SetSize(item->width, item->height);
  }
}

// These casts need the complete classes, which is why this file includes the header of each kind.
// As dynamic casts they also accept derived kinds: a GLoader3D answers asLoader() too.
GComponent* GObject::asCom() { return dynamic_cast<GComponent*>(this); }
GGraph* GObject::asGraph() { return dynamic_cast<GGraph*>(this); }
GImage* GObject::asImage() { return dynamic_cast<GImage*>(this); }
GLoader* GObject::asLoader() { return dynamic_cast<GLoader*>(this); }
GLoader3D* GObject::asLoader3D() { return dynamic_cast<GLoader3D*>(this); }
GTextField* GObject::asTextField() { return dynamic_cast<GTextField*>(this); }
GRichTextField* GObject::asRichTextField() { return dynamic_cast<GRichTextField*>(this); }
GTextInput* GObject::asTextInput() { return dynamic_cast<GTextInput*>(this); }
GButton* GObject::asButton() { return dynamic_cast<GButton*>(this); }
GLabel* GObject::asLabel() { return dynamic_cast<GLabel*>(this); }
GList* GObject::asList() { return dynamic_cast<GList*>(this); }
GComboBox* GObject::asComboBox() { return dynamic_cast<GComboBox*>(this); }
GProgressBar* GObject::asProgress() { return dynamic_cast<GProgressBar*>(this); }
GSlider* GObject::asSlider() { return dynamic_cast<GSlider*>(this); }
GGroup* GObject::asGroup() { return dynamic_cast<GGroup*>(this); }
GMovieClip* GObject::asMovieClip() { return dynamic_cast<GMovieClip*>(this); }
GTree* GObject::asTree() { return dynamic_cast<GTree*>(this); }

}  // namespace uitk
