// brindlekeep: the game's executable. Until the battle exists it runs the framework headless.
#include <CLI/CLI.hpp>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/FrameworkRun.h"

namespace {

// Exit code when the saved data cannot be kept; the store is left untouched.
constexpr int kExitSavedDataRefused = 3;

std::filesystem::path DefaultAssetsDir() {
  if (const char* env = std::getenv("BRINDLEKEEP_ASSETS"); env && *env) return env;
  return BK_DEFAULT_ASSETS_DIR;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Brindlekeep: boots the framework headless and reports what it did"};
  app::FrameworkRunOptions options;
  options.assetsDir = DefaultAssetsDir();
  std::string dataDir;
  std::string assetsDir = options.assetsDir.string();
  cli.add_option("--seconds", options.seconds, "Simulated seconds to run")->check(CLI::Range(0.0f, 31.0f * 86400.0f));
  cli.add_option("--fps", options.framesPerSecond, "Simulated frames per second")->check(CLI::Range(1, 1000));
  cli.add_option("--data-dir", dataDir, "Folder of the saved data (default: the XDG data folder)");
  cli.add_option("--assets-dir", assetsDir, "Folder of the packaged assets")->check(CLI::ExistingDirectory);
  cli.add_option("--seed", options.seed, "Seed of the engine's random generator");
  cli.add_flag("--verbose", options.verbose, "Print every framework and SDK bridge log line");
  CLI11_PARSE(cli, argc, argv);

  options.dataDir = dataDir;
  options.assetsDir = assetsDir;
  app::FrameworkRunSummary summary;
  try {
    summary = app::RunFramework(options, std::cout);
  } catch (const app::SavedDataRefused& e) {
    std::cerr << "brindlekeep: " << e.what() << "\n";
    return kExitSavedDataRefused;
  } catch (const std::exception& e) {
    std::cerr << "brindlekeep: " << e.what() << "\n";
    return 1;
  }
  if (summary.restartRequested) {
    // A fresh process is the only clean restart: the framework's singletons live for the process.
    std::cout.flush();
    execv("/proc/self/exe", argv);
    std::cerr << "brindlekeep: restart failed\n";
    return 1;
  }
  return 0;
}
