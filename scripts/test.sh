#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, in builds
# of their own:
#   build/       the everyday build (scripts/build.sh) and its tests;
#   build-asan/  the whole project with AddressSanitizer and
#                UndefinedBehaviorSanitizer, window tests included;
#   build-fuzz/  the libFuzzer targets (clang), each for a short fixed campaign;
#   build-win/   zeb4decode-cli and the window-free core cross-built for 64-bit
#                Windows, their tests run under Wine.
# Each stage says its minutes at its end, and the run all of them at the end.
# A stage that cannot run here is skipped with its cause in one line; under
# CI=true such a skip fails the run, since this script installs and makes all
# that every stage needs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
# CI sets ZEB_WARNINGS_AS_ERRORS=ON; every build takes it.
warnings_as_errors=${ZEB_WARNINGS_AS_ERRORS:-OFF}

stage_times=()
run_started=$SECONDS
stage_started=$SECONDS

minutes() {
  awk -v seconds="$1" 'BEGIN { printf "%.1f", seconds / 60 }'
}

# stage_done <name>: says the minutes since the stage began, and begins the next.
stage_done() {
  local line
  line="$1: $(minutes $((SECONDS - stage_started))) min"
  echo "-- $line"
  stage_times+=("$line")
  stage_started=$SECONDS
}

summary() {
  echo "== Minutes per stage"
  printf '  %s\n' "${stage_times[@]}"
  echo "  in all: $(minutes $((SECONDS - run_started))) min"
}

# skip <cause>: one line; under CI the run fails there.
skip() {
  echo "Skipped: $1"
  if [ "${CI:-}" = true ]; then
    summary
    echo "Under CI=true no stage may be skipped: scripts/install-deps.sh and this script provide what each needs." >&2
    exit 1
  fi
}

"$root/scripts/install-deps.sh"
stage_done "Installing the packages"

echo "== Tests"
"$root/scripts/build.sh"
stage_done "Everyday build"
ctest --test-dir "${ZEB_BUILD_DIR:-$root/build}" --output-on-failure --parallel "$jobs"
stage_done "Everyday build's tests"

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
asan_dir=${ZEB_ASAN_BUILD_DIR:-$root/build-asan}
cmake -S "$root" -B "$asan_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DZEB_SANITIZE=ON -DZEB_BUILD_BENCHMARKS=OFF \
  -DZEB_WARNINGS_AS_ERRORS="$warnings_as_errors" >/dev/null
cmake --build "$asan_dir" --parallel "$jobs"
stage_done "Sanitized build"
# Leaks are checked at every process exit; the one suppression is the font
# library's cache, which it keeps until the process ends by design.
ASAN_OPTIONS=detect_stack_use_after_return=1:strict_string_checks=1 \
UBSAN_OPTIONS=print_stacktrace=1 \
LSAN_OPTIONS=suppressions=$root/cmake/lsan-suppressions.txt:print_suppressions=0 \
  ctest --test-dir "$asan_dir" --output-on-failure --parallel "$jobs"
stage_done "Sanitized build's tests"

echo "== Short fuzzing campaigns"
fuzz_dir=${ZEB_FUZZ_BUILD_DIR:-$root/build-fuzz}
cmake -S "$root" -B "$fuzz_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DZEB_BUILD_FUZZERS=ON \
  -DZEB_BUILD_TESTS=OFF -DZEB_BUILD_BENCHMARKS=OFF \
  -DZEB_WARNINGS_AS_ERRORS="$warnings_as_errors" >/dev/null
cmake --build "$fuzz_dir" --target zeb_fuzzers --parallel "$jobs"
stage_done "Fuzzing build"
ctest --test-dir "$fuzz_dir" --output-on-failure --parallel "$jobs"
stage_done "Fuzzing campaigns"

echo "== Tests of the Windows build under Wine"
win_dir=${ZEB_WIN_BUILD_DIR:-$root/build-win}
mkdir -p "$win_dir"
. "$root/scripts/wine-prefix.sh"
if ! cause=$(wine_prefix_ready "$win_dir/wine-check.log"); then
  skip "$cause"
else
  stage_done "Wine prefix"
  cmake -S "$root" -B "$win_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DZEB_BUILD_WINDOW=OFF -DZEB_BUILD_BENCHMARKS=OFF \
    -DZEB_WARNINGS_AS_ERRORS="$warnings_as_errors" >/dev/null
  cmake --build "$win_dir" --parallel "$jobs"
  stage_done "Windows build"
  ctest --test-dir "$win_dir" --output-on-failure --parallel "$jobs" --timeout 600
  stage_done "Windows build's tests"
fi
summary
