#!/usr/bin/env bash
# Load on the log-in address with wrk, 30 s (BK_LOAD_SECONDS):
#   bench/load/login-wrk.sh sqlite     one back end on a SQLite file
#   bench/load/login-wrk.sh pg         two back-end processes on one PostgreSQL database,
#                                      one wrk per process at the same time
# Each wrk prints requests/s, latency percentiles and the error count (socket errors, and
# replies that are not HTTP 200 with code 200). Extra flags after the storage kind go to the
# back ends (e.g. --hash-ops 1 --hash-mem-kib 8192).
set -euo pipefail
source "$(dirname "$0")/common.sh"

kind=${1:-sqlite}
shift || true
seconds=${BK_LOAD_SECONDS:-30}
threads=${BK_WRK_THREADS:-4}
connections=${BK_WRK_CONNECTIONS:-32}

ports=()
if [[ $kind == pg ]]; then
  start_pg
  start_backend a "$PG" "$@"
  ports+=("$PORT")
  start_backend b "$PG" "$@"
  ports+=("$PORT")
else
  start_backend a "$WORK/load.sqlite" "$@"
  ports+=("$PORT")
fi

export BK_LOGIN_EMAIL="load-user@example.com" BK_LOGIN_PASSWORD="load-pass-1"
post "${ports[0]}" /hpay/sys/register \
  "{\"requestData\":{\"email\":\"$BK_LOGIN_EMAIL\",\"password\":\"$BK_LOGIN_PASSWORD\"}}" >/dev/null

echo "log-in load: storage=$kind processes=${#ports[@]} seconds=$seconds wrk -t$threads -c$connections each"
wrks=()
for port in "${ports[@]}"; do
  wrk -t"$threads" -c"$connections" -d"${seconds}s" --latency -s "$(dirname "$0")/login.lua" \
    "http://127.0.0.1:$port/hpay/sys/login" >"$WORK/wrk.$port" &
  wrks+=($!)
done
wait "${wrks[@]}"
echo "access log lines: $(cat "$WORK"/*.access | wc -l)"
for port in "${ports[@]}"; do
  echo "--- back end on port $port"
  grep -E "Latency|Req/Sec|requests in|Non-2xx|Socket errors|result:" "$WORK/wrk.$port"
done
