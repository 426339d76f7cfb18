// Cost of one preferences flush.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PrefsStore.h"

namespace {

// One flush of N changed keys: change every key, then Save, per iteration.
void BM_Prefs_Save(benchmark::State& state) {
  engine::Debug::SetConsoleEnabled(false);
  const auto dir = std::filesystem::temp_directory_path() / ("bk-prefs-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    engine::PrefsStore store(dir / "prefs.sqlite3");
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<std::string> keys;
    for (size_t i = 0; i < count; ++i) keys.push_back("key_" + std::to_string(i));
    int32_t generation = 0;
    for (const auto& key : keys) store.SetInt(key, generation);
    store.Save();

    bench::AllocScope allocs;
    for (auto _ : state) {
      ++generation;
      for (const auto& key : keys) store.SetInt(key, generation);
      if (!store.Save()) state.SkipWithError("Save failed");
    }
    allocs.Report(state);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Prefs_Save)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
