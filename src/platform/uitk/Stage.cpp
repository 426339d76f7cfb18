/*
 * Owns the parts of one UI stage and drives them. The constructor makes the stage current and then
 * builds the root; from then on the owner feeds in time through Update and touches through the
 * input calls, which go on to the dispatcher. Running transitions and clips register themselves as
 * raw pointers, and Update steps them. FindObject and ClickObject reach objects by path, and
 * ClickObject taps through the same dispatcher as real touches.
 */
#include "platform/uitk/Stage.h"

#include <algorithm>
#include <cstdio>

#include "platform/uitk/FontLibrary.h"
#include "platform/uitk/GLoader.h"
#include "platform/uitk/GMovieClip.h"
#include "platform/uitk/GRoot.h"
#include "platform/uitk/GTweenEngine.h"
#include "platform/uitk/InputDispatcher.h"
#include "platform/uitk/StageCamera.h"
#include "platform/uitk/Transition.h"

namespace uitk {

namespace {
// Each stage remembers the one current before it and restores that one at its end, so nested
// stages must be destroyed in reverse order.
Stage* s_current = nullptr;
}

Stage::Stage(int screenWidth, int screenHeight)
    : _previous(s_current),
      _fonts(std::make_unique<FontLibrary>()),
      _tweens(std::make_unique<GTweenEngine>()),
      _input(std::make_unique<InputDispatcher>(this)),
      _scaler(this),
      _screenWidth(screenWidth),
      _screenHeight(screenHeight) {
  // Set before the root is built, so code run by its construction already finds this stage through
  // Current.
  s_current = this;
  _root = std::make_shared<GRoot>(this);
  _scaler.ApplyChange();
}

Stage::~Stage() {
  Stage* const restore = _previous;
  // Another stage may be current by now; teardown code that asks for the current stage must reach
  // this one.
  s_current = this;
  // A copy, since a stopping transition can unregister itself and change _transitions during the
  // loop.
  const std::vector<Transition*> transitions = _transitions;
  for (Transition* t : transitions) t->Stop(false, false);
  _clips.clear();
  _root->Dispose();
  _tweens->KillAll();
  _root.reset();
  // Packages go after the root, so that objects on display are released before the items they were
  // built from.
  _packages.clear();
  _extensions.clear();
  s_current = restore;
}

Stage* Stage::Current() { return s_current; }

void Stage::MakeCurrent() { s_current = this; }

StageCamera* Stage::CheckMainCamera() {
  if (!_camera) {
    _camera = std::make_unique<StageCamera>();
    _camera->SetScreen(_screenWidth, _screenHeight, _scaler.factor());
  }
  return _camera.get();
}

void Stage::Log(LogLevel level, std::string_view message) const {
  std::string line = "uitk: ";
  line += message;
  if (_logSink) {
    _logSink(level, line);
    return;
  }
  static constexpr const char* kLevels[] = {"info", "warning", "error"};
  std::fprintf(stderr, "[%s] %s\n", kLevels[static_cast<int>(level)], line.c_str());
}

void Stage::SetScreenSize(int width, int height) {
  if (width == _screenWidth && height == _screenHeight) return;
  _screenWidth = width;
  _screenHeight = height;
  _scaler.ApplyChange();
}

void Stage::Update(float dt) {
  _time += dt;
  _tweens->Update(dt);
  // Walks a copy because Advance may add or remove entries. A transition started by another's
  // Advance waits for the next Update, while a clip started by a transition still gets this step,
  // as clips are copied later. Calling Update from within an Advance would refill the list being
  // walked.
  _transitionScratch.assign(_transitions.begin(), _transitions.end());
  for (Transition* t : _transitionScratch) {
    // One that stopped (and may be gone) during this step is left alone.
    if (std::find(_transitions.begin(), _transitions.end(), t) != _transitions.end()) t->Advance(dt);
  }
  _clipScratch.assign(_clips.begin(), _clips.end());
  for (GMovieClip* clip : _clipScratch) {
    if (std::find(_clips.begin(), _clips.end(), clip) != _clips.end()) clip->Advance(dt);
  }
}

void Stage::TouchBegin(Vector2 screen, int32_t touchId) { _input->TouchBegin(screen, touchId); }
void Stage::TouchMove(Vector2 screen, int32_t touchId) { _input->TouchMove(screen, touchId); }
void Stage::TouchEnd(Vector2 screen, int32_t touchId) { _input->TouchEnd(screen, touchId); }

void Stage::HoverMove(Vector2 screen) { _input->HoverMove(screen); }

void Stage::Tap(Vector2 screen, int32_t touchId) {
  _input->TouchBegin(screen, touchId);
  _input->TouchEnd(screen, touchId);
}

GObject* Stage::touchTarget(int32_t touchId) const { return _input->touchTarget(touchId); }
bool Stage::isTouchDown(int32_t touchId) const { return _input->isTouchDown(touchId); }
void Stage::CancelClick(int32_t touchId) { _input->CancelClick(touchId); }
Vector2 Stage::touchPosition(int32_t touchId) const { return _input->touchPosition(touchId); }

namespace {
// Depth-first, top-most (last drawn) first.
void Collect(GComponent* com, std::string_view name, std::vector<GObject*>& out) {
  for (int i = com->numChildren() - 1; i >= 0; --i) {
    GObject* child = com->GetChildAt(i);
    if (child->name() == name) out.push_back(child);
    if (GComponent* sub = child->asCom()) Collect(sub, name, out);
    // A loader's component is reached through the loader, so it is matched and searched
    // separately.
    if (GLoader* loader = child->asLoader(); loader != nullptr && loader->component() != nullptr) {
      if (loader->component()->name() == name) out.push_back(loader->component());
      Collect(loader->component(), name, out);
    }
  }
}
}  // namespace

GObject* Stage::FindObject(std::string_view path) const {
  if (path.empty() || !_root) return nullptr;
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  // The npos test matters: npos + 1 wraps to 0, and "frame" would then be looked up again below
  // itself.
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  std::vector<GObject*> candidates;
  Collect(_root.get(), first, candidates);
  GObject* fallback = nullptr;
  // The first visible match wins; otherwise the first hidden one is returned, so a result need not
  // be visible.
  for (GObject* c : candidates) {
    GObject* found = c;
    if (!rest.empty()) {
      GComponent* com = c->asCom();
      found = com != nullptr ? com->GetChildByPath(rest) : nullptr;
    }
    if (found == nullptr) continue;
    if (found->visibleOnStage()) return found;
    if (fallback == nullptr) fallback = found;
  }
  return fallback;
}

bool Stage::ClickObject(std::string_view path) {
  GObject* object = FindObject(path);
  if (object == nullptr || !object->visibleOnStage()) {
    Log(LogLevel::Warning, "ClickObject: no visible object at '" + std::string(path) + "'");
    return false;
  }
  const Vector2 center = object->LocalToGlobal({object->width() / 2, object->height() / 2});
  GObject* hit = _root->HitTest(center);
  auto within = [](const GObject* inner, const GObject* outer) {
    for (const GObject* o = inner; o != nullptr; o = o->hostParent()) {
      if (o == outer) return true;
    }
    return false;
  };
  // A hit on a part inside the object counts, such as a button's label, and so does a hit on a
  // container around it, for an object that takes no touches itself. True means that the tap was
  // sent, not that a listener ran.
  if (hit == nullptr || (!within(hit, object) && !within(object, hit))) {
    Log(LogLevel::Warning, "ClickObject: '" + std::string(path) + "' is covered by '" +
                               (hit != nullptr ? hit->name() : std::string("nothing touchable")) + "'");
    return false;
  }
  Tap(center);
  return true;
}

void Stage::TypeText(std::string_view utf8) {
  GObject* focused = _root->focus();
  GTextInput* input = focused != nullptr ? focused->asTextInput() : nullptr;
  if (input == nullptr) {
    Log(LogLevel::Warning, "TypeText: no input has focus");
    return;
  }
  input->InsertText(utf8);
}

// Unlike TypeText, a key without a focused input is dropped with no warning.
void Stage::PressKey(InputKey key) {
  GObject* focused = _root->focus();
  if (GTextInput* input = focused != nullptr ? focused->asTextInput() : nullptr) input->HandleKey(key);
}

void Stage::AddTicking(Transition* transition) {
  // A second entry would advance the transition twice per Update.
  if (std::find(_transitions.begin(), _transitions.end(), transition) == _transitions.end()) {
    _transitions.push_back(transition);
  }
}

void Stage::RemoveTicking(Transition* transition) { std::erase(_transitions, transition); }

void Stage::AddTicking(GMovieClip* clip) {
  if (std::find(_clips.begin(), _clips.end(), clip) == _clips.end()) _clips.push_back(clip);
}

// Leaves the scratch copy alone, so a clip may unregister during its own Advance. A clip must be
// removed before it is destroyed.
void Stage::RemoveTicking(GMovieClip* clip) { std::erase(_clips, clip); }

}  // namespace uitk
