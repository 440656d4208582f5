#!/usr/bin/env bash
# Whole-process speed and memory of a sweep: `sepic-cli sweep --csv` over 1,000 source
# voltages x 1,000 loads (a million points, CSV to /dev/null) against ComputeGrid, the
# same million bare ComputeDesign calls. Timed in turn by pairtime; prints the medians,
# points per second and the ratio (target: 1.5 or below), and the ratio to the calls
# the sweep makes itself (ComputeGrid one-source); then, since a machine shared
# with other work stretches wall time unevenly, the processor time (user + system) of
# one run of each, and the peak memory of a sweep of ten thousand points and of a
# million (it must not grow with the points).
#   usage: bench/sweep-speed.sh [RUNS]   (default 3 runs of each program)
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"

runs="${1:-3}"
build="$ROOT/build-bench"

if [ ! -f "$build/CMakeCache.txt" ]; then ensure_packages "${BUILD_PACKAGES[@]}"; fi
build_preset bench sepic-cli ComputeGrid pairtime >/dev/null
cli="$build/cli/sepic-cli"
bench="$build/bench"
points=1000000
sweep=("$cli" sweep --csv --vin 9:36:1000 --load 0.1:1:1000)

compiler="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")"
echo "build: $build ($compiler), median of $runs runs each, pairs in turn"
read -r a b <<<"$("$bench/pairtime" "$runs" "${sweep[@]}" -- "$bench/ComputeGrid" 1000 1000)"
awk -v a="$a" -v b="$b" -v n="$points" 'BEGIN {
  printf "  sepic-cli sweep --csv  %8.0f ms  %9.0f points/s\n", a / 1000, n / (a / 1e6)
  printf "  bare ComputeDesign     %8.0f ms  %9.0f points/s\n", b / 1000, n / (b / 1e6)
  printf "  ratio %.2f (target: 1.5 or below)\n", a / b
}'
read -r a b <<<"$("$bench/pairtime" "$runs" "${sweep[@]}" -- "$bench/ComputeGrid" 1000 1000 one-source)"
awk -v a="$a" -v b="$b" 'BEGIN {
  printf "  its own computation    %8.0f ms; the sweep is %.2f times it\n", b / 1000, a / b
}'

if [ -x /usr/bin/time ]; then
  cpu_a="$(/usr/bin/time -f '%U %S' "${sweep[@]}" 2>&1 >/dev/null)"
  cpu_b="$(/usr/bin/time -f '%U %S' "$bench/ComputeGrid" 1000 1000 2>&1 >/dev/null)"
  awk -v a="$cpu_a" -v b="$cpu_b" 'BEGIN {
    split(a, x, " "); split(b, y, " "); ta = x[1] + x[2]; tb = y[1] + y[2]
    printf "  processor time: sweep %.2f s, bare %.2f s, ratio %.2f\n", ta, tb, ta / tb
  }'
  small="$(/usr/bin/time -f %M "$cli" sweep --csv --vin 9:36:100 --load 0.1:1:100 2>&1 >/dev/null)"
  large="$(/usr/bin/time -f %M "${sweep[@]}" 2>&1 >/dev/null)"
  echo "  peak memory: ${small} KiB for 10,000 points, ${large} KiB for 1,000,000"
fi
