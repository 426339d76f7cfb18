// One headless Runtime for a whole fuzzing process, over a temporary data folder that
// is removed at exit, driven by a manual clock the target may set.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"

namespace bkfuzz {

class FuzzRuntime {
 public:
  static FuzzRuntime& Get() {
    static FuzzRuntime instance;
    return instance;
  }
  engine::ManualClock& clock() { return *clock_; }
  engine::Runtime& runtime() { return *runtime_; }

 private:
  FuzzRuntime() : clock_(std::make_shared<engine::ManualClock>(1'700'000'000'000)) {
    // In memory where there is a tmpfs: the filters flush the store on every check.
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "bk-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern;
    engine::Debug::SetConsoleEnabled(false);
    runtime_ = std::make_unique<engine::Runtime>(engine::RuntimeOptions{.dataDir = dir_, .clock = clock_});
  }
  ~FuzzRuntime() {
    runtime_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::filesystem::path dir_;
  std::shared_ptr<engine::ManualClock> clock_;
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace bkfuzz
