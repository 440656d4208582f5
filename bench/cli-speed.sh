#!/usr/bin/env bash
# Whole-process speed of the console front end: sepic-cli writing the report for the
# default inputs, against write2k, a minimal C++ program that writes a 2 KB file, both
# built in one RelWithDebInfo (-O2) tree. Prints the mean times and the ratio
# sepic-cli/write2k; the aim is 1.3 or below.
#   usage: bench/cli-speed.sh [RUNS]   (default 500 runs of each)
#   BENCH_BUILD=<dir>  the build tree, relative to the project (default: build); one that
#                      doesn't exist yet is configured like scripts/test does
#   BENCH_DIR=<dir>    where the files are written (default: a new directory in TMPDIR)
# Uses hyperfine when installed (no shell between runs), else a timed bash loop, whose
# own fork and exec costs are counted on both sides and so pull the ratio towards 1.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"

runs="${1:-500}"
build="$ROOT/${BENCH_BUILD:-build}"

if [ ! -f "$build/CMakeCache.txt" ]; then
  ensure_packages "${BUILD_PACKAGES[@]}"
  cmake -S "$ROOT" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake -S "$ROOT" -B "$build" -DSEPIC_BUILD_BENCH=ON >/dev/null  # write2k is a bench target
ensure_packages "${BENCH_PACKAGES[@]}" || echo "note: no hyperfine; timing with a bash loop" >&2
build_type="$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")"
if [ "$build_type" != RelWithDebInfo ]; then
  echo "$build is a $build_type build; the comparison needs RelWithDebInfo" >&2
  exit 2
fi
cmake --build "$build" -j "$JOBS" --target sepic-cli write2k >/dev/null
cli="$build/cli/sepic-cli"
yardstick="$build/bench/write2k"
compiler="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")"
flags="$(sed -n 's/^CMAKE_CXX_FLAGS_RELWITHDEBINFO:[A-Z]*=//p' "$build/CMakeCache.txt")"

if [ -n "${BENCH_DIR:-}" ]; then
  work="$BENCH_DIR"
  mkdir -p "$work"
else
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
fi
"$cli" --dir "$work" >/dev/null  # fails loudly here rather than inside the timing

# The two programs take turns in rounds, so that a change in the machine's load during
# the run weighs on both alike; each mean is over all rounds (equal runs per round).
rounds=5
per_round=$(((runs + rounds - 1) / rounds))
runs=$((per_round * rounds))
times="$work/times.csv"  # program, wall, user+system (seconds), one row per round
: >"$times"

# Appends "NAME,WALL,CPU" for one round of the command, timed by a bash loop.
loop_round() {
  local name="$1" start end i
  shift
  start="$(date +%s%N)"
  for ((i = 0; i < per_round; i++)); do "$@" >/dev/null; done
  end="$(date +%s%N)"
  awk -v n="$name" -v s="$start" -v e="$end" -v r="$per_round" \
    'BEGIN { printf "%s,%.9f,\n", n, (e - s) / 1e9 / r }' >>"$times"
}

for ((round = 0; round < rounds; round++)); do
  if command -v hyperfine >/dev/null; then
    hyperfine --shell=none --warmup 10 --runs "$per_round" --style none --export-csv "$work/round.csv" \
      --command-name sepic-cli "$cli --dir $work" \
      --command-name write2k "$yardstick $work/write2k.txt" >/dev/null
    awk -F, 'NR > 1 { printf "%s,%s,%.9f\n", $1, $2, $5 + $6 }' "$work/round.csv" >>"$times"
  else
    loop_round sepic-cli "$cli" --dir "$work"
    loop_round write2k "$yardstick" "$work/write2k.txt"
  fi
done

echo "build: $build ($compiler $flags), files in $work, $runs runs each in $rounds rounds"
awk -F, '
  { wall[$1] += $2; cpu[$1] += $3; n[$1]++ }
  END {
    split("sepic-cli write2k", order, " ")
    for (i = 1; i <= 2; i++) {
      p = order[i]
      wall[p] /= n[p]
      cpu[p] /= n[p]
      printf "%-9s mean %8.3f ms", p, wall[p] * 1000
      if (cpu[p] > 0) printf "  (user+system %.3f ms)", cpu[p] * 1000
      printf "\n"
    }
    printf "ratio sepic-cli/write2k %.2f (aim: 1.3 or below)\n", wall["sepic-cli"] / wall["write2k"]
  }' "$times"
