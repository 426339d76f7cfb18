#!/usr/bin/env bash
# Configures and builds everything (the game, its libraries, the tests and the benchmarks)
# into build/ with Ninja. BK_BUILD_TYPE picks the build type (default RelWithDebInfo);
# CMAKE_BUILD_PARALLEL_LEVEL the job count (default: one per processor).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/progress.sh

build_type=${BK_BUILD_TYPE:-RelWithDebInfo}
jobs=$(bk_jobs)
bk_step "build: configuring ($build_type, tests and benchmarks on)" build/logs/configure.log \
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$build_type" \
  -DBK_BUILD_TESTS=ON -DBK_BUILD_BENCH=ON -DBK_WARNINGS_AS_ERRORS=ON
bk_step "build: compiling with $jobs jobs (a first build takes a few minutes)" build/logs/build.log \
  cmake --build build --parallel "$jobs"
