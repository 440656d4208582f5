#!/usr/bin/env bash
# Speed of the losses in a sweep, whole-process: `sepic-cli sweep --csv` over 1,000
# source voltages x 1,000 loads with every loss kind given (switching, gate, Coss,
# diode with Cj and Qrr, both cores, every ESR) against ComputeGrid, the same million
# bare ComputeDesign calls (target: 1.5 or below), and against the calls the sweep
# makes itself (ComputeDesignAtOneSource: what the rest of the sweep costs, printing
# first); then a million points all below the critical load (discontinuous
# conduction, solved point by point) against a million all above it (target: 2 or
# below). Timed in turn by pairtime; prints the medians.
#   usage: bench/losses-speed.sh [RUNS]   (default 3 runs of each program)
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"

runs="${1:-3}"
build="$ROOT/build-bench"

if [ ! -f "$build/CMakeCache.txt" ]; then ensure_packages "${BUILD_PACKAGES[@]}"; fi
build_preset bench sepic-cli ComputeGrid pairtime >/dev/null
cli="$build/cli/sepic-cli"
bench="$build/bench"
parts=(--Qg 28e-9 --Qgd 12e-9 --Qgs 6e-9 --Vplateau 4.5 --Coss 400e-12 --Vdrive 10 --Rdrive 2 --Rg 1.5
       --Rds-factor 1.4 --Vf0 0.35 --rd 0.01 --Cj 300e-12 --Qrr 20e-9 --ESR-in 0.005 --ESR 0.002
       --core-L1 3.2,1.46,2.75,10,5.2e-5,3.5e-6 --core-L2 3.2,1.46,2.75,14,5.2e-5,3.5e-6)
lossy=("$cli" sweep --csv --vin 9:36:1000 --load 0.1:1:1000 "${parts[@]}")
# The window's defaults at 13 V: continuous from a quarter of the load up.
discontinuous=("$cli" sweep --csv --vin 13:13.5:1000 --load 0.01:0.2:1000 "${parts[@]}")
continuous=("$cli" sweep --csv --vin 13:13.5:1000 --load 0.3:1:1000 "${parts[@]}")

compiler="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")"
echo "build: $build ($compiler), median of $runs runs each, pairs in turn"
read -r a b <<<"$("$bench/pairtime" "$runs" "${lossy[@]}" -- "$bench/ComputeGrid" 1000 1000)"
awk -v a="$a" -v b="$b" 'BEGIN {
  printf "  sweep, every loss kind  %8.0f ms\n  bare ComputeDesign      %8.0f ms\n", a / 1000, b / 1000
  printf "  ratio %.2f (target: 1.5 or below)\n", a / b
}'
read -r a b <<<"$("$bench/pairtime" "$runs" "${lossy[@]}" -- "$bench/ComputeGrid" 1000 1000 one-source)"
awk -v a="$a" -v b="$b" 'BEGIN {
  printf "  sweep, every loss kind  %8.0f ms\n  its own computation     %8.0f ms\n  ratio %.2f\n", a / 1000, b / 1000, a / b
}'
read -r a b <<<"$("$bench/pairtime" "$runs" "${discontinuous[@]}" -- "${continuous[@]}")"
awk -v a="$a" -v b="$b" 'BEGIN {
  printf "  discontinuous sweep     %8.0f ms\n  continuous sweep        %8.0f ms\n", a / 1000, b / 1000
  printf "  ratio %.2f (target: 2 or below)\n", a / b
}'
