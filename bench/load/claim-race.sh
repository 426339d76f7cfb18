#!/usr/bin/env bash
# 50 concurrent clients claim the same 1,000 paid orders through two back-end processes, then
# the database is asked how many claims each order has:
#   bench/load/claim-race.sh sqlite    two processes on one SQLite file (WAL)
#   bench/load/claim-race.sh pg        two processes on one PostgreSQL database
set -euo pipefail
source "$(dirname "$0")/common.sh"

kind=${1:-sqlite}
shift || true
if [[ $kind == pg ]]; then
  start_pg
  data=$PG
else
  data=$WORK/race.sqlite
fi
start_backend a "$data" "$@"
a=$PORT
start_backend b "$data" "$@"
b=$PORT

status=0
python3 "$(dirname "$0")/claim_race.py" "$a,$b" | tee "$WORK/race.out" || status=$?
account=$(sed -n 's/^account=//p' "$WORK/race.out")

query="SELECT 'db: orders=' || COUNT(*) || ' claimed=' || SUM(CASE WHEN status = 'claimed' THEN 1 ELSE 0 END) ||
  ' claim_rows=' || (SELECT COUNT(*) FROM claims WHERE account_id = $account) ||
  ' distinct_claimed_orders=' || (SELECT COUNT(DISTINCT order_id) FROM claims WHERE account_id = $account)
  FROM orders WHERE account_id = $account;"
if [[ $kind == pg ]]; then
  if [[ $(id -u) -eq 0 ]]; then runuser -u postgres -- psql "$PG" -qAt -c "$query"; else psql "$PG" -qAt -c "$query"; fi
else
  sqlite3 "$data" "$query"
fi
exit $status
