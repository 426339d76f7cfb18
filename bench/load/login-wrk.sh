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

start_backends "$kind" "$@"
ports=("${PORTS[@]}")

export BK_LOGIN_EMAIL="load-user@example.com" BK_LOGIN_PASSWORD="load-pass-1"
post "${ports[0]}" /hpay/sys/register \
  "{\"requestData\":{\"email\":\"$BK_LOGIN_EMAIL\",\"password\":\"$BK_LOGIN_PASSWORD\"}}" >/dev/null

echo "log-in load: storage=$kind processes=${#ports[@]} seconds=$seconds wrk -t$threads -c$connections each"
run_wrk login.lua /hpay/sys/login "$seconds" "$threads" "$connections"
echo "access log lines: $(cat "$WORK"/*.access | wc -l)"
