// Owns every engine service of one run: time, clock, preferences store, resources root,
// objects and scenes, routines, web client, random generator, application state.
// Exactly one Runtime is current at a time; the static facades (Time, PlayerPrefs, ...) read it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/ApplicationState.h"
#include "platform/engine/Clock.h"
#include "platform/engine/RandomGenerator.h"
#include "platform/engine/detail/TimeState.h"

namespace engine {

class CameraRegistry;
class NavMeshWorld;
class AudioSystem;
class InputState;
class ObjectRegistry;
class ParticleWorld;
class PhysicsWorld;
class PrefsStore;
struct ScreenState;
class RoutineScheduler;
class SceneRegistry;
class WebClient;

struct RuntimeOptions {
  // Empty = $XDG_DATA_HOME/brindlekeep or ~/.local/share/brindlekeep; created (0700) if missing.
  // A folder of another user, or none at all, leaves the store in memory only (prefs().problem()).
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
  // Null = SystemClock.
  std::shared_ptr<Clock> clock;
  uint64_t seed = 0;
  float fixedDeltaTime = 0.02f;
  // Program given each OpenURL address as its one argument; empty = record only.
  std::string browserCommand;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  // Destroys every object (OnDisable, OnDestroy); saves nothing implicitly.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Aborts with a message when no Runtime exists.
  static Runtime& Current();
  static bool HasCurrent();

  // One frame with this unscaled delta (order in README.md).
  void Step(float deltaTime);
  // Steps until `seconds` of unscaled time have passed.
  void RunFor(float seconds, float deltaTime);
  void SetApplicationPaused(bool paused);
  void SetApplicationFocus(bool focused);
  // Delivers OnApplicationQuit, flushes the preferences store and sets quitRequested().
  void Quit();
  bool quitRequested() const { return app_.quitRequested; }
  bool restartRequested() const { return app_.restartRequested; }
  // Inside Step or an application event: scene loads asked for now wait for the frame's end.
  bool inFrame() const { return inFrame_; }

  const RuntimeOptions& options() const { return options_; }
  const std::filesystem::path& dataDir() const { return options_.dataDir; }
  const std::filesystem::path& assetsDir() const { return options_.assetsDir; }
  Clock& clock() { return *options_.clock; }
  TimeState& time() { return time_; }
  RandomGenerator& random() { return random_; }
  ApplicationState& application() { return app_; }
  PrefsStore& prefs() { return *prefs_; }
  ObjectRegistry& objects() { return *objects_; }
  SceneRegistry& scenes() { return *scenes_; }
  RoutineScheduler& routines() { return *routines_; }
  WebClient& web() { return *web_; }
  // Scene services: collision world, navigation mesh and crowd, particle systems, cameras, screen.
  PhysicsWorld& physics() { return *physics_; }
  NavMeshWorld& navigation() { return *navigation_; }
  ParticleWorld& particles() { return *particles_; }
  CameraRegistry& cameras() { return *cameras_; }
  ScreenState& screen() { return *screen_; }
  AudioSystem& audio() { return *audio_; }
  // Touches, mouse and keys: injected between frames, applied at the start of the next Step.
  InputState& input() { return *input_; }
  // Observers run at the end of every frame (drawing, sound), in the order added.
  int AddPresenter(std::function<void()> present);
  void RemovePresenter(int key);

  // Empty when neither XDG_DATA_HOME nor HOME is set.
  static std::filesystem::path DefaultDataDir();

 private:
  void RunFixedSteps();
  void Present();

  RuntimeOptions options_;
  TimeState time_;
  RandomGenerator random_;
  ApplicationState app_;
  // Before the objects: components unregister from these while the objects are destroyed.
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<NavMeshWorld> navigation_;
  std::unique_ptr<ParticleWorld> particles_;
  std::unique_ptr<CameraRegistry> cameras_;
  std::unique_ptr<ScreenState> screen_;
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<ObjectRegistry> objects_;
  std::unique_ptr<SceneRegistry> scenes_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<WebClient> web_;
  std::unique_ptr<InputState> input_;
  // A list: presenters added while presenting stay where they are.
  std::list<std::pair<int, std::function<void()>>> presenters_;
  int nextPresenterKey_ = 1;
  std::unique_ptr<AudioSystem> audio_;
  bool inFrame_ = false;
};

}  // namespace engine
