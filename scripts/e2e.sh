#!/usr/bin/env bash
# End-to-end payment test in a real headless browser: builds the game-side driver, installs the
# browser driver library from the committed lock file (no browser download: the system's
# chromium is used) and runs tests/e2e/pay.test.js. Debian's chromium, nodejs and npm are
# installed first when they are missing. The page screenshot lands in build/e2e/pay-page.png;
# BK_PAY_SCREENSHOT=docs/pay-page.png refreshes the one in the docs.
#   scripts/e2e.sh                 (BUILD_DIR=build by default)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/progress.sh
build_dir="${BUILD_DIR:-build}"
missing=()
command -v chromium >/dev/null 2>&1 || [ -x /usr/bin/chromium ] || missing+=(chromium)
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  bk_step "e2e: installing ${missing[*]} from the Debian archive" build/logs/e2e-apt.log \
    env DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
export BK_PAY_SCREENSHOT="${BK_PAY_SCREENSHOT:-$PWD/$build_dir/e2e/pay-page.png}"
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBK_BUILD_TESTS=ON
fi
cmake --build "$build_dir" -j"${BK_JOBS:-4}" --target bk_e2e_pay_driver
export PUPPETEER_SKIP_DOWNLOAD=1
(cd tests/e2e && npm ci --no-audit --no-fund)
BK_PAY_DRIVER="$PWD/$build_dir/tests/bk_e2e_pay_driver" node --test tests/e2e/pay.test.js
