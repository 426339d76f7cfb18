// One UI stage: the root, config, fonts, packages, object factory, tweens, content scaler,
// capture camera, input dispatch and the owner's hooks (log sink, sound player). The owner
// creates it and it becomes current (the toolkit's statics reach the current stage); the
// previous current stage comes back when it is destroyed. Nothing runs on wall time: the
// owner calls Update(dt).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/uitk/EventContext.h"
#include "platform/uitk/GTextInput.h"
#include "platform/uitk/Log.h"
#include "platform/uitk/UIConfig.h"
#include "platform/uitk/UIContentScaler.h"
#include "platform/uitk/UIPackage.h"

namespace uitk {

class FontLibrary;
class GRoot;
class GTweenEngine;
class StageCamera;
class Transition;
class GMovieClip;
class InputDispatcher;

// Plays one clip of a sound item at a volume 0..1.
using SoundPlayer = std::function<void(const PackageItem& item, float volume)>;

class Stage {
 public:
  Stage(int screenWidth = 1080, int screenHeight = 1920);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // The current stage, or nullptr.
  static Stage* Current();
  void MakeCurrent();

  GRoot* root() const { return _root.get(); }
  UIConfig& config() { return _config; }
  FontLibrary& fonts() { return *_fonts; }
  UIContentScaler& contentScaler() { return _scaler; }
  GTweenEngine& tweens() { return *_tweens; }
  StageCamera* camera() const { return _camera.get(); }
  StageCamera* CheckMainCamera();

  // Owner hooks.
  void SetLogSink(LogSink sink) { _logSink = std::move(sink); }
  void Log(LogLevel level, std::string_view message) const;
  void SetSoundPlayer(SoundPlayer player) { _soundPlayer = std::move(player); }
  const SoundPlayer& soundPlayer() const { return _soundPlayer; }

  // Screen size in pixels; a change re-fits the root and lays everything out again.
  int screenWidth() const { return _screenWidth; }
  int screenHeight() const { return _screenHeight; }
  void SetScreenSize(int width, int height);

  // Steps tweens, transitions and movie clips by dt seconds.
  void Update(float dt);
  float time() const { return _time; }

  // Input (from the window, tests and bots). Points are screen pixels.
  void TouchBegin(Vector2 screen, int32_t touchId = 0);
  void TouchMove(Vector2 screen, int32_t touchId = 0);
  void TouchEnd(Vector2 screen, int32_t touchId = 0);
  // A whole tap at a point (begin and end there).
  void Tap(Vector2 screen, int32_t touchId = 0);
  // Taps the middle of the object found by path from the root: the first name is looked up
  // anywhere in the tree (top-most first), the rest as child names ("frame/closeButton").
  // False (and a warning line) when no such visible object exists or something else covers it.
  bool ClickObject(std::string_view path);
  GObject* FindObject(std::string_view path) const;
  // Typed text and keys go to the focused input.
  void TypeText(std::string_view utf8);
  void PressKey(InputKey key);
  // The object a touch started on (nullptr when none is down).
  GObject* touchTarget(int32_t touchId = 0) const;
  bool isTouchDown(int32_t touchId = 0) const;
  // No click for this touch when it ends.
  void CancelClick(int32_t touchId = 0);
  // A mouse moving with no button down: roll over and roll out.
  void HoverMove(Vector2 screen);
  // The last screen position of a touch.
  Vector2 touchPosition(int32_t touchId = 0) const;

  // Packages (UIPackage's statics forward here).
  std::map<std::string, std::unique_ptr<UIPackage>, std::less<>>& packages() { return _packages; }
  // url -> creator of UIObjectFactory.
  std::map<std::string, ObjectCreator, std::less<>>& extensions() { return _extensions; }

  // Registration of running transitions and playing movie clips (done by them).
  void AddTicking(Transition* transition);
  void RemoveTicking(Transition* transition);
  void AddTicking(GMovieClip* clip);
  void RemoveTicking(GMovieClip* clip);

  InputDispatcher& input() { return *_input; }

 private:
  Stage* _previous;
  UIConfig _config;
  std::unique_ptr<FontLibrary> _fonts;
  std::map<std::string, std::unique_ptr<UIPackage>, std::less<>> _packages;
  std::map<std::string, ObjectCreator, std::less<>> _extensions;
  std::unique_ptr<GTweenEngine> _tweens;
  std::unique_ptr<InputDispatcher> _input;
  UIContentScaler _scaler;
  std::unique_ptr<StageCamera> _camera;
  std::shared_ptr<GRoot> _root;
  LogSink _logSink;
  SoundPlayer _soundPlayer;
  int _screenWidth;
  int _screenHeight;
  float _time = 0;
  std::vector<Transition*> _transitions;
  std::vector<GMovieClip*> _clips;
  std::vector<Transition*> _transitionScratch;
  std::vector<GMovieClip*> _clipScratch;
};

}  // namespace uitk
