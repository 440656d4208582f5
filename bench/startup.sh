#!/usr/bin/env bash
# Start-up time of the window, from process start to its first paint (offscreen),
# against a bare Qt window that paints one SVG (the same schematic). Both end right
# after their first paint. pairtime runs them in turn; prints each median and the ratio.
# Usage: bench/startup.sh [RUNS]   (default 31)
# Both are built in the bench preset's tree (build-bench).
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"

runs="${1:-31}"
build="$ROOT/build-bench"
if [ ! -f "$build/CMakeCache.txt" ]; then ensure_packages "${BUILD_PACKAGES[@]}"; fi
build_preset bench sepic-startup-probe bare-svg-window pairtime >/dev/null
window="$build/app/sepic-startup-probe"
bare="$build/app/bare-svg-window"

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

# One unmeasured run each fills the page and font caches.
"$window" >/dev/null 2>&1
"$bare" >/dev/null 2>&1
medians="$("$build/bench/pairtime" "$runs" "$window" -- "$bare")"
read -r window_us bare_us <<<"$medians"
awk -v w="$window_us" -v b="$bare_us" -v n="$runs" 'BEGIN {
  printf "start to first paint, median of %d runs each, in turn (offscreen)\n", n
  printf "  sepic window      %8.1f ms\n", w / 1000
  printf "  bare SVG window   %8.1f ms\n", b / 1000
  printf "  ratio             %8.3f (target: 1.05 or below)\n", w / b
}'
