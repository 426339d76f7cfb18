# Shared pieces of the load scripts (sourced, not run).
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BACKEND=${BK_BACKEND:-$ROOT/build/src/backend/brindlekeep-backend}
WORK=$(mktemp -d /tmp/bk-load.XXXXXX)
chmod 755 "$WORK"  # the PostgreSQL cluster inside runs as another user
PIDS=()

cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  if [[ -n "${PG_DIR:-}" ]]; then "$ROOT/scripts/pg-cluster.sh" stop "$PG_DIR" || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT

# start_backend NAME DATA [extra flags...] -> sets PORT; the access log goes to $WORK/NAME.access
start_backend() {
  local name=$1 data=$2
  shift 2
  "$BACKEND" --assets "$ROOT/assets" -d "$data" -p 0 "$@" >"$WORK/$name.access" 2>"$WORK/$name.log" &
  PIDS+=($!)
  for _ in $(seq 1 100); do
    PORT=$(sed -n 's/.*listening on http:\/\/127\.0\.0\.1:\([0-9]*\).*/\1/p' "$WORK/$name.log")
    [[ -n "$PORT" ]] && return 0
    sleep 0.1
  done
  echo "back end $name did not start:" >&2
  cat "$WORK/$name.log" >&2
  exit 1
}

# start_pg -> sets PG (conninfo) on a fresh throw-away cluster
start_pg() {
  PG_DIR=$WORK/pg
  PG=$("$ROOT/scripts/pg-cluster.sh" start "$PG_DIR")
}

# post PORT PATH JSON [TOKEN] -> prints the reply
post() {
  curl -s "http://127.0.0.1:$1$2" -H 'Content-Type: application/json' ${4:+-H "X-Token: $4"} -d "$3"
}
