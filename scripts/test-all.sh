#!/usr/bin/env bash
# Installs what is missing, builds, runs the main job, then every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
data_dir=$(mktemp -d)
trap 'rm -rf "$data_dir"' EXIT
./build/src/app/brindlekeep --data-dir "$data_dir" --seconds 30
jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir build --output-on-failure --parallel "$jobs" --timeout 300
