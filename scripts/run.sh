#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the program with the
# given arguments (a payload or an attachment file, or nothing).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ZEB_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
if [ -x "$build_dir/app/Zeb4Decode" ]; then
  exec "$build_dir/app/Zeb4Decode" "$@"
fi
echo "The window is not built yet. What there is to run:"
if [ -x "$build_dir/cli/zeb4decode-cli" ]; then
  echo "  $build_dir/cli/zeb4decode-cli --help"
fi
echo "  $root/scripts/test.sh    (every test)"
