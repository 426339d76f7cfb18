// Where the packaged assets are, and whether they are fit to start with.
// Order: the --assets flag, then BRINDLEKEEP_ASSETS, then <program dir>/../share/brindlekeep.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct AssetsChoice {
  std::filesystem::path dir;
  // How the folder was chosen, for messages: "--assets", "BRINDLEKEEP_ASSETS" or "beside the program".
  std::string source;
};

// `flag` and `variable` are empty when not given.
AssetsChoice ChooseAssetsDir(const std::string& flag, const std::string& variable,
                             const std::filesystem::path& program);

// The running program's own file, for the lookup beside it.
std::filesystem::path ProgramFile();

// Settings files the main job cannot start without, relative to the assets folder.
inline constexpr const char* kRequiredAssets[] = {"settings/sdk_fixed_proxy.json", "settings/master_const.json",
                                                  "settings/content_pipeline.json", "ShopItem.json"};

// Nothing when the folder and every required file exist, can be read and hold JSON;
// otherwise one message that names the path and how to choose another folder.
std::optional<std::string> CheckAssets(const AssetsChoice& choice);

}  // namespace app
