#!/usr/bin/env bash
# The web edition's size and speed (builds what it needs):
#  - the WebAssembly core and the JavaScript the page runs, gzipped, without the chart
#    library (target: 120 KB or less);
#  - from navigation to the first report shown in chromium, against a bare page with
#    the same schematic and thirteen inputs (target: 1.3 or less), with the floors of
#    the bare page that only asks the locale or only compiles the module;
#  - one report in the page against the same report in-process natively on the software
#    extended arithmetic (bench/ReportBytesBench in build-bench-soft/; target: 3 or less).
#   usage: bench/web.sh [RUNS]
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"

ensure_packages "${WEB_PACKAGES[@]}" libbenchmark-dev
build_page
core="$ROOT/build-wasm/web"
size() { gzip -9 -c "$@" | wc -c; }
wasm="$(size "$core/sepic-page.wasm")"
js="$(cat "$core/sepic-page.js" "$ROOT/web/page/early.js" "$ROOT/web/page/page.js" | gzip -9 | wc -c)"
echo "gzipped: sepic-page.wasm $wasm B, sepic-page.js + early.js + page.js $js B, together $(( (wasm + js + 512) / 1024 )) KB"

cmake -S "$ROOT" -B "$ROOT/build-bench-soft" -DCMAKE_BUILD_TYPE=Release -DSEPIC_SOFT_EXTENDED=ON \
  -DSEPIC_BUILD_APP=OFF -DSEPIC_BUILD_TESTS=OFF -DSEPIC_BUILD_BENCH=ON >/dev/null
cmake --build "$ROOT/build-bench-soft" -j "$JOBS" --target ReportBytesBench >/dev/null
native_ns="$("$ROOT/build-bench-soft/bench/ReportBytesBench" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
  awk -F, '/_median/ { print $3 }')"
echo "one report natively in-process, software arithmetic: $(awk -v ns="$native_ns" 'BEGIN { printf "%.1f", ns / 1000 }') us"

node "$ROOT/bench/web-timing.mjs" "$ROOT/build-wasm/web/page/site" "${1:-21}" | tee /dev/stderr |
  awk -v ns="$native_ns" '/one report in the page/ { printf "in the page against native: %.2f\n", $6 * 1000 / ns }
    /the core.s call alone/ { printf "the core'"'"'s call alone against native: %.2f\n", $7 * 1000 / ns }'
