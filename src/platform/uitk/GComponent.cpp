/*
 * Holds an ordered tree of display objects and carries stage, controller, hit-test and dispose
 * calls down through it. Children are shared pointers kept sorted by sortingOrder, later ones on
 * top, and each child has a raw pointer back to its parent, so insertion and removal must update
 * both sides. Handlers called along the way may change the tree, which is why several methods hold
 * extra references or look a child up again. Controllers and transitions are owned here, and
 * children may point at those controllers.
 */
#include "platform/uitk/GComponent.h"

#include <algorithm>

#include "platform/uitk/Controller.h"
#include "platform/uitk/PackageItem.h"
#include "platform/uitk/ScrollPane.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/detail/ComponentBuilder.h"

namespace uitk {

GComponent::GComponent() = default;

GComponent::~GComponent() {
  // A child can outlive this component through another shared pointer, so its raw parent pointer
  // is cleared.
  for (const GObjectPtr& child : _children) child->_parent = nullptr;
}

// Keeps the list sorted by clamping the wanted index to the span allowed for this order. With
// orders 0, 0, 5, 5, 9 a new child of order 5 may go at 2 to 4, so a wanted index of 0 becomes 2.
int GComponent::InsertionIndexFor(int32_t order, int wanted) const {
  const int n = numChildren();
  int lo = 0;
  while (lo < n && _children[lo]->sortingOrder() < order) ++lo;
  int hi = lo;
  while (hi < n && _children[hi]->sortingOrder() <= order) ++hi;
  return std::clamp(wanted, lo, hi);
}

GObject* GComponent::AddChild(GObject* child) { return AddChildAt(child, numChildren()); }

GObject* GComponent::AddChildAt(GObject* child, int index) {
  if (child == nullptr || child == this || child->isDisposed()) return child;
  // Adding an ancestor below its own descendant would make a cycle in the tree, so the call leaves
  // things as they are.
  if (const GComponent* asComp = dynamic_cast<const GComponent*>(child); asComp && asComp->IsAncestorOf(this)) {
    return child;
  }
  if (child->_parent == this) {
    SetChildIndex(child, index);
    return child;
  }
  // Taken before the removal from the old parent, whose list may hold the last reference. The
  // child must already be owned by a shared pointer, or shared_from_this throws.
  GObjectPtr keep = child->shared_from_this();
  if (child->_parent != nullptr) child->_parent->RemoveChild(child);
  const int at = InsertionIndexFor(child->sortingOrder(), std::clamp(index, 0, numChildren()));
  _children.insert(_children.begin() + at, keep);
  child->_parent = this;
  MarkChanged();
  // The child is told only once it is in the list with its parent set, so its handlers find a
  // complete tree.
  if (onStage()) child->NotifyStage(true);
  return child;
}

GObjectPtr GComponent::RemoveChild(GObject* child, bool dispose) {
  const int index = GetChildIndex(child);
  if (index < 0) return nullptr;
  return RemoveChildAt(index, dispose);
}

GObjectPtr GComponent::RemoveChildAt(int index, bool dispose) {
  if (index < 0 || index >= numChildren()) return nullptr;
  // This reference keeps the child alive through its handlers and the erase, and is then returned
  // to the caller.
  GObjectPtr child = _children[index];
  // A RemovedFromStage handler that removes the child again does not raise it twice.
  if (onStage() && !child->_leavingStage) {
    child->_leavingStage = true;
    child->NotifyStage(false);
    child->_leavingStage = false;
  }
  // A handler may have moved it meanwhile.
  auto it = std::find(_children.begin(), _children.end(), child);
  if (it != _children.end()) _children.erase(it);
  // If a handler has already given the child a new parent, that link must stay.
  if (child->_parent == this) child->_parent = nullptr;
  // A child's display gear holds a raw pointer to a controller owned here, so it is reset before
  // the child goes its own way.
  for (const auto& c : _controllers) {
    if (child->_gearDisplay.controller == c.get()) child->_gearDisplay = GObject::GearDisplay{};
  }
  MarkChanged();
  if (dispose) child->Dispose();
  return child;
}

void GComponent::RemoveChildren(int beginIndex, int endIndex, bool dispose) {
  // A negative or too large end means the last child, so an end of -1 removes everything from
  // beginIndex on.
  if (endIndex < 0 || endIndex >= numChildren()) endIndex = numChildren() - 1;
  // Going backwards keeps the lower indices valid as children are removed.
  for (int i = endIndex; i >= beginIndex && i >= 0; --i) RemoveChildAt(i, dispose);
}

GObject* GComponent::GetChildAt(int index) const {
  return index >= 0 && index < numChildren() ? _children[index].get() : nullptr;
}

GObject* GComponent::GetChild(std::string_view name) const {
  for (const GObjectPtr& child : _children) {
    if (child->name() == name) return child.get();
  }
  return nullptr;
}

GObject* GComponent::GetChildByPath(std::string_view path) const {
  const GComponent* at = this;
  GObject* found = nullptr;
  while (!path.empty()) {
    if (at == nullptr) return nullptr;
    // Dots and slashes both separate names, so "panel.list/title" looks up three levels. A step
    // below something that is not a component gives nullptr.
    const size_t cut = path.find_first_of("./");
    found = at->GetChild(path.substr(0, cut));
    if (found == nullptr) return nullptr;
    if (cut == std::string_view::npos) break;
    path.remove_prefix(cut + 1);
    at = dynamic_cast<const GComponent*>(found);
  }
  return found;
}

GObject* GComponent::GetChildById(uint32_t childId) const {
  for (const GObjectPtr& child : _children) {
    if (child->id() == childId) return child.get();
  }
  return nullptr;
}

int GComponent::GetChildIndex(const GObject* child) const {
  for (int i = 0; i < numChildren(); ++i) {
    if (_children[i].get() == child) return i;
  }
  return -1;
}

void GComponent::SetChildIndex(GObject* child, int index) {
  const int old = GetChildIndex(child);
  if (old < 0) return;
  GObjectPtr keep = _children[old];
  _children.erase(_children.begin() + old);
  // The index counts positions after the child has been taken out: moving A to 2 in A, B, C of
  // equal order gives B, C, A.
  const int at = InsertionIndexFor(child->sortingOrder(), std::clamp(index, 0, numChildren()));
  _children.insert(_children.begin() + at, keep);
  if (at != old) MarkChanged();
}

// After a change of order the child goes behind the others of its new order, since the clamp
// limits the wanted end position to that group.
void GComponent::ChildSortingChanged(GObject* child) { SetChildIndex(child, numChildren()); }

void GComponent::SwapChildren(GObject* a, GObject* b) {
  const int ia = GetChildIndex(a);
  const int ib = GetChildIndex(b);
  // Swapping children of different orders would break the sorting that insertion relies on.
  if (ia < 0 || ib < 0 || a->sortingOrder() != b->sortingOrder()) return;
  std::swap(_children[ia], _children[ib]);
  MarkChanged();
}

bool GComponent::IsAncestorOf(const GObject* object) const {
  // The walk starts at the parent, so a component is not its own ancestor.
  for (const GComponent* p = object != nullptr ? object->parent() : nullptr; p != nullptr; p = p->parent()) {
    if (p == this) return true;
  }
  return false;
}

Controller* GComponent::AddController(std::string controllerName) {
  _controllers.push_back(std::make_unique<Controller>(this, std::move(controllerName)));
  return _controllers.back().get();
}

Controller* GComponent::GetController(std::string_view controllerName) const {
  for (const auto& c : _controllers) {
    if (c->name() == controllerName) return c.get();
  }
  return nullptr;
}

Controller* GComponent::GetControllerAt(int index) const {
  return index >= 0 && index < numControllers() ? _controllers[index].get() : nullptr;
}

void GComponent::RemoveController(Controller* controller) {
  for (const GObjectPtr& child : _children) {
    // Gears must let go of the controller before it is destroyed below, or they would keep a
    // dangling pointer.
    if (child->_gearDisplay.controller == controller) child->ClearGearDisplay();
  }
  std::erase_if(_controllers, [&](const auto& c) { return c.get() == controller; });
}

void GComponent::ApplyController(Controller* controller) {
  HandleControllerChanged(controller);
  // Handlers may add or remove children, so the loop uses an index and reads the size afresh
  // instead of holding iterators.
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->HandleControllerChanged(controller);
}

void GComponent::HandleControllerChanged(Controller* controller) { GObject::HandleControllerChanged(controller); }

Transition* GComponent::AddTransition(std::string transitionName) {
  _transitions.push_back(std::make_unique<Transition>(this, std::move(transitionName)));
  return _transitions.back().get();
}

Transition* GComponent::GetTransition(std::string_view transitionName) const {
  for (const auto& t : _transitions) {
    if (t->name() == transitionName) return t.get();
  }
  return nullptr;
}

Transition* GComponent::GetTransitionAt(int index) const {
  return index >= 0 && index < numTransitions() ? _transitions[index].get() : nullptr;
}

void GComponent::overflow(OverflowType value) {
  _overflow = value;
  if (value == OverflowType::Scroll) {
    // Setting Scroll again keeps the existing pane and its position; any other value destroys the
    // pane.
    if (!_scrollPane) _scrollPane = std::make_unique<ScrollPane>(this);
  } else {
    _scrollPane.reset();
  }
  MarkChanged();
}

Vector2 GComponent::contentOffset() const {
  // Scrolling moves the content the opposite way: a pane position of 30 down puts the content at
  // -30.
  return _scrollPane ? Vector2{-_scrollPane->posX(), -_scrollPane->posY()} : Vector2{};
}

Rect GComponent::ChildrenBounds() const {
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const GObjectPtr& child : _children) {
    if (!child->internalVisible() || child->type() == ObjectType::Group) continue;
    const Matrix2D m = child->localTransform();
    // All four corners are transformed because a child may be rotated: one of 100 by 20 turned by
    // a quarter covers 20 by 100. The first corner seeds the bounds, so they need not include the
    // origin; without a counted child the result is an empty rectangle at zero.
    const Vector2 p[4] = {m.Apply({0, 0}), m.Apply({child->width(), 0}), m.Apply({0, child->height()}),
                          m.Apply({child->width(), child->height()})};
    for (const Vector2& q : p) {
      if (!any) {
        x0 = x1 = q.x;
        y0 = y1 = q.y;
        any = true;
      }
      x0 = std::min(x0, q.x);
      y0 = std::min(y0, q.y);
      x1 = std::max(x1, q.x);
      y1 = std::max(y1, q.y);
    }
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void GComponent::touchable(bool value) { GObject::touchable(value); }

void GComponent::grayed(bool value) { GObject::grayed(value); }

GObject* GComponent::HitTestTree(Vector2 local) {
  if (!internalVisible() || !touchable() || isDisposed()) return nullptr;
  const bool inside = HitTestLocal(local);
  // Content that is clipped or scrolled cannot be hit outside the component, whereas with visible
  // overflow children beyond its edges can.
  if (_overflow != OverflowType::Visible && !inside) return nullptr;
  const Vector2 off = contentOffset();
  // Undoes the scroll offset: at a scroll position of 30, a point at y 10 lies at y 40 in the
  // content.
  const Vector2 inContent{local.x - off.x, local.y - off.y};
  // Later children lie on top, so the search runs from the end and the first hit wins.
  for (int i = numChildren() - 1; i >= 0; --i) {
    GObject* child = _children[i].get();
    if (!child->internalVisible() || !child->touchable()) continue;
    if (GObject* hit = child->HitTestTree(child->localTransform().Inverse().Apply(inContent))) return hit;
  }
  // Where no child is hit, a component that is not opaque lets the point through to whatever lies
  // behind it.
  return _opaque && inside ? this : nullptr;
}

void GComponent::NotifyStage(bool added) {
  GObject::NotifyStage(added);
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->NotifyStage(added);
}

void GComponent::HandleSizeChanged() {
  if (_scrollPane) _scrollPane->SetPos(_scrollPane->posX(), _scrollPane->posY());
}

void GComponent::Dispose() {
  if (isDisposed()) return;
  // Disposing can drop the last outside reference, so this one keeps the object alive to the end
  // of the method. lock() gives null, where shared_from_this would throw, if no shared pointer
  // owns it.
  const GObjectPtr keepAlive = weak_from_this().lock();
  for (const auto& t : _transitions) t->Stop(false, false);
  // Children go first, while this component is still on stage and can tell them.
  const std::vector<GObjectPtr> children = _children;
  // The loop runs over a copy, so children may leave the real list while they are being disposed.
  for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->Dispose();
  GObject::Dispose();
}

void GComponent::ConstructFromResource(const PackageItem* item) {
  GObject::ConstructFromResource(item);
  // Children and controllers come from this step, so subclasses such as GButton call this method
  // before looking up their own parts.
  if (item != nullptr) detail::BuildComponent(*this, *item);
}

}  // namespace uitk
