#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, in three
# builds of their own:
#   build/       the everyday build (scripts/build.sh) and its tests;
#   build-asan/  the whole project with AddressSanitizer and
#                UndefinedBehaviorSanitizer, window tests included;
#   build-fuzz/  the libFuzzer targets (clang), each for a short fixed campaign;
#   build-win/   zeb4decode-cli and the window-free core cross-built for 64-bit
#                Windows, their tests run under Wine (skipped, with the reason
#                in one line, where Wine cannot run).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
# CI sets ZEB_WARNINGS_AS_ERRORS=ON; every one of the three builds takes it.
warnings_as_errors=${ZEB_WARNINGS_AS_ERRORS:-OFF}
"$root/scripts/install-deps.sh"

echo "== Tests"
"$root/scripts/build.sh"
ctest --test-dir "${ZEB_BUILD_DIR:-$root/build}" --output-on-failure --parallel "$jobs"

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
asan_dir=${ZEB_ASAN_BUILD_DIR:-$root/build-asan}
cmake -S "$root" -B "$asan_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DZEB_SANITIZE=ON -DZEB_BUILD_BENCHMARKS=OFF \
  -DZEB_WARNINGS_AS_ERRORS="$warnings_as_errors" >/dev/null
cmake --build "$asan_dir" --parallel "$jobs"
# Leaks are checked at every process exit; the one suppression is the font
# library's cache, which it keeps until the process ends by design.
ASAN_OPTIONS=detect_stack_use_after_return=1:strict_string_checks=1 \
UBSAN_OPTIONS=print_stacktrace=1 \
LSAN_OPTIONS=suppressions=$root/cmake/lsan-suppressions.txt:print_suppressions=0 \
  ctest --test-dir "$asan_dir" --output-on-failure --parallel "$jobs"

echo "== Short fuzzing campaigns"
fuzz_dir=${ZEB_FUZZ_BUILD_DIR:-$root/build-fuzz}
cmake -S "$root" -B "$fuzz_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DZEB_BUILD_FUZZERS=ON \
  -DZEB_BUILD_TESTS=OFF -DZEB_BUILD_BENCHMARKS=OFF \
  -DZEB_WARNINGS_AS_ERRORS="$warnings_as_errors" >/dev/null
cmake --build "$fuzz_dir" --target zeb_fuzzers --parallel "$jobs"
ctest --test-dir "$fuzz_dir" --output-on-failure --parallel "$jobs"

echo "== Tests of the Windows build under Wine"
win_dir=${ZEB_WIN_BUILD_DIR:-$root/build-win}
mkdir -p "$win_dir"
# A Wine prefix of the project's own, so a user's ~/.wine is never touched;
# outside the source tree, whose files the layering check reads.
export WINEPREFIX=${ZEB_WINE_PREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/zeb4decode-wine} WINEDEBUG=-all
wine_log=$win_dir/wine-check.log
if ! command -v wine >/dev/null; then
  echo "Skipped: Wine is not installed, so the Windows programs cannot run here."
elif ! timeout 300 wine cmd.exe /c echo ok >"$wine_log" 2>&1 || ! grep -q '^ok' "$wine_log"; then
  echo "Skipped: Wine cannot run programs here ($(grep -v '^ok' "$wine_log" | tail -n 1))."
else
  cmake -S "$root" -B "$win_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DZEB_BUILD_WINDOW=OFF -DZEB_BUILD_BENCHMARKS=OFF \
    -DZEB_WARNINGS_AS_ERRORS="$warnings_as_errors" >/dev/null
  cmake --build "$win_dir" --parallel "$jobs"
  ctest --test-dir "$win_dir" --output-on-failure --parallel "$jobs" --timeout 600
fi
