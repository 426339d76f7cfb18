#!/usr/bin/env bash
# SIGINT and SIGTERM stop a long run cleanly: the summary so far, the report, the store
# flushed, and exit 130 or 143.
set -euo pipefail
game=$1
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "stop: $*"; exit 1; }

for case in "INT 130" "TERM 143"; do
  read -r signal code <<<"$case"
  data=$work/data-$signal
  out=$work/$signal.out
  err=$work/$signal.err
  # Files of their own: a file of the last case could show its progress line before this run starts.
  "$game" --data-dir "$data" --seconds 2678400 --report "$work/$signal.json" >"$out" 2>"$err" &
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
  grep -q "^verdict: stopped by SIG$signal after .* so far all 4 checks held$" "$out" \
    || fail "SIG$signal: verdict: $(tail -n 1 "$out")"
  grep -q "unsaved changes    0" "$out" || fail "SIG$signal: saved data left unflushed"
  grep -qF "\"stoppedBy\": \"SIG$signal\"" "$work/$signal.json" || fail "SIG$signal: the report lacks the stop"
  [ -s "$data/prefs.sqlite3" ] || fail "SIG$signal: no store"
  # The store opens cleanly for the next run.
  "$game" --data-dir "$data" --seconds 2 --quiet >"$out" || fail "SIG$signal: the next run exited $?"
  grep -q "^verdict: all 4 checks held$" "$out" || fail "SIG$signal: next run: $(tail -n 1 "$out")"
done
echo "stop: ok"
