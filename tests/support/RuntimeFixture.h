// Test fixture: a headless engine Runtime over a fresh temporary data folder,
// driven by a manual clock so tests control "now" and the time zone, and a
// fresh system state: each test starts as a new process would.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Runtime.h"
#include "support/FreshSystemState.h"

namespace bktest {

// A directory under the system temp folder, removed with its contents on destruction.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bk-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// 2023-11-14 22:13:20 UTC: a fixed, ordinary "now" for tests.
inline constexpr int64_t kFixtureStartMillis = 1'700'000'000'000;

class RuntimeFixture : public ::testing::Test {
 protected:
  RuntimeFixture() : clock(std::make_shared<engine::ManualClock>()) {
    clock->Set(kFixtureStartMillis);
    runtime = std::make_unique<engine::Runtime>(
        engine::RuntimeOptions{.dataDir = dataDir.path(), .assetsDir = BK_ASSETS_DIR, .clock = clock});
  }

  // One frame of `dt` seconds; the wall clock advances with it.
  void Step(float dt = 1.0f / 60.0f) {
    clock->Advance(static_cast<int64_t>(dt * 1000.0f));
    runtime->Step(dt);
  }

  // First member: it ends the state after the Runtime, whose objects still see the state they were made in.
  FreshSystemState freshState;
  TempDir dataDir;
  std::shared_ptr<engine::ManualClock> clock;
  std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace bktest
