#!/usr/bin/env bash
# Checks the include floors:
#   src/platform/  includes no header of the system above it (only "platform/..." in quotes);
#   src/core/base/ includes only "platform/...", "core/base/..." and the standard library.
# Prints each offending line as file:line: include, and exits 1 when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."

# Headers of the C++ runtime itself that standard-library code relies on.
runtime_headers='cxxabi\.h'

failures=0
report() {  # report <rule> <grep -n output>
  [ -n "$2" ] || return 0
  echo "check-includes: $1" >&2
  sed 's/^/  /' <<<"$2" >&2
  failures=$((failures + $(wc -l <<<"$2")))
}

includes() {  # includes <folder>: every #include line, as file:line:text
  grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include' "$1" || true
}

# The system's own folders, which src/platform/ must not reach in quotes or in <...>.
system_folders='core|sdk|ads|payments|ui|app|battle|meta|account|audio|language'
platform_lines=$(includes src/platform)
platform=$( (grep -E '#[[:space:]]*include[[:space:]]*"' <<<"$platform_lines" | grep -vE '#[[:space:]]*include[[:space:]]*"platform/'
  grep -E "#[[:space:]]*include[[:space:]]*<(${system_folders})/" <<<"$platform_lines") || true)
report "src/platform/ may include only \"platform/...\" headers and libraries in <...>:" "$platform"

base=$(includes src/core/base |
  grep -vE "#[[:space:]]*include[[:space:]]*(\"(platform|core/base)/|<[a-z_0-9]+>|<(${runtime_headers})>)" || true)
report "src/core/base/ may include only \"platform/...\", \"core/base/...\" and the standard library:" "$base"

if [ "$failures" -gt 0 ]; then
  echo "check-includes: $failures include(s) break the floors" >&2
  exit 1
fi
echo "check-includes: src/platform/ and src/core/base/ keep to their floors"
