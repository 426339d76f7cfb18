#!/usr/bin/env bash
# Runs the main job as a user would. The game run: the same seed gives the same summary, byte for
# byte apart from wall time and speed; a JSON report; broken scene data stops the start. The
# framework run (--framework-report): twice on one data folder, quietly with a JSON report, on a
# store that is not a database, and on a data folder that cannot be made.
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
"$game" --framework-report --data-dir "$data" --seconds 40 >"$work/out" 2>"$work/err" || fail "first run exited $?"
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
"$game" --framework-report --data-dir "$data" --seconds 5 --seed 42 --quiet --report "$work/report.json" >"$work/out" 2>"$work/err" \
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
out=$("$game" --framework-report --data-dir "$work/corrupt" --seconds 2 2>/dev/null) || status=$?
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

# The game run: a seeded bot plays; progress on stderr, the summary on stdout.
reproducible() { grep -vE '^  (wall time|speed) ' "$1"; }
"$game" --data-dir "$work/data-game1" --minutes 3 --seed 5 --report "$work/game.json" >"$work/game1" 2>"$work/game1.err" \
  || fail "game run exited $?: $(<"$work/game1.err")"
"$game" --data-dir "$work/data-game2" --minutes 3 --seed 5 --quiet >"$work/game2" 2>"$work/game2.err" \
  || fail "second game run exited $?"
"$game" --data-dir "$work/data-game3" --minutes 3 --seed 6 --quiet >"$work/game3" 2>/dev/null || fail "seed 6 exited $?"
out=$(<"$work/game1")
for line in "seed               5" "game time          3:00 (180.00 s)" "levels reached" "record" "kills" \
  "money earned" "money spent" "gems" "continues" "wall time" "speed"; do
  expect "$out" "$line"
done
grep -qE '^  kills +[1-9][0-9]*$' "$work/game1" || fail "the bot killed nothing: $out"
grep -qE '^  speed +[0-9]+x real time$' "$work/game1" || fail "no speed line"
expect "$(<"$work/game1.err")" "progress: level "
[ ! -s "$work/game2.err" ] || fail "--quiet game run still printed: $(<"$work/game2.err")"
diff <(reproducible "$work/game1") <(reproducible "$work/game2") >/dev/null \
  || fail "the same seed gave another summary: $(diff <(reproducible "$work/game1") <(reproducible "$work/game2"))"
if diff <(reproducible "$work/game1" | tail -n +2) <(reproducible "$work/game3" | tail -n +2) >/dev/null; then
  fail "seeds 5 and 6 played the same game"
fi
report=$(<"$work/game.json")
expect "$report" '"seed": 5'
expect "$report" '"gameSeconds": 180.0'
expect "$report" '"exitCode": 0'
expect "$report" '"stoppedBy": null'
# Each castle fall was answered by a continue or a restart (a first run lasts longer than three
# minutes, so there may be none).
falls=$(grep -oE '"castleFalls": [0-9]+' <<<"$report" | grep -oE '[0-9]+$')
continues=$(grep -oE '"continues": [0-9]+' <<<"$report" | grep -oE '[0-9]+$')
restarts=$(grep -oE '"restarts": [0-9]+' <<<"$report" | grep -oE '[0-9]+$')
[ $((continues + restarts)) -eq "$falls" ] || fail "castle falls $falls, continues $continues, restarts $restarts"

# Scene data naming a missing enemy kind, or a level without waves, stops the start: exit 3 and
# a message naming the file and the field.
for case in "missing kind" "no waves"; do
  assets=$work/assets-${case// /-}
  cp -rL "$(dirname "$(readlink -f "$game")")/../share/brindlekeep" "$assets"
  if [ "$case" = "missing kind" ]; then
    sed -i 's/"goblins_t0"/"no_such_group"/' "$assets/battle/quests.json"
    field="battle/quests.json: quests[0].WavePrefabs"
  else
    # The third level's wave list emptied.
    awk '/"WavePrefabs": \[/ && ++n == 3 { print "   \"WavePrefabs\": [],"; skip = 1; next }
         skip { if (/\]/) skip = 0; next } { print }' "$assets/battle/quests.json" >"$assets/quests.json"
    mv "$assets/quests.json" "$assets/battle/quests.json"
    field="battle/quests.json: quests[2].WavePrefabs"
  fi
  status=0
  err=$("$game" --assets "$assets" --data-dir "$work/broken" --minutes 1 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 3 ] || fail "$case: exited $status, not 3: $err"
  expect "$err" "$field"
  expect "$err" "the battle cannot start"
done

# Flags of the game run and their errors.
for bad in "--minutes nan" "--minutes -1" "--minutes 44641" "--minutes 2 --seconds 10" "--at 5" \
  "--screenshot $work/x.png" "--screenshot $work/x.png --at 200 --minutes 3" \
  "--screenshot $work/x.png --at 5 --show Common/Toast" "--framework-report --screenshot $work/x.png --at 1"; do
  status=0
  # shellcheck disable=SC2086
  "$game" --data-dir "$work/flags" $bad >/dev/null 2>"$work/flags.err" || status=$?
  [ "$status" -eq 2 ] || fail "\"$bad\" exited $status, not 2: $(<"$work/flags.err")"
done

# A picture of the field at a moment of the run.
"$game" --data-dir "$work/picture" --minutes 1 --quiet --screenshot "$work/field.png" --at 30 >/dev/null \
  || fail "the field picture run exited $?"
[ "$(head -c 8 "$work/field.png" | od -An -tx1 | tr -d ' ')" = "89504e470d0a1a0a" ] || fail "the field picture is no PNG"
echo "main job: ok"
