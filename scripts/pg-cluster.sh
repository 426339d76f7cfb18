#!/usr/bin/env bash
# A throw-away PostgreSQL cluster for tests and load runs.
#   scripts/pg-cluster.sh start DIR   -> makes DIR, starts a cluster there, prints its conninfo
#   scripts/pg-cluster.sh stop DIR    -> stops it (DIR stays; remove it yourself)
# The server runs as an unprivileged user (postgres when started by root, else you), with
# trust authentication, on a free loopback port, its socket inside DIR.
set -euo pipefail

PG_BIN=${PG_BIN:-/usr/lib/postgresql/15/bin}
action=${1:-}
dir=${2:-}
if [[ -z "$action" || -z "$dir" ]]; then
  echo "usage: $0 start|stop DIR" >&2
  exit 2
fi
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)

as_owner() {
  if [[ $(id -u) -eq 0 ]]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

port_is_free() {
  ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

case "$action" in
  start)
    if [[ $(id -u) -eq 0 ]]; then
      chown postgres: "$dir"
      runuser -u postgres -- test -w "$dir" || {
        echo "pg-cluster: user postgres cannot reach $dir (a parent folder is closed to it)" >&2
        exit 1
      }
    fi
    if [[ ! -f "$dir/data/PG_VERSION" ]]; then
      as_owner "$PG_BIN/initdb" -D "$dir/data" -A trust -U postgres --no-sync >"$dir/initdb.log" 2>&1 || {
        cat "$dir/initdb.log" >&2
        exit 1
      }
    fi
    for _ in $(seq 1 20); do
      port=$((20000 + RANDOM % 40000))
      port_is_free "$port" || continue
      if as_owner "$PG_BIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
        -o "-p $port -k $dir -c listen_addresses=127.0.0.1 -c max_connections=200" start >/dev/null; then
        echo "$port" >"$dir/port"
        as_owner "$PG_BIN/psql" -h "$dir" -p "$port" -U postgres -d postgres -qAt \
          -c "SELECT 1 FROM pg_database WHERE datname = 'bk'" | grep -q 1 ||
          as_owner "$PG_BIN/createdb" -h "$dir" -p "$port" -U postgres bk
        echo "host=$dir port=$port user=postgres dbname=bk"
        exit 0
      fi
    done
    echo "pg-cluster: could not start a cluster in $dir (see $dir/server.log)" >&2
    exit 1
    ;;
  stop)
    if [[ -f "$dir/data/postmaster.pid" ]]; then
      as_owner "$PG_BIN/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null
    fi
    ;;
  *)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
