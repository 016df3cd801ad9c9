#!/usr/bin/env bash
# One long fuzzing campaign, at the lowest priority:
#   fuzz/campaign.sh TARGET [RUNS]      (RUNS defaults to 100000000)
# Needs the clang build in build-fuzz/ that scripts/test.sh configures. What
# the campaign learns is kept in build-fuzz/fuzz/long/TARGET/ and grows from
# one run to the next; an input that breaks a property is written to
# build-fuzz/fuzz/long/TARGET-findings/ and ends the run with a non-zero status.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ZEB_FUZZ_BUILD_DIR:-$root/build-fuzz}
target=${1:?usage: fuzz/campaign.sh TARGET [RUNS]}
runs=${2:-100000000}

cmake --build "$build_dir" --target zeb_fuzzers >/dev/null
work=$build_dir/fuzz/long
mkdir -p "$work/$target" "$work/$target-findings"
options=(-runs="$runs" -timeout=10 -print_final_stats=1 -artifact_prefix="$work/$target-findings/")
if [ -f "$root/fuzz/dict/$target.dict" ]; then
  options+=(-dict="$root/fuzz/dict/$target.dict")
fi
# A small quarantine keeps memory flat over hundreds of millions of inputs:
# freed blocks are still poisoned for a while, but pages are reused instead
# of faulted in fresh for every input.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}
exec nice -n 19 "$build_dir/fuzz/$target" "${options[@]}" "$work/$target" "$root/fuzz/corpus/$target"
