// A typed option saved as JSON in the preferences store and read back by a later run.
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "ExampleRuntime.h"
#include "core/SDataManager.h"

namespace game {
struct Settings {
  bool music = true;
  int volume = 80;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Settings, music, volume)
}  // namespace game

int main() {
  const auto dataDir = example::NewDataFolder();
  const std::string key = "example.settings";

  {  // First run: change the option; the next saved-data step writes and flushes it.
    auto runtime = example::MakeRuntime(dataDir);
    auto* settings = Master::SDataManager::instance().AddOption<game::Settings>(key);
    settings->data.music = false;
    settings->data.volume = 35;
    settings->SetDirty(true);
    runtime->Step(1.0f / 60.0f);
    Master::SDataManager::instance().Update();
    std::printf("saved: %s\n", settings->ToJson().c_str());
  }

  int volume = 0;
  {  // Second run over the same data folder: the option loads what the first one saved.
    auto runtime = example::MakeRuntime(dataDir);
    auto* settings = Master::SDataManager::instance().AddOption<game::Settings>(key);
    std::printf("loaded: %s\n", settings->ToJson().c_str());
    volume = settings->data.volume;
  }
  std::filesystem::remove_all(dataDir);
  return volume == 35 ? 0 : 1;
}
