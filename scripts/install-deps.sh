#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Its messages go to stderr, beside the other set-up progress.
set -euo pipefail
exec 1>&2

packages=(
  # build tools; pkg-config checks the installed brindlekeep.pc (scripts/build-examples.sh)
  cmake ninja-build g++ pkg-config
  # the libraries the game links
  nlohmann-json3-dev libssl-dev libcurl4-openssl-dev
  libsqlite3-dev libtweeny-dev libcli11-dev libspdlog-dev libfmt-dev
  libpugixml-dev
  # window, drawing, text, images and sound; the fonts the UI names
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core fonts-wqy-microhei
  # collision and navigation
  libbullet-dev librecast-dev
  # secrets at rest, password hashes, the back end's HTTP server and its PostgreSQL storage
  libsodium-dev libcpp-httplib-dev libpqxx-dev
  # tests (GTest, GMock) and benchmarks (Google Benchmark; Boost.Signals2 as a comparison)
  libgtest-dev libgmock-dev libbenchmark-dev libboost-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#packages[@]} packages present"
  exit 0
fi

sudo_cmd=()
how="as root"
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
  how="through sudo (it may ask for your password)"
fi
echo "install-deps: ${#missing[@]} of the ${#packages[@]} Debian packages the build needs are missing"
echo "  (build tools, the libraries the game links, and GTest, Google Benchmark and Boost for the"
echo "  tests and benchmarks):"
echo "  ${missing[*]}"
echo "install-deps: installing them with apt-get $how; this usually takes a minute or two."
log=$(mktemp -t brindlekeep-apt-XXXXXX.log)
export DEBIAN_FRONTEND=noninteractive
if ! { "${sudo_cmd[@]}" apt-get update -qq && \
       "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  echo "install-deps: apt-get failed:" >&2
  tail -n 30 "$log" | sed 's/^/  | /' >&2
  echo "  full output: $log" >&2
  exit 1
fi
rm -f "$log"
echo "install-deps: installed ${missing[*]}"
