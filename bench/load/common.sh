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

# start_backends KIND [extra flags...] -> PORTS: one back end on a SQLite file ("sqlite"), or two
# back-end processes on one fresh PostgreSQL database ("pg")
start_backends() {
  local kind=$1
  shift
  PORTS=()
  if [[ $kind == pg ]]; then
    start_pg
    start_backend a "$PG" "$@"
    PORTS+=("$PORT")
    start_backend b "$PG" "$@"
    PORTS+=("$PORT")
  else
    start_backend a "$WORK/load.sqlite" "$@"
    PORTS+=("$PORT")
  fi
}

# run_wrk SCRIPT PATH SECONDS THREADS CONNECTIONS: one wrk per back end at the same time; prints
# each one's result line
run_wrk() {
  local script=$1 path=$2 seconds=$3 threads=$4 connections=$5 port
  local wrks=()
  export BK_LOAD_DIR="$ROOT/bench/load"
  for port in "${PORTS[@]}"; do
    wrk -t"$threads" -c"$connections" -d"${seconds}s" --latency -s "$BK_LOAD_DIR/$script" \
      "http://127.0.0.1:$port$path" >"$WORK/wrk.$port" &
    wrks+=($!)
  done
  wait "${wrks[@]}"
  for port in "${PORTS[@]}"; do
    echo "--- back end on port $port"
    grep -E "Latency|Req/Sec|requests in|Non-2xx|Socket errors|result:" "$WORK/wrk.$port"
  done
}
