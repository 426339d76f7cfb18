#!/usr/bin/env bash
# Load on the claim address with wrk, 30 s (BK_LOAD_SECONDS): one account, ten paid orders per
# claim (BK_CLAIM_ORDERS), its token in X-Token.
#   bench/load/claim-wrk.sh sqlite     one back end on a SQLite file
#   bench/load/claim-wrk.sh pg         two back-end processes on one PostgreSQL database
# Each wrk prints claims/s, latency percentiles and the error count.
set -euo pipefail
source "$(dirname "$0")/common.sh"

kind=${1:-sqlite}
shift || true
seconds=${BK_LOAD_SECONDS:-30}
threads=${BK_WRK_THREADS:-4}
connections=${BK_WRK_CONNECTIONS:-32}
orders=${BK_CLAIM_ORDERS:-10}

start_backends "$kind" "$@"
ports=("${PORTS[@]}")

email="claim-load@example.com"
post "${ports[0]}" /hpay/sys/register "{\"requestData\":{\"email\":\"$email\",\"password\":\"claim-pass-1\"}}" >/dev/null
login=$(post "${ports[0]}" /hpay/sys/login "{\"requestData\":{\"email\":\"$email\",\"password\":\"claim-pass-1\"}}")
user=$(sed -n 's/.*"id":"\{0,1\}\([0-9]*\).*/\1/p' <<<"$login")
token=$(sed -n 's/.*"token":"\([^"]*\)".*/\1/p' <<<"$login")
ids=()
for _ in $(seq 1 "$orders"); do
  link=$(post "${ports[0]}" /hpay/link "{\"requestData\":{\"amount\":\"0.99\",\"channel\":\"card\",\"currency\":\"USD\",\"item_type\":1,\"item_count\":10,\"account_info\":{\"user_id\":\"$user\"}}}" "$token")
  id=$(sed -n 's/.*"ks":"\([^"]*\)".*/\1/p' <<<"$link")
  curl -s -X POST "http://127.0.0.1:${ports[0]}/admin/orders/pay?id=$id" >/dev/null
  ids+=("$id")
done
export BK_CLAIM_IDS=$(IFS=,; echo "${ids[*]}") BK_CLAIM_USER=$user BK_CLAIM_TOKEN=$token

echo "claim load: storage=$kind processes=${#ports[@]} seconds=$seconds orders per claim=$orders wrk -t$threads -c$connections each"
run_wrk claim.lua /hpay/reward/claim "$seconds" "$threads" "$connections"
