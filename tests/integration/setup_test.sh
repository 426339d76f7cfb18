#!/usr/bin/env bash
# What the program refuses before it starts: bad flags (exit 2) and missing or broken assets (exit 3),
# and where it looks for the assets: --assets, then BRINDLEKEEP_ASSETS, then <program dir>/../share/brindlekeep.
set -euo pipefail
game=$1
assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset BRINDLEKEEP_ASSETS

fail() { echo "set-up: $*"; exit 1; }
# run <expected exit> <text in stderr> <command...>
run() {
  local want=$1 text=$2 status=0
  shift 2
  "$@" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq "$want" ] || fail "$* exited $status, not $want: $(<"$work/err")"
  grep -qF -- "$text" "$work/err" || fail "$*: stderr lacks \"$text\": $(<"$work/err")"
}

for bad in "--seconds nan" "--seconds inf" "--seconds -5" "--seed -1" "--seed 18446744073709551616" "--fps 0" "--bogus"; do
  # shellcheck disable=SC2086
  run 2 "--help" "$game" --data-dir "$work/data" $bad
done
"$game" --version | grep -qE '^brindlekeep [^ ]+$' || fail "--version does not print the program and its version"
"$game" --help | grep -qF "143" || fail "--help does not list the exit codes"

# The build places the checkout's assets beside the program, as an install does.
run 0 "" "$game" --data-dir "$work/data" --seconds 1

# A program without assets beside it refuses to start and says how to point it at some.
mkdir -p "$work/prefix/bin"
cp "$game" "$work/prefix/bin/brindlekeep"
moved=$work/prefix/bin/brindlekeep
run 3 "$work/prefix/share/brindlekeep (from beside the program) does not exist" "$moved" --data-dir "$work/data"
expect_help() { grep -qF -- "--assets DIR or set BRINDLEKEEP_ASSETS" "$work/err" || fail "no hint how to set the assets"; }
expect_help

# The variable, then the flag over the variable.
BRINDLEKEEP_ASSETS=$assets run 0 "" "$moved" --data-dir "$work/data" --seconds 1
BRINDLEKEEP_ASSETS=$work/nowhere run 3 "(from BRINDLEKEEP_ASSETS) does not exist" "$moved" --data-dir "$work/data"
BRINDLEKEEP_ASSETS=$work/nowhere run 0 "" "$moved" --assets "$assets" --data-dir "$work/data" --seconds 1

# Beside the installed program.
mkdir -p "$work/prefix/share"
cp -r "$assets" "$work/prefix/share/brindlekeep"
run 0 "" "$moved" --data-dir "$work/data" --seconds 1

# An empty folder and a settings file that is not JSON.
mkdir "$work/empty"
run 3 "has no file settings/sdk_fixed_proxy.json" "$moved" --assets "$work/empty" --data-dir "$work/data"
echo '{"AI_HELPER_KEY": ' >"$work/prefix/share/brindlekeep/settings/master_const.json"
run 3 "settings/master_const.json, which is not valid JSON" "$moved" --data-dir "$work/data"
echo "set-up: ok"
