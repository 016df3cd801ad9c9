#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it with the given
# arguments (a payload or an attachment file, or nothing). Without a display
# it says so at once, before installing or building anything. The build
# speaks only when it fails, so what the program says stands on its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ZEB_BUILD_DIR:-$root/build}

# The same test as the program's own: a platform named, or a display to open.
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  arguments=""
  if [ $# -gt 0 ]; then arguments=$(printf ' %q' "$@"); fi
  cat >&2 <<MESSAGE
$0: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set).
To run the program on a virtual display:
  apt-get install xvfb                 # once, as root
  xvfb-run -a $0$arguments
To decode without a window: scripts/build.sh zeb4decode-cli, then build/cli/zeb4decode-cli PAYLOAD
MESSAGE
  exit 1
fi

"$root/scripts/install-deps.sh"
mkdir -p "$build_dir"
build_log="$build_dir/run-build.log"
if [ ! -x "$build_dir/app/Zeb4Decode" ]; then
  echo "Building Zeb4Decode into $build_dir (log: $build_log)..." >&2
fi
if ! "$root/scripts/build.sh" Zeb4Decode >"$build_log" 2>&1; then
  tail -n 40 "$build_log" >&2
  echo "The build failed; the whole log is in $build_log." >&2
  exit 1
fi
exec "$build_dir/app/Zeb4Decode" "$@"
