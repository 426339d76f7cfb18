// The game's embedded back end: installed as the account client's starter, it runs the reference
// back end in this process on a free loopback port when no back-end address is configured. It
// stores in <data folder>/backend.sqlite with the keys of the assets folder and stops when the
// Runtime's system state ends.
#pragma once

#include <filesystem>

namespace app {

void InstallEmbeddedBackend(const std::filesystem::path& dataDir, const std::filesystem::path& assetsDir);

}  // namespace app
