#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job (extra arguments go to the game).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
./build/src/app/brindlekeep "$@"
