#!/usr/bin/env bash
# The web edition's size and speed (builds what it needs):
#  - gzipped: the first module and the JavaScript it needs (target: 100 KB or less), and
#    everything the page loads, the second module and its JavaScript included, the
#    chart library and the control loop's module (fetched when the loop comes into
#    sight) aside (target: 160 KB or less);
#  - in chromium (bench/web-timing.mjs): the window painted against a bare page, the
#    first result pressed at once against the bare page compiling the module, and press
#    to result over 100 presses.
#   usage: bench/web.sh [RUNS]
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"

ensure_packages "${WEB_PACKAGES[@]}"
build_page
site="$ROOT/build-wasm/web/page/site"
gz() { cat "$@" | gzip -9 | wc -c; }
# The scripts as the page carries them (minified, inline in index.html): early.js in
# the head, then the first module's JavaScript and page.js (with the module wrapper).
scripts="$(mktemp -d)"
trap 'rm -rf "$scripts"' EXIT
node -e 'const fs = require("fs");
  const html = fs.readFileSync(process.argv[1], "utf8");
  const early = html.match(/<script data-src="sepic-page.wasm">([\s\S]*?)<\/script>/)[1];
  const later = [...html.matchAll(/<script type="text\/x-sepic-later">([\s\S]*?)<\/script>/g)].map((m) => m[1]);
  fs.writeFileSync(`${process.argv[2]}/early.js`, early);
  fs.writeFileSync(`${process.argv[2]}/sepic-page.js`, later[0]);
  fs.writeFileSync(`${process.argv[2]}/page.js`, later[1]);' "$site/index.html" "$scripts"
first="$(( $(gz "$site/sepic-page.wasm") + $(gz "$scripts/early.js" "$scripts/sepic-page.js" "$scripts/page.js") ))"
echo "gzipped: the first module and its JavaScript $first B ($(( (first + 512) / 1024 )) KB; target 100 KB)"
all=0
for file in index.html sepic-page.wasm sepic-stage.wasm manifest.webmanifest sepic.svg sw.js; do
  size="$(gz "$site/$file")"
  echo "  $file: $size B"
  all=$(( all + size ))
done
echo "gzipped: all the page loads, the chart library aside: $all B ($(( (all + 512) / 1024 )) KB; target 160 KB)"
# The control loop's module, fetched only once the loop comes into sight.
echo "gzipped: the control loop's module, when the loop is looked at: $(gz "$site/sepic-loop.wasm") B"
node "$ROOT/bench/web-timing.mjs" "$site" "${1:-21}"
