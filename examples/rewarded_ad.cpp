// A rewarded ad through the SDK facade. The in-process proxy answers every show at once;
// its callbacks reach the position on the next frame.
#include <cstdio>
#include <filesystem>

#include "ExampleRuntime.h"
#include "ads/position/RewardAd.h"
#include "sdk/Sdk.h"

int main() {
  const auto dataDir = example::NewDataFolder();
  bool rewarded = false;
  {
    auto runtime = example::MakeRuntime(dataDir);
    sdk::Sdk::OnGameInit();

    sdk::ad::position::RewardAd revive("revive", 1);
    revive.PreShow();  // page shown: preload
    if (!revive.IsCanShow()) {
      std::printf("the filters refused the ad\n");
      return 1;
    }
    revive.ShowRewardAd([&] { rewarded = true; }, [] { std::printf("the ad failed\n"); });
    for (int frame = 0; frame < 3 && !rewarded; ++frame) runtime->Step(1.0f / 60.0f);
    std::printf("reward granted: %s; rewarded ads watched today: %d\n", rewarded ? "yes" : "no",
                revive.GetRewardAdTimes());
  }
  std::filesystem::remove_all(dataDir);
  return rewarded ? 0 : 1;
}
