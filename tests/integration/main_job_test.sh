#!/usr/bin/env bash
# Runs the main job as a user would: twice on one data folder, quietly with a JSON report,
# on a store that is not a database, and on a data folder that cannot be made.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data

fail() { echo "main job: $*"; exit 1; }
expect() {  # expect <output> <text>
  grep -qF -- "$2" <<<"$1" || { echo "missing: $2"; echo "$1"; exit 1; }
}

# Results on stdout, progress on stderr.
"$game" --data-dir "$data" --seconds 40 >"$work/out" 2>"$work/err" || fail "first run exited $?"
out=$(<"$work/out")
err=$(<"$work/err")
grep -qE 'warning: UBridge:clazz: $' <<<"$err" || fail "missing the descriptor warning"
expect "$err" "UBridge:FixedAndroidProxy--Version:SDK_18.1.0"
expect "$err" "DateManager->requestTime:1, interval:0"
expect "$err" "DateManager->requestTime:12, interval:37"
expect "$err" "progress: frames 2400, second ticks"
expect "$out" "calendar requests  2"
expect "$out" "new days           1"
expect "$out" "seed               0"
[ "$(tail -n 1 "$work/out")" = "verdict: all 4 checks held" ] || fail "the summary does not end with the verdict"
if grep -q "progress:" "$work/out"; then fail "progress lines on stdout"; fi
if grep -q "summary:" "$work/err"; then fail "the summary on stderr"; fi
[ -s "$data/prefs.sqlite3" ] || fail "no preferences store in $data"

# Quiet: nothing on stderr; the report holds the same summary as JSON.
"$game" --data-dir "$data" --seconds 5 --seed 42 --quiet --report "$work/report.json" >"$work/out" 2>"$work/err" \
  || fail "quiet run exited $?"
[ ! -s "$work/err" ] || fail "--quiet still printed: $(<"$work/err")"
out=$(<"$work/out")
expect "$out" "calendar answers   1"
expect "$out" "seed               42"
report=$(<"$work/report.json")
expect "$report" '"seed": 42'
expect "$report" '"calendarAnswers": 1'
expect "$report" '"allChecksHeld": true'
expect "$report" '"exitCode": 0'
[ "$(find "$work" -maxdepth 1 -name '.report.json.tmp-*' | wc -l)" -eq 0 ] || fail "a temporary report file stayed"

# A store file that is not a database is moved aside; the run goes on and its verdict names the errors.
mkdir "$work/corrupt"
echo "not a database" >"$work/corrupt/prefs.sqlite3"
status=0
out=$("$game" --data-dir "$work/corrupt" --seconds 2 2>/dev/null) || status=$?
[ "$status" -eq 1 ] || fail "a run that logged errors exited $status, not 1"
expect "$out" "summary:"
expect "$out" "errors were logged"
compgen -G "$work/corrupt/prefs.sqlite3.corrupt-*" >/dev/null || fail "the unreadable store was not kept aside"

# A data folder that cannot be created stops the run with a clear error and exit code 4.
status=0
err=$("$game" --data-dir /proc/brindlekeep-no-such-folder --seconds 2 2>&1 >/dev/null) || status=$?
[ "$status" -eq 4 ] || fail "an unusable data folder exited $status, not 4"
expect "$err" "cannot keep saved data in /proc/brindlekeep-no-such-folder"
expect "$err" "--data-dir"
echo "main job: ok"
