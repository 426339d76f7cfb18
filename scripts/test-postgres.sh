#!/usr/bin/env bash
# Runs the back end's storage tests once more against PostgreSQL: installs the server from the
# Debian archive when it is missing, starts a throw-away cluster as an unprivileged user on a
# free port, runs the back end's storage tests and the account client's tests on it, and stops
# the cluster again.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/progress.sh

if [ ! -x /usr/lib/postgresql/15/bin/initdb ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  bk_step "postgres: installing postgresql-15 from the Debian archive" build/logs/postgres-apt.log \
    env DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends postgresql-15
fi

cluster=$(mktemp -d -t bk-pg-XXXXXX)
chmod 755 "$cluster"
cleanup() {
  bash scripts/pg-cluster.sh stop "$cluster" >/dev/null 2>&1 || true
  rm -rf "$cluster"
}
trap cleanup EXIT
conninfo=$(bash scripts/pg-cluster.sh start "$cluster")
echo "postgres: throw-away cluster up ($conninfo)" >&2

log=build/logs/ctest-postgres.log
if BK_TEST_PG="$conninfo" bk_step "postgres: running the storage tests against PostgreSQL" "$log" \
    ctest --test-dir build --output-on-failure -L "^backend$" -LE one-process --parallel "$(bk_jobs)" --timeout 300; then
  grep -E "tests passed" "$log" | sed 's/^/postgres: /' >&2
  if grep -q "Skipped" "$log" && grep -E "Postgres.*Skipped" "$log" >/dev/null; then
    echo "postgres: some PostgreSQL tests were skipped although a cluster was given" >&2
    exit 1
  fi
else
  exit 1
fi

# The account client's tests against a server that stores in PostgreSQL (a schema per test).
log=build/logs/ctest-postgres-account.log
if BK_TEST_PG="$conninfo" BK_TEST_STORAGE=postgres bk_step "postgres: running the account client's tests on it" \
    "$log" ctest --test-dir build --output-on-failure -L "^account$" -LE one-process --parallel "$(bk_jobs)" --timeout 300; then
  grep -E "tests passed" "$log" | sed 's/^/postgres: /' >&2
else
  exit 1
fi
