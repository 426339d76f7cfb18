#!/usr/bin/env bash
# SIGINT and SIGTERM stop a long run cleanly: the summary so far, the report, the store
# flushed, and exit 130 or 143; the game run, then the framework run (--framework-report).
set -euo pipefail
game=$1
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "stop: $*"; exit 1; }

for case in "INT 130 game" "TERM 143 game" "INT 130 framework" "TERM 143 framework"; do
  read -r signal code job <<<"$case"
  if [ "$job" = game ]; then mode=(); else mode=(--framework-report); fi
  data=$work/data-$signal-$job
  out=$work/$signal-$job.out
  err=$work/$signal-$job.err
  # Files of their own: a file of the last case could show its progress line before this run starts.
  "$game" "${mode[@]}" --data-dir "$data" --seconds 2678400 --report "$work/$signal.json" >"$out" 2>"$err" &
  pid=$!
  # Wait until the run is under way (the first progress line), at most 30 s.
  for _ in $(seq 300); do
    grep -q "progress:" "$err" && break
    sleep 0.1
  done
  grep -q "progress:" "$err" || fail "the run did not get under way: $(<"$err")"
  kill "-$signal" "$pid"
  status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq "$code" ] || fail "SIG$signal: exit $status, not $code"
  grep -q "stopping on SIG$signal" "$err" || fail "SIG$signal: no stop line in the progress"
  grep -q "^summary:" "$out" || fail "SIG$signal: no summary: $(<"$out")"
  if [ "$job" = game ]; then
    grep -q "^  ending             stopped by SIG$signal after " "$out" || fail "SIG$signal: ending: $(<"$out")"
    grep -qF '"unsavedChanges": 0' "$work/$signal.json" || fail "SIG$signal: saved data left unflushed"
    # The money the bot earned is on disk, as a quit leaves it.
    grep -qa "_money" "$data/prefs.sqlite3" || fail "SIG$signal: the wallet was not saved"
  else
    grep -q "^verdict: stopped by SIG$signal after .* so far all 4 checks held$" "$out" \
      || fail "SIG$signal: verdict: $(tail -n 1 "$out")"
    grep -q "unsaved changes    0" "$out" || fail "SIG$signal: saved data left unflushed"
  fi
  grep -qF "\"stoppedBy\": \"SIG$signal\"" "$work/$signal.json" || fail "SIG$signal: the report lacks the stop"
  [ -s "$data/prefs.sqlite3" ] || fail "SIG$signal: no store"
  # The store opens cleanly for the next run.
  "$game" "${mode[@]}" --data-dir "$data" --seconds 2 --quiet >"$out" || fail "SIG$signal: the next run exited $?"
  if [ "$job" = framework ]; then
    grep -q "^verdict: all 4 checks held$" "$out" || fail "SIG$signal: next run: $(tail -n 1 "$out")"
  fi
done
echo "stop: ok"
