#!/usr/bin/env bash
# Start-up time of the window, from process start to its first paint (offscreen),
# against a bare Qt window that paints one SVG (the same schematic). Both end right
# after their first paint. Runs them alternately, prints each median and the ratio.
# Usage: bench/startup.sh [RUNS]   (default 31)
# BUILD_DIR (default: build) names the build directory under the project root; a new
# one is configured as a Release build.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"

runs="${1:-31}"
build="$ROOT/${BUILD_DIR:-build}"
# The probes are bench targets: switch them on in an existing tree too.
if [ -f "$build/CMakeCache.txt" ]; then
  cmake -S "$ROOT" -B "$build" -DSEPIC_BUILD_APP=ON -DSEPIC_BUILD_BENCH=ON >/dev/null
else
  cmake -S "$ROOT" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSEPIC_BUILD_APP=ON -DSEPIC_BUILD_BENCH=ON >/dev/null
fi
cmake --build "$build" --target sepic-startup-probe bare-svg-window -j "$JOBS" >/dev/null
window="$build/app/sepic-startup-probe"
bare="$build/app/bare-svg-window"

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Microseconds from start to exit of one run; a run that fails or hangs stops the script.
elapsed_us() {
  local start end
  start=$(date +%s%N)
  timeout 20 "$1" >/dev/null 2>&1 || { echo "$1 failed" >&2; exit 1; }
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

median() {
  sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One unmeasured run each fills the page and font caches.
elapsed_us "$window" >/dev/null
elapsed_us "$bare" >/dev/null
for _ in $(seq "$runs"); do
  elapsed_us "$window" >>"$work/window"
  elapsed_us "$bare" >>"$work/bare"
done

window_us=$(median "$work/window")
bare_us=$(median "$work/bare")
awk -v w="$window_us" -v b="$bare_us" -v n="$runs" 'BEGIN {
  printf "start to first paint, median of %d runs (offscreen)\n", n
  printf "  sepic window      %8.1f ms\n", w / 1000
  printf "  bare SVG window   %8.1f ms\n", b / 1000
  printf "  ratio             %8.3f\n", w / b
}'
