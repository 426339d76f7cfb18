// A repeating and a one-shot timer stepped with the engine's frame time.
#include <cstdio>
#include <filesystem>

#include "BrindlekeepVersion.h"
#include "ExampleRuntime.h"
#include "core/base/STimer.h"
#include "platform/engine/Time.h"

int main() {
  std::printf("Brindlekeep %s\n", brindlekeep::kVersion);
  const auto dataDir = example::NewDataFolder();
  int heartbeats = 0;
  bool rang = false;
  {
    auto runtime = example::MakeRuntime(dataDir);
    Master::STimer timer;
    // Run count 0 repeats forever; the default run count 1 fires once.
    timer.SetTimer(
        1.0f, [&] { std::printf("heartbeat %d at %.3f s\n", ++heartbeats, engine::Time::time()); }, "heartbeat", 0);
    timer.SetTimer(2.5f, [&] {
      rang = true;
      std::printf("alarm at %.3f s\n", engine::Time::time());
    });

    for (int frame = 0; frame < 3 * 60; ++frame) {
      runtime->Step(1.0f / 60.0f);
      timer.Update(engine::Time::deltaTime());
    }
    std::printf("%d timer(s) left; the heartbeat has fired %d times\n", timer.Count(), timer.GetRunIndex("heartbeat"));
  }
  std::filesystem::remove_all(dataDir);
  return heartbeats == 3 && rang ? 0 : 1;
}
