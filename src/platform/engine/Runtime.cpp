/*
 * Builds the engine's services, publishes them through one process-wide pointer and drives them
 * frame by frame. Step advances the time first, then runs input, fixed steps, object passes,
 * routines and web work, and leaves destroys and queued scene loads until no pass is iterating the
 * objects. Presenters come last, after the in-frame flag is cleared. Pause, focus and quit events
 * raise the same flag while they are delivered, so scene loads requested by their hooks are queued
 * as well.
 */
#include "platform/engine/Runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/engine/Camera.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefsStore.h"
#include "platform/engine/Screen.h"
#include "platform/engine/detail/ObjectRegistry.h"
#include "platform/engine/detail/RoutineScheduler.h"
#include "platform/engine/detail/SceneRegistry.h"
#include "platform/engine/detail/WebClient.h"
#include "platform/engine/input/InputState.h"
#include "platform/engine/navigation/NavMeshWorld.h"
#include "platform/engine/particles/ParticleWorld.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

Runtime* g_current = nullptr;

// Application events iterate the behaviours like a frame pass does, so a scene load they ask
// for waits for the next frame's end instead of freeing behaviours mid-iteration.
class EventScope {
 public:
  // Remembers the former value, so an event raised from inside Step leaves the flag set when it
  // ends rather than clearing it in mid-frame.
  explicit EventScope(bool& inFrame) : inFrame_(inFrame), was_(std::exchange(inFrame, true)) {}
  ~EventScope() { inFrame_ = was_; }
  EventScope(const EventScope&) = delete;
  EventScope& operator=(const EventScope&) = delete;

 private:
  bool& inFrame_;
  bool was_;
};

}  // namespace

std::filesystem::path Runtime::DefaultDataDir() { return DataFolder::Default(); }

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
  if (g_current != nullptr) {
    std::fprintf(stderr, "engine::Runtime: another Runtime is still current; destroy it first\n");
    std::abort();
  }
  if (!options_.clock) options_.clock = std::make_shared<SystemClock>();
  if (options_.dataDir.empty()) options_.dataDir = DefaultDataDir();
  if (options_.assetsDir.empty()) options_.assetsDir = std::filesystem::current_path() / "assets";
  const std::string dataFolderProblem = DataFolder::Prepare(options_.dataDir);
  // A folder that cannot be prepared does not stop construction; the same text is handed to the
  // preferences store below.
  if (!dataFolderProblem.empty()) Debug::LogError("Runtime: " + dataFolderProblem);

  time_.fixedDeltaTime = options_.fixedDeltaTime > 0 ? options_.fixedDeltaTime : 0.02f;
  random_.Seed(options_.seed);
  app_.platform = options_.platform;
  app_.browserCommand = options_.browserCommand;

  // From here on Current() works, also for code reached from the constructors below.
  g_current = this;
  physics_ = std::make_unique<PhysicsWorld>();
  navigation_ = std::make_unique<NavMeshWorld>();
  particles_ = std::make_unique<ParticleWorld>();
  cameras_ = std::make_unique<CameraRegistry>();
  screen_ = std::make_unique<ScreenState>();
  prefs_ = dataFolderProblem.empty() ? std::make_unique<PrefsStore>(options_.dataDir / "prefs.sqlite3")
                                     : std::make_unique<PrefsStore>(PrefsStore::Unavailable{dataFolderProblem});
  objects_ = std::make_unique<ObjectRegistry>();
  // The scene registry refers to the object registry, so it is created after it and released
  // before it in the destructor.
  scenes_ = std::make_unique<SceneRegistry>(*objects_);
  routines_ = std::make_unique<RoutineScheduler>(time_);
  web_ = std::make_unique<WebClient>();
  input_ = std::make_unique<InputState>();
}

Runtime::~Runtime() {
  inFrame_ = false;
  // Runs while the services still exist and Current() still answers, because components unregister
  // from them as they are destroyed. Resetting a service earlier would leave those calls without a
  // target.
  objects_->DestroyAll();
  routines_.reset();
  web_.reset();
  input_.reset();
  presenters_.clear();
  scenes_.reset();
  objects_.reset();
  prefs_.reset();
  app_.ReapChildren();
  g_current = nullptr;
}

Runtime& Runtime::Current() {
  if (g_current == nullptr) {
    std::fprintf(stderr, "engine::Runtime::Current(): no Runtime exists; construct an engine::Runtime first\n");
    std::abort();
  }
  return *g_current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

void Runtime::Step(float deltaTime) {
  inFrame_ = true;
  time_.AdvanceFrame(time_.frameTicks(deltaTime));

  input_->BeginFrame();
  RunFixedSteps();
  objects_->RunStart();
  navigation_->Update(time_.deltaTime);
  objects_->RunUpdate();
  routines_->Tick();
  objects_->RunLateUpdate();
  web_->Poll();
  objects_->ProcessDestroys(time_.time);
  // Still counts as inside the frame, so a scene builder that calls LoadScene queues the next load
  // instead of nesting it in this one.
  scenes_->ProcessPending();
  // Cleared before presenting: a scene load requested by a presenter happens immediately.
  inFrame_ = false;
  Present();
}

void Runtime::Present() {
  // A presenter may add or remove presenters; removed ones are dropped afterwards.
  for (auto& [key, present] : presenters_) {
    if (present) present();
  }
  presenters_.remove_if([](const auto& entry) { return !entry.second; });
}

int Runtime::AddPresenter(std::function<void()> present) {
  presenters_.emplace_back(nextPresenterKey_, std::move(present));
  return nextPresenterKey_++;
}

void Runtime::RemovePresenter(int key) {
  for (auto& [k, present] : presenters_) {
    // Only empties the entry, since Present may be walking the list at this moment; Present erases
    // empty entries after its loop. An unknown key changes nothing.
    if (k == key) present = nullptr;
  }
}

void Runtime::RunFixedSteps() {
  for (int32_t due = time_.TakeFixedSteps(); due > 0; --due) {
    // Makes Time::deltaTime() return the fixed delta while this step runs.
    time_.inFixedStep = true;
    objects_->RunFixedUpdate();
    // Physics moves after the FixedUpdate hooks, so it works with what they set in this same step.
    physics_->FixedStep(time_.fixedDeltaTime);
    particles_->FixedStep(time_.fixedDeltaTime);
    time_.inFixedStep = false;
  }
}

void Runtime::RunFor(float seconds, float deltaTime) {
  // A delta that comes to no ticks would never bring the clock to the end, and the loop below
  // would not finish.
  if (TicksFromSeconds(deltaTime) <= 0) return;
  // The end is counted in whole ticks, and the last frame may pass it: 1 second in steps of 0.3
  // takes four frames and stops near 1.2.
  const Ticks end = time_.unscaledTicks + TicksFromSeconds(seconds);
  while (time_.unscaledTicks < end) Step(deltaTime);
}

void Runtime::SetApplicationPaused(bool paused) {
  // Stored before the broadcast, so the hooks already see the new state.
  app_.paused = paused;
  EventScope scope(inFrame_);
  objects_->BroadcastPause(paused);
}

void Runtime::SetApplicationFocus(bool focused) {
  app_.focused = focused;
  EventScope scope(inFrame_);
  objects_->BroadcastFocus(focused);
}

void Runtime::Quit() {
  // A repeated call after quitting neither runs the hooks nor saves again.
  if (app_.quitRequested) return;
  {
    EventScope scope(inFrame_);
    objects_->BroadcastQuit();
  }
  // As on the phone engines: what the quit hooks wrote reaches the disk.
  prefs_->Save();
  // Set last: whoever sees the flag knows that the hooks and the save are over.
  app_.quitRequested = true;
}

}  // namespace engine
