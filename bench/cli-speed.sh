#!/usr/bin/env bash
# Whole-process speed of the console front end against the floor of its two jobs:
#   sepic-cli --dir D   against replace2k, a minimal C++ program that writes 2 KB to a
#                       temporary file, flushes it to the disk, renames it over the
#                       target and flushes the directory (the durable replace the
#                       report gets);
#   sepic-cli --stdout  against print2k, a minimal C++ program printing 2 KB.
# All are built in the bench preset's tree (build-bench). Each pair is timed by
# pairtime, which takes the two in turn; prints the medians and both ratios. The
# targets are 1.1 or below for both.
#   usage: bench/cli-speed.sh [RUNS]   (default 1000 runs of each program)
#   BENCH_DIR=<dir>  where the files are written (default: a new directory in TMPDIR)
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"

runs="${1:-1000}"
build="$ROOT/build-bench"

if [ ! -f "$build/CMakeCache.txt" ]; then ensure_packages "${BUILD_PACKAGES[@]}"; fi
build_preset bench sepic-cli replace2k print2k pairtime >/dev/null
cli="$build/cli/sepic-cli"
bench="$build/bench"

if [ -n "${BENCH_DIR:-}" ]; then
  work="$BENCH_DIR"
  mkdir -p "$work"
else
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
fi
# Fail loudly here rather than inside the timing.
"$cli" --dir "$work" >/dev/null
"$bench/replace2k" "$work/replace2k.txt"

compiler="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")"
echo "build: $build ($compiler), files in $work, median of $runs runs each, pairs in turn"

# compare NAME_A NAME_B COMMAND_A... -- COMMAND_B...: one pair, timed and reported.
compare() {
  local name_a="$1" name_b="$2"
  shift 2
  local medians a b
  medians="$("$bench/pairtime" "$runs" "$@")"
  read -r a b <<<"$medians"
  awk -v na="$name_a" -v nb="$name_b" -v a="$a" -v b="$b" 'BEGIN {
    printf "  %-19s %7.3f ms\n  %-19s %7.3f ms\n  ratio %.2f (target: 1.1 or below)\n", na, a / 1000, nb, b / 1000, a / b
  }'
}

echo "report file:"
compare "sepic-cli --dir D" "replace2k" "$cli" --dir "$work" -- "$bench/replace2k" "$work/replace2k.txt"
echo "report on stdout:"
compare "sepic-cli --stdout" "print2k" "$cli" --stdout -- "$bench/print2k"
