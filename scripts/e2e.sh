#!/usr/bin/env bash
# End-to-end payment test in a real headless browser: builds the game-side driver, installs the
# browser driver library from the committed lock file (no browser download: the system's
# chromium is used) and runs tests/e2e/pay.test.js. The page screenshot lands in docs/pay-page.png.
#   scripts/e2e.sh                 (BUILD_DIR=build by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build}"
if ! command -v chromium >/dev/null 2>&1 && [ ! -x /usr/bin/chromium ]; then
  echo "e2e: chromium is not installed (Debian package chromium)" >&2
  exit 1
fi
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBK_BUILD_TESTS=ON
fi
cmake --build "$build_dir" -j"${BK_JOBS:-4}" --target bk_e2e_pay_driver
export PUPPETEER_SKIP_DOWNLOAD=1
(cd tests/e2e && npm ci --no-audit --no-fund)
BK_PAY_DRIVER="$PWD/$build_dir/tests/bk_e2e_pay_driver" node --test tests/e2e/pay.test.js
