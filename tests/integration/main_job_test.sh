#!/usr/bin/env bash
# Runs the main job as a user would: twice on one data folder, and once with a bad flag.
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

expect() {  # expect <output> <text>
  grep -qF -- "$2" <<<"$1" || { echo "missing: $2"; echo "$1"; exit 1; }
}

first=$("$game" --data-dir "$data" --seconds 40)
grep -qE 'warning: UBridge:clazz: $' <<<"$first" || { echo "missing the descriptor warning"; exit 1; }
expect "$first" "UBridge:FixedAndroidProxy--Version:SDK_18.1.0"
expect "$first" "DateManager->requestTime:1, interval:0"
expect "$first" "DateManager->requestTime:12, interval:37"
expect "$first" "progress: 2400 frames"
expect "$first" "calendar requests  2"
expect "$first" "new days           1"
[ -s "$data/prefs.sqlite3" ] || { echo "no preferences store in $data"; exit 1; }

second=$("$game" --data-dir "$data" --seconds 5)
expect "$second" "calendar answers   1"
expect "$second" "store flushes"

if "$game" --data-dir "$data" --seconds -5 >/dev/null 2>&1; then
  echo "a negative --seconds was accepted"; exit 1
fi
# A store file that is not a database is moved aside and the run goes on.
corrupt=$(mktemp -d)
echo "not a database" >"$corrupt/prefs.sqlite3"
moved=$("$game" --data-dir "$corrupt" --seconds 2)
rm -rf "$corrupt"
expect "$moved" "moved the unreadable file"
expect "$moved" "summary:"

# A data folder that cannot be created stops the run with a clear error.
if err=$("$game" --data-dir /proc/brindlekeep-no-such-folder --seconds 2 2>&1); then
  echo "an unusable data folder was accepted"; exit 1
fi
expect "$err" "cannot keep saved data in /proc/brindlekeep-no-such-folder"
echo "main job: ok"
