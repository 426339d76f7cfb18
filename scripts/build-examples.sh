#!/usr/bin/env bash
# Installs build/ into a temporary prefix, builds examples/ against it with
# find_package(Brindlekeep), runs each example, and checks brindlekeep.pc with pkg-config.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/progress.sh

work=$(mktemp -d -t brindlekeep-examples-XXXXXX)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
logs=build/logs/examples
jobs=$(bk_jobs)

bk_step "examples: installing into a temporary prefix" "$logs/install.log" cmake --install build --prefix "$prefix"
bk_step "examples: configuring against the installed package" "$logs/configure.log" \
  cmake -S examples -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix"
bk_step "examples: compiling with $jobs jobs" "$logs/build.log" cmake --build "$work/build" --parallel "$jobs"
for example in timer saved_option tween rewarded_ad; do
  bk_step "examples: running $example" "$logs/$example.log" "$work/build/$example"
done

pc_dir=$(dirname "$(find "$prefix" -name brindlekeep.pc | head -n 1)")
bk_step "examples: compiling tween with pkg-config brindlekeep" "$logs/pkg-config.log" \
  bash -c 'c++ -std=c++20 examples/tween.cpp -o "$1/tween-pc" $(PKG_CONFIG_PATH="$2" pkg-config --cflags --libs brindlekeep) \
    && "$1/tween-pc"' _ "$work" "$pc_dir"
