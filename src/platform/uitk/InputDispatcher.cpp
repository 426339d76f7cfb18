/*
 * Turns touches and hover positions into events on the object tree. A touch slot remembers the
 * object it began on, and later moves and the release go to that object wherever the pointer is; a
 * click may follow the release. Event routes are copied into chains of shared pointers before
 * listeners run, so handlers can change the tree without breaking the walk. Between calls, targets
 * and the hovered object are held weakly, so dispatching does not prolong their life.
 */
#include "platform/uitk/InputDispatcher.h"

#include "platform/uitk/GRoot.h"
#include "platform/uitk/GTextInput.h"
#include "platform/uitk/ScrollPane.h"
#include "platform/uitk/Stage.h"

namespace uitk {

InputDispatcher::InputDispatcher(Stage* stage) : _stage(stage) {}

// Free slots keep their old id, so down has to be checked as well.
InputDispatcher::Touch* InputDispatcher::FindTouch(int32_t touchId) {
  for (Touch& t : _touches) {
    if (t.down && t.id == touchId) return &t;
  }
  return nullptr;
}

const InputDispatcher::Touch* InputDispatcher::FindTouch(int32_t touchId) const {
  for (const Touch& t : _touches) {
    if (t.down && t.id == touchId) return &t;
  }
  return nullptr;
}

// Chains form a stack indexed by _depth, so a listener that dispatches again gets the next one.
// Each call needs one matching ReleaseChain.
std::vector<std::shared_ptr<GObject>>& InputDispatcher::AcquireChain() {
  if (_depth >= static_cast<int>(_chains.size())) {
    _chains.emplace_back();
    _chains.back().reserve(32);
  }
  auto& chain = _chains[static_cast<size_t>(_depth++)];
  chain.clear();
  return chain;
}

// Clearing drops the object references but keeps the capacity for the next event.
void InputDispatcher::ReleaseChain() { _chains[static_cast<size_t>(--_depth)].clear(); }

// Walks the route twice, from the root down for capture and then back up, so the initiator is
// visited in both. Stopping during capture also skips bubbling. Returns true if a non-empty
// listener was reached.
bool InputDispatcher::Bubble(GObject* initiator, EventType type, EventContext& context) {
  if (initiator == nullptr) return false;
  context.type = type;
  context.initiator = initiator;
  auto& chain = AcquireChain();
  for (GObject* o = initiator; o != nullptr; o = o->hostParent()) {
    if (auto locked = o->weak_from_this().lock()) chain.push_back(std::move(locked));
  }
  bool any = false;
  // Capture phase: root first.
  for (auto it = chain.rbegin(); it != chain.rend() && !context.isPropagationStopped(); ++it) {
    EventListener* l = (*it)->FindListener(type);
    if (l != nullptr && !l->isEmpty()) {
      any = true;
      l->Invoke(context, true);
    }
  }
  for (auto it = chain.begin(); it != chain.end() && !context.isPropagationStopped(); ++it) {
    EventListener* l = (*it)->FindListener(type);
    if (l != nullptr && !l->isEmpty()) {
      any = true;
      l->Invoke(context, false);
    }
  }
  ReleaseChain();
  return any;
}

namespace {
ScrollPane* NearestScrollPane(GObject* from) {
  for (GObject* o = from; o != nullptr; o = o->hostParent()) {
    if (GComponent* c = o->asCom(); c != nullptr && c->scrollPane() != nullptr) return c->scrollPane();
  }
  return nullptr;
}
}  // namespace

void InputDispatcher::TouchBegin(Vector2 screen, int32_t touchId) {
  GRoot* root = _stage->root();
  if (root == nullptr) return;
  Touch* touch = FindTouch(touchId);
  if (touch == nullptr) {
    for (Touch& t : _touches) {
      if (!t.down) {
        touch = &t;
        break;
      }
    }
  }
  // With every slot in use, a new touch is ignored.
  if (touch == nullptr) return;
  GObject* target = root->HitTest(screen);
  if (target == nullptr) target = root;
  touch->down = true;
  touch->id = touchId;
  touch->beginPosition = screen;
  touch->lastPosition = screen;
  touch->target = target->weak_from_this();
  touch->clickCancelled = false;
  // The slot holds only a weak reference, so this keeps target alive through the calls below,
  // which use it as a plain pointer.
  const std::shared_ptr<GObject> keep = touch->target.lock();

  root->CheckPopups(target);
  // Finds the nearest text input at or above the target; without one, null is passed to focus.
  GObject* focusable = nullptr;
  for (GObject* o = target; o != nullptr && focusable == nullptr; o = o->hostParent()) {
    if (o->asTextInput() != nullptr) focusable = o;
  }
  root->focus(focusable);
  if (ScrollPane* pane = NearestScrollPane(target)) pane->OnTouchBegin(screen);

  EventContext context;
  context.inputEvent = {touchId, screen, false};
  Bubble(target, EventType::TouchBegin, context);
}

void InputDispatcher::TouchMove(Vector2 screen, int32_t touchId) {
  Touch* touch = FindTouch(touchId);
  if (touch == nullptr) return;
  touch->lastPosition = screen;
  const std::shared_ptr<GObject> target = touch->target.lock();
  if (!target || target->isDisposed()) return;
  const Vector2 moved = screen - touch->beginPosition;
  // Distance is measured from where the touch began, and moving back does not restore the click.
  if (moved.Length() > _stage->config().clickDragSensitivity) touch->clickCancelled = true;
  if (ScrollPane* pane = NearestScrollPane(target.get())) {
    pane->OnTouchMove(screen);
    if (pane->isDragging()) touch->clickCancelled = true;
  }
  EventContext context;
  context.inputEvent = {touchId, screen, false};
  Bubble(target.get(), EventType::TouchMove, context);
}

void InputDispatcher::TouchEnd(Vector2 screen, int32_t touchId) {
  Touch* touch = FindTouch(touchId);
  if (touch == nullptr) return;
  touch->lastPosition = screen;
  // Freed before listeners run, so they see the touch as up and may begin another with the same
  // id.
  touch->down = false;
  const std::shared_ptr<GObject> target = touch->target.lock();
  touch->target.reset();
  // Copied now because a listener could reuse the slot. CancelClick from a TouchEnd listener
  // therefore comes too late.
  const bool cancelled = touch->clickCancelled;
  if (!target || target->isDisposed()) return;
  if (ScrollPane* pane = NearestScrollPane(target.get())) pane->OnTouchEnd();

  EventContext context;
  context.inputEvent = {touchId, screen, false};
  Bubble(target.get(), EventType::TouchEnd, context);
  if (cancelled || target->isDisposed()) return;

  // The click goes to the deepest object the touch both began and ended on.
  GRoot* root = _stage->root();
  if (root == nullptr) return;
  // Hit-tested after the TouchEnd listeners, which may have changed the tree.
  GObject* endHit = root->HitTest(screen);
  if (endHit == nullptr) endHit = root;
  GObject* clickTarget = nullptr;
  // Takes the first ancestor shared by both ends: pressing a button's icon and releasing on its
  // label clicks the button.
  for (GObject* a = target.get(); a != nullptr && clickTarget == nullptr; a = a->hostParent()) {
    for (GObject* b = endHit; b != nullptr; b = b->hostParent()) {
      if (a == b) {
        clickTarget = a;
        break;
      }
    }
  }
  // Sharing only the root is no click, unless the touch began on the root itself.
  if (clickTarget == nullptr || (clickTarget == root && target.get() != root)) return;
  EventContext click;
  click.inputEvent = {touchId, screen, false};
  Bubble(clickTarget, EventType::Click, click);
}

void InputDispatcher::HoverMove(Vector2 screen) {
  GRoot* root = _stage->root();
  if (root == nullptr) return;
  GObject* hit = root->HitTest(screen);
  if (hit == nullptr) hit = root;
  const std::shared_ptr<GObject> old = _hover.lock();
  if (old.get() == hit) return;
  // Updated before listeners run, so a nested call compares against the new object.
  _hover = hit->weak_from_this();
  auto& before = AcquireChain();
  for (GObject* o = old.get(); o != nullptr; o = o->hostParent()) {
    if (auto locked = o->weak_from_this().lock()) before.push_back(std::move(locked));
  }
  auto& after = AcquireChain();
  for (GObject* o = hit; o != nullptr; o = o->hostParent()) {
    if (auto locked = o->weak_from_this().lock()) after.push_back(std::move(locked));
  }
  auto contains = [](const std::vector<std::shared_ptr<GObject>>& chain, const GObject* o) {
    for (const auto& c : chain) {
      if (c.get() == o) return true;
    }
    return false;
  };
  EventContext context;
  context.inputEvent = {0, screen, false};
  // Moving between two buttons of one panel sends RollOut to the first and RollOver to the second;
  // the panel is in both chains and gets neither.
  for (const auto& o : before) {
    if (contains(after, o.get()) || o->isDisposed()) continue;
    context.initiator = o.get();
    if (EventListener* l = o->FindListener(EventType::RollOut)) l->Call(context);
  }
  // Runs in reverse so that a parent is entered before its child. With no earlier hover, the whole
  // chain is notified.
  for (auto it = after.rbegin(); it != after.rend(); ++it) {
    if (contains(before, it->get())) continue;
    context.initiator = it->get();
    if (EventListener* l = (*it)->FindListener(EventType::RollOver)) l->Call(context);
  }
  ReleaseChain();
  ReleaseChain();
}

void InputDispatcher::CancelClick(int32_t touchId) {
  if (Touch* touch = FindTouch(touchId)) touch->clickCancelled = true;
}

// Gives null once the touch is up or the object is gone; the caller gets no ownership.
GObject* InputDispatcher::touchTarget(int32_t touchId) const {
  const Touch* touch = FindTouch(touchId);
  return touch != nullptr ? touch->target.lock().get() : nullptr;
}

bool InputDispatcher::isTouchDown(int32_t touchId) const { return FindTouch(touchId) != nullptr; }

// Does not check down, so the last position stays readable after release until the slot is reused.
Vector2 InputDispatcher::touchPosition(int32_t touchId) const {
  for (const Touch& t : _touches) {
    if (t.id == touchId) return t.lastPosition;
  }
  return {};
}

void InputDispatcher::SetFocus(GObject* object) {
  if (GRoot* root = _stage->root()) root->focus(object);
}

}  // namespace uitk
