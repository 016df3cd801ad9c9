#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the program with the
# given arguments (a payload or an attachment file, or nothing). The build
# speaks only when it fails, so what the program says stands on its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ZEB_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
mkdir -p "$build_dir"
build_log="$build_dir/run-build.log"
if [ ! -x "$build_dir/app/Zeb4Decode" ]; then
  echo "Building Zeb4Decode into $build_dir (log: $build_log)..." >&2
fi
if ! "$root/scripts/build.sh" >"$build_log" 2>&1; then
  tail -n 40 "$build_log" >&2
  echo "The build failed; the whole log is in $build_log." >&2
  exit 1
fi
exec "$build_dir/app/Zeb4Decode" "$@"
