// A headless engine Runtime over a data folder, for the examples.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"

namespace example {

// A fresh folder under the system temp folder.
inline std::filesystem::path NewDataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "bk-example-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
  return pattern;
}

inline std::unique_ptr<engine::Runtime> MakeRuntime(const std::filesystem::path& dataDir) {
  engine::Debug::SetConsoleEnabled(false);
  engine::RuntimeOptions options;
  options.dataDir = dataDir;
  options.assetsDir = dataDir;
  options.clock = std::make_shared<engine::ManualClock>(1'700'000'000'000);
  return std::make_unique<engine::Runtime>(options);
}

}  // namespace example
