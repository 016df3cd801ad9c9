#!/usr/bin/env bash
# Configures and builds the project into build/ (or $ZEB_BUILD_DIR): the
# targets named as arguments, or else everything.
# ZEB_BUILD_TYPE picks the build type; ZEB_WARNINGS_AS_ERRORS=ON (set by CI)
# turns compiler warnings into errors, which a user's build never does.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ZEB_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build_dir" -G Ninja \
  -DCMAKE_BUILD_TYPE="${ZEB_BUILD_TYPE:-RelWithDebInfo}" \
  -DZEB_WARNINGS_AS_ERRORS="${ZEB_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
targets=()
if [ $# -gt 0 ]; then
  targets=(--target "$@")
fi
cmake --build "$build_dir" --parallel "$(nproc)" "${targets[@]}"
