#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build folder and runs each one
# on its seed corpus for N seconds (default 5). Stops at the first target that finds a fault.
# Usage: scripts/fuzz.sh [seconds] [target...]   (environment: BK_FUZZ_BUILD_DIR, BK_FUZZ_JOBS)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-5}
shift || true
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "fuzz.sh: seconds must be a positive whole number, not '$seconds'" >&2
  exit 2
fi
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz.sh: clang++ not found; the fuzz targets need clang" >&2
  exit 2
fi

build_dir=${BK_FUZZ_BUILD_DIR:-build-fuzz}
jobs=${BK_FUZZ_JOBS:-4}
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBK_FUZZ=ON >/dev/null
cmake --build "$build_dir" -j "$jobs" --target bk_fuzz_all

if [ "$#" -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
  binary="$build_dir/fuzz/$target"
  if [ ! -x "$binary" ]; then
    echo "fuzz.sh: no fuzz target named '$target'" >&2
    exit 2
  fi
  # New inputs go to a scratch folder, so the committed corpus stays as it is.
  mkdir -p "$work/$target"
  echo "fuzz.sh: $target for ${seconds}s"
  "$binary" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/$target-" \
    "$work/$target" "fuzz/corpus/$target" 2>"$work/$target.log" || {
    tail -n 60 "$work/$target.log" >&2
    mkdir -p "$build_dir/fuzz-findings"
    cp "$work/$target"-* "$build_dir/fuzz-findings/" 2>/dev/null || true
    echo "fuzz.sh: $target found a fault; the input is under $build_dir/fuzz-findings/" >&2
    exit 1
  }
  grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "$work/$target.log" | tail -n 2 || true
done
echo "fuzz.sh: ${#targets[@]} targets ran ${seconds}s each without a finding"
