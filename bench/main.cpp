#include <benchmark/benchmark.h>

namespace bench {
void RegisterFrameStepBenchmark();
}

int main(int argc, char** argv) {
  bench::RegisterFrameStepBenchmark();  // last: it keeps a Runtime for the rest of the process
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
