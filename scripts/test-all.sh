#!/usr/bin/env bash
# Installs what is missing, builds, runs the main job, every test, and the examples against
# the installed package.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/progress.sh
bash scripts/install-deps.sh
bash scripts/build.sh
data_dir=$(mktemp -d)
trap 'rm -rf "$data_dir"' EXIT
./build/src/app/brindlekeep --data-dir "$data_dir" --seconds 30

jobs=$(bk_jobs)
log=build/logs/ctest.log
if bk_step "tests: running every test with $jobs jobs" "$log" \
    ctest --test-dir build --output-on-failure --parallel "$jobs" --timeout 300; then
  grep -E "tests passed" "$log" | sed 's/^/tests: /'
else
  grep -E "tests passed|^[[:space:]]+[0-9]+ - " "$log" | sed 's/^/tests: /' >&2
  exit 1
fi
bash scripts/build-examples.sh
