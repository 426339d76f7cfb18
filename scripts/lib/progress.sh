# Shared by the set-up scripts: one progress line per step, the tool's own output in a log.

# The job count: CMAKE_BUILD_PARALLEL_LEVEL when set, else the number of processors.
bk_jobs() { echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}"; }

# bk_step <what> <log file> <command...>: runs the command with its output in the log file and
# prints "<what> ... done (Ns)". On failure prints the end of the log and its path, and returns
# the command's exit code. BK_VERBOSE=1 shows the output as it comes instead.
bk_step() {
  local what=$1 log=$2
  shift 2
  mkdir -p "$(dirname "$log")"
  if [ -n "${BK_VERBOSE:-}" ]; then
    echo "$what" >&2
    "$@" 2>&1 | tee "$log"
    return "${PIPESTATUS[0]}"
  fi
  printf '%s ... ' "$what" >&2
  local start=$SECONDS rc=0
  "$@" >"$log" 2>&1 || rc=$?
  if [ "$rc" -eq 0 ]; then
    printf 'done (%ds)\n' $((SECONDS - start)) >&2
    return 0
  fi
  printf 'failed (exit %d)\n' "$rc" >&2
  tail -n 40 "$log" | sed 's/^/  | /' >&2
  echo "  full output: $log" >&2
  return "$rc"
}
