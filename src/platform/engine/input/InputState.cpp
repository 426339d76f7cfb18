/*
 * Turns a queue of injected events into key tables, a touch list and a mouse position that stay
 * fixed between frames. The inject calls only append to the queue; BeginFrame drains it through
 * Apply, which sends pointer events on to ApplyTouch. An event that clashes with a change already
 * made in the frame is refused, and goes back into the queue in its old order. Finger 0 also
 * drives the mouse position and the Mouse0 key, so mouse and touch readings agree.
 */
#include "platform/engine/input/InputState.h"

#include <algorithm>

namespace engine {

void InputState::InjectKey(KeyCode key, bool down) {
  // Index maps codes outside the table to slot 0, so this check keeps slot 0 false and unknown
  // keys read as not held.
  if (key == KeyCode::None || Index(key) == 0) return;
  queue_.push_back({Kind::Key, key, down, TouchPhase::Began, 0, {}});
}

void InputState::InjectTouch(TouchPhase phase, Vector2 position, int32_t fingerId) {
  queue_.push_back({Kind::Touch, KeyCode::None, false, phase, fingerId, position});
}

void InputState::InjectMouseButton(int button, bool down, Vector2 position) {
  // The left button becomes a touch on finger 0; ApplyTouch then sets Mouse0, so no key event is
  // queued for it here.
  if (button == 0) {
    InjectTouch(down ? TouchPhase::Began : TouchPhase::Ended, position, 0);
    return;
  }
  const KeyCode key = MouseKey(button);
  if (key == KeyCode::None) return;
  // The position goes in ahead of the button, because a key event carries no position of its own.
  queue_.push_back({Kind::MouseMove, KeyCode::None, false, TouchPhase::Moved, 0, position});
  InjectKey(key, down);
}

void InputState::InjectMousePosition(Vector2 position) {
  queue_.push_back({Kind::MouseMove, KeyCode::None, false, TouchPhase::Moved, 0, position});
}

// Held keys are dropped without raising their up flags, so no GetKeyUp follows. The mouse position
// is kept.
void InputState::Clear() {
  held_.fill(false);
  down_.fill(false);
  up_.fill(false);
  touches_.clear();
  queue_.clear();
}

KeyCode InputState::MouseKey(int button) {
  switch (button) {
    case 0: return KeyCode::Mouse0;
    case 1: return KeyCode::Mouse1;
    case 2: return KeyCode::Mouse2;
    default: return KeyCode::None;
  }
}

void InputState::BeginFrame() {
  down_.fill(false);
  up_.fill(false);
  // Ended touches stay in the list for the frame that reports them and go here, before new events,
  // so the same finger can begin again.
  std::erase_if(touches_,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  // A finger that gets no event this frame must read as still, with no movement left over from the
  // last one.
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }

  // Events are taken in arrival order; once one event of a key or finger waits, the later
  // ones of that key or finger wait behind it.
  fingersScratch_.clear();
  carried_.clear();
  // Blocks last for this call only, so a waiting event gets a new try each frame.
  std::array<bool, kKeyCodeCount> keyBlocked{};
  std::vector<int32_t> fingersBlocked;
  auto fingerBlocked = [&](int32_t f) {
    return std::find(fingersBlocked.begin(), fingersBlocked.end(), f) != fingersBlocked.end();
  };
  // Refused events go to a separate list; pushing them back on the queue here would keep the loop
  // from ending.
  while (!queue_.empty()) {
    const Event event = queue_.front();
    queue_.pop_front();
    bool wait = false;
    if (event.kind == Kind::Key) {
      // Take press, release, press of one key in a single batch: the first press applies and the
      // release waits. Without the block the second press would find the key held and be dropped
      // as no change; with it, the three spread over three frames.
      wait = keyBlocked[Index(event.key)] || !Apply(event, fingersScratch_);
      if (wait) keyBlocked[Index(event.key)] = true;
    } else {
      // A mouse move while the primary finger is down is that finger moving.
      const int32_t finger = event.kind == Kind::MouseMove ? 0 : event.finger;
      wait = fingerBlocked(finger) || !Apply(event, fingersScratch_);
      if (wait) fingersBlocked.push_back(finger);
    }
    if (wait) carried_.push_back(event);
  }
  queue_.assign(carried_.begin(), carried_.end());
}

bool InputState::Apply(const Event& event, std::vector<int32_t>& fingersChanged) {
  switch (event.kind) {
    case Kind::Key: {
      const int i = Index(event.key);
      // Returning true consumes the event, so a repeated press or release leaves no flag and does
      // not wait.
      if (held_[i] == event.down) return true;  // nothing changes
      if (down_[i] || up_[i]) return false;     // already changed this frame
      SetKey(event.key, event.down);
      return true;
    }
    case Kind::MouseMove: {
      const Touch* primary = FindTouch(0);
      // With no finger 0 this is a plain hover. If the finger ended in this frame, the move waits
      // until BeginFrame has removed that touch, and then applies as a hover.
      if (primary == nullptr || primary->phase == TouchPhase::Ended || primary->phase == TouchPhase::Canceled) {
        if (primary == nullptr) mouse_ = event.position;
        return primary == nullptr;
      }
      Event moved = event;
      moved.kind = Kind::Touch;
      moved.phase = TouchPhase::Moved;
      moved.finger = 0;
      return ApplyTouch(moved, fingersChanged);
    }
    case Kind::Touch: return ApplyTouch(event, fingersChanged);
  }
  return true;
}

// Changes one finger's touch, or returns false to have the event tried again next frame. A finger
// shows one phase per frame, so only moves can be merged.
bool InputState::ApplyTouch(const Event& event, std::vector<int32_t>& fingersChanged) {
  Touch* touch = FindTouch(event.finger);
  const bool changed = std::find(fingersChanged.begin(), fingersChanged.end(), event.finger) != fingersChanged.end();
  auto mark = [&] {
    if (!changed) fingersChanged.push_back(event.finger);
  };
  auto moveTo = [&](Touch& t, Vector2 position) {
    // Adds up, so several moves in one frame give their total: x going 10, 14, 19 leaves a delta
    // of 9.
    t.deltaPosition += position - t.position;
    t.position = position;
    if (event.finger == 0) mouse_ = position;
  };

  switch (event.phase) {
    case TouchPhase::Began:
      if (touch == nullptr) {
        if (changed) return false;  // ended in this frame: begins again in the next
        touches_.push_back({event.finger, event.position, {}, TouchPhase::Began, 1});
        if (event.finger == 0) {
          mouse_ = event.position;
          SetKey(KeyCode::Mouse0, true);
        }
        mark();
        return true;
      }
      // A touch that ended this frame is still listed, so a new beginning has to wait for its
      // removal.
      if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled || changed) return false;
      // Already down: a move.
      touch->phase = TouchPhase::Moved;
      moveTo(*touch, event.position);
      mark();
      return true;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      if (touch == nullptr) return true;  // not down: nothing to move
      // A move may join earlier moves of this frame, but must not overwrite Began, which would
      // then go unseen.
      if (changed && touch->phase != TouchPhase::Moved) return false;
      if (event.phase == TouchPhase::Moved) touch->phase = TouchPhase::Moved;
      moveTo(*touch, event.position);
      mark();
      return true;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      if (touch == nullptr) return true;  // not down: nothing to end
      // Ending after a move in the same frame would hide the Moved phase, so the end waits.
      if (changed) return false;
      touch->phase = event.phase;
      moveTo(*touch, event.position);
      if (event.finger == 0) SetKey(KeyCode::Mouse0, false);
      mark();
      return true;
  }
  return true;
}

// Raises the down or up flag only on a real change of the held state, so setting the same state
// twice gives no second edge.
void InputState::SetKey(KeyCode key, bool down) {
  const int i = Index(key);
  if (held_[i] == down) return;
  held_[i] = down;
  (down ? down_ : up_)[i] = true;
}

// The pointer goes into touches_, so it must not be used after a touch is added or erased. Touches
// that ended this frame are still found.
Touch* InputState::FindTouch(int32_t finger) {
  for (Touch& t : touches_) {
    if (t.fingerId == finger) return &t;
  }
  return nullptr;
}

// Slot 0 stands for no key and is skipped. Mouse buttons sit in the same table, so they count too.
bool InputState::anyKey() const { return std::find(held_.begin() + 1, held_.end(), true) != held_.end(); }

bool InputState::anyKeyDown() const { return std::find(down_.begin() + 1, down_.end(), true) != down_.end(); }

Touch InputState::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) return {};
  return touches_[static_cast<size_t>(index)];
}

bool InputState::GetMouseButton(int button) const {
  const KeyCode key = MouseKey(button);
  return key != KeyCode::None && GetKey(key);
}

bool InputState::GetMouseButtonDown(int button) const {
  const KeyCode key = MouseKey(button);
  return key != KeyCode::None && GetKeyDown(key);
}

bool InputState::GetMouseButtonUp(int button) const {
  const KeyCode key = MouseKey(button);
  return key != KeyCode::None && GetKeyUp(key);
}

// Opposite keys cancel: right and left held together give 1 - 1 = 0, while D and RightArrow
// together still give 1.
float InputState::GetAxisRaw(bool horizontal) const {
  const bool plus = horizontal ? (GetKey(KeyCode::RightArrow) || GetKey(KeyCode::D))
                               : (GetKey(KeyCode::UpArrow) || GetKey(KeyCode::W));
  const bool minus = horizontal ? (GetKey(KeyCode::LeftArrow) || GetKey(KeyCode::A))
                                : (GetKey(KeyCode::DownArrow) || GetKey(KeyCode::S));
  return static_cast<float>(plus) - static_cast<float>(minus);
}

}  // namespace engine
