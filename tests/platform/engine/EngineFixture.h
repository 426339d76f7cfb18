// A headless Runtime over a fresh temporary data folder and a manual clock, console quiet.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"

namespace enginetest {

// A unique empty folder removed with the object.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("bk-engine-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // The error_code overload reports a failure through ec instead of throwing; an exception
    // leaving this destructor would end the whole test process.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    engine::Debug::SetConsoleEnabled(false);
    clock_ = std::make_shared<engine::ManualClock>(1'700'000'000'000, 0);
    engine::RuntimeOptions options;
    options.dataDir = dir_.path() / "data";
    options.assetsDir = dir_.path() / "assets";
    options.clock = clock_;
    options.seed = 7;
    runtime_ = std::make_unique<engine::Runtime>(options);
  }

  engine::Runtime& runtime() { return *runtime_; }

  // Declared first because members are destroyed in reverse order: runtime_ goes before clock_ and
  // the folder, so the data directory still exists while the runtime tears down.
  TempDir dir_;
  // Handed to the runtime through its options and kept here too, so a test can reach the clock the
  // runtime was given.
  std::shared_ptr<engine::ManualClock> clock_;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace enginetest
