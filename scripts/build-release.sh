#!/usr/bin/env bash
# Builds the game and its libraries once more as Release (-O3) into build-release/, with warnings
# as errors, so an optimiser-only warning cannot slip into a user's Release build unseen.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/progress.sh

jobs=$(bk_jobs)
bk_step "release build: configuring" build-release/logs/configure.log \
  cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DBK_BUILD_TESTS=OFF -DBK_BUILD_BENCH=OFF -DBK_WARNINGS_AS_ERRORS=ON
bk_step "release build: compiling with $jobs jobs" build-release/logs/build.log \
  cmake --build build-release --parallel "$jobs"
