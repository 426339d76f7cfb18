#!/usr/bin/env bash
# The main job on saved data it must not use: it refuses with exit code 4 and leaves the store
# byte for byte as it was; two runs at once on one new folder both succeed.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'chmod -R u+rwX "$work" 2>/dev/null; rm -rf "$work"' EXIT
refused=4
chmod 0755 "$work"  # another user must reach the folders inside
# The program and its assets are copied in, so another user can reach them even when the
# build sits in a folder only its owner may enter.
mkdir -p "$work/bin" "$work/share"
cp "$game" "$work/bin/brindlekeep"
cp -rL "$(dirname "$(readlink -f "$game")")/../share/brindlekeep" "$work/share/brindlekeep"
game=$work/bin/brindlekeep

fail() { echo "$1"; exit 1; }

# run <expected exit code> <label> <command...>: the command's output is kept in $work/out.
run() {
  local expected=$1 label=$2 code=0
  shift 2
  "$@" >"$work/out" 2>&1 || code=$?
  [ "$code" = "$expected" ] || { cat "$work/out"; fail "$label: exit code $code, expected $expected"; }
}

# A data folder holding a store written by one ordinary run.
new_store() {
  local dir=$work/$1
  run 0 "first run in $1" "$game" --data-dir "$dir" --seconds 2
  cp "$dir/prefs.sqlite3" "$work/$1.before"
  echo "$dir"
}

same_store() {
  cmp -s "$1/prefs.sqlite3" "$work/$2.before" || fail "$2: the store changed"
  if ls "$1" | grep -q corrupt; then fail "$2: the store was moved aside"; fi
}

as_other_user() {
  if [ "$(id -u)" = 0 ]; then setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; else "$@"; fi
}
# Root sees every file; the permission cases then run as another user, where that is allowed.
permissions=yes
if [ "$(id -u)" = 0 ] && ! as_other_user true 2>/dev/null; then
  permissions=no
  echo "skipped: the permission cases (this root may not run as another user)"
fi

# Full disk: no file may grow past 8 KiB.
dir=$(new_store full)
run $refused "full disk" bash -c 'ulimit -f 8; trap "" XFSZ; exec "$@"' - "$game" --data-dir "$dir" --seconds 2
grep -qF "$dir/prefs.sqlite3" "$work/out" || fail "full disk: the message does not name the store"
same_store "$dir" full

if [ $permissions = yes ]; then
  # A store this user may read but not write.
  dir=$(new_store readonly)
  if [ "$(id -u)" = 0 ]; then chown 65534:65534 "$dir"; chmod 0644 "$dir/prefs.sqlite3"; else chmod 0444 "$dir/prefs.sqlite3"; fi
  run $refused "read-only store" as_other_user "$game" --data-dir "$dir" --seconds 2
  grep -qF "may not write" "$work/out" || fail "read-only store: no reason given"
  same_store "$dir" readonly

  # A store this user may not read.
  dir=$(new_store unreadable)
  if [ "$(id -u)" = 0 ]; then chown 65534:65534 "$dir"; chmod 0600 "$dir/prefs.sqlite3"; else chmod 0000 "$dir/prefs.sqlite3"; fi
  run $refused "unreadable store" as_other_user "$game" --data-dir "$dir" --seconds 2
  chmod 0600 "$dir/prefs.sqlite3"
  same_store "$dir" unreadable
fi

# A data folder of another user.
if [ "$(id -u)" = 0 ]; then other=$work/theirs; mkdir "$other"; chown 65534:65534 "$other"; else other=/; fi
run $refused "folder of another user" "$game" --data-dir "$other" --seconds 2
grep -qF "belongs to another user" "$work/out" || fail "folder of another user: no reason given"
[ ! -e "$other/prefs.sqlite3" ] || fail "folder of another user: a store was created there"

# No home and no data folder named: no shared fallback.
run $refused "no home" env -u HOME -u XDG_DATA_HOME "$game" --seconds 2
grep -qF "HOME" "$work/out" || fail "no home: no reason given"

# Two first runs at once on one new folder.
both=$work/both
"$game" --data-dir "$both" --seconds 20 >"$work/a" 2>&1 & a=$!
"$game" --data-dir "$both" --seconds 20 >"$work/b" 2>&1 & b=$!
wait $a || { cat "$work/a"; fail "two at once: the first run failed"; }
wait $b || { cat "$work/b"; fail "two at once: the second run failed"; }
if ls "$both" | grep -q corrupt; then fail "two at once: the store was moved aside"; fi
echo "store refusal: ok"
