#!/usr/bin/env bash
# Whole-program checks of sepic-cli tolerance: the table in both languages, JSON and
# the streamed CSV, the same bytes on any number of threads, and the options that are
# refused (usage errors, status 2, naming the option).
# usage: tolerance.sh PATH/TO/sepic-cli [EMULATOR...]
set -u
CLI="$1"
shift
RUNNER=("$@")
source "$(dirname "$0")/lib.sh"
CR=$'\r'
TOL=(--tol L1=+-20% --tol Cout=-20%+80% --samples 500)  # ASCII: the C locale below takes it everywhere

LC_ALL=C run tolerance "${TOL[@]}"
expect_eq "table exit" 0 "$STATUS"
expect_has "Russian title" "Расчет SEPIC: допуски, наихудший случай и Монте-Карло" "$OUT"
expect_has "the worst corner named" "Cout-20%" "$OUT"
expect_has "Monte Carlo heading" "Монте-Карло: выборок 500, затравка 1" "$OUT"

run tolerance "${TOL[@]}" --lang en --decimal-separator ,
expect_eq "English table exit" 0 "$STATUS"
expect_has "English worst corner" "Cout-20%" "$OUT"
expect_has "the separator" "4,372 mV" "$OUT"
expect_has "yield against dVout" "Output ripple (dVout) Vout_ripple" "$OUT"

run tolerance "${TOL[@]}" --json --threads 1
expect_eq "json exit" 0 "$STATUS"
ONE="$OUT"
expect_has "json tolerances" '"tolerances": [{"name": "L1", "nominal": 6.731498208730957e-06, "low": 0.8, "centre": 1, "high": 1.2}' "$OUT"
run tolerance "${TOL[@]}" --json --threads 4
expect_eq "the same bytes with 4 threads" "$ONE" "$OUT"
run tolerance "${TOL[@]}" --json --threads 4 --seed 2
[ "$ONE" != "$OUT" ]
expect "another seed, other samples" $?

# The seed's bytes, as every edition (native, Windows, node) must give them.
run tolerance --tol L1=±20% --tol Cout=-20%+80% --tol Rsw=±30% --ambient 0:70 --theta-sw 20 --Rds-tc 2.2 \
  --samples 20 --seed 42 --csv --threads 3
expect_eq "seed 42's rows, byte for byte" "$(cat "$(dirname "$0")/../data/tolerance-seed42.csv")" "$OUT"

run tolerance "${TOL[@]}" --csv
expect_eq "csv exit" 0 "$STATUS"
expect_eq "csv: a header and one row per sample" 501 "$(printf '%s\n' "$OUT" | wc -l | tr -d ' ')"
expect_has "csv header" "index,status,L1,Cout,D,Iin," "$OUT"
case "$OUT" in *"$CR"*) expect "csv has no CR" 1 ;; *) expect "csv has no CR" 0 ;; esac

run tolerance --tol Rsw=-0%+9000% --dist uniform --samples 200 --lang en
expect_eq "samples without a solution: still a result" 0 "$STATUS"
expect_has "samples without a solution are counted" "Samples without a solution (counted, not rated): " "$OUT"

run tolerance --theta-sw 1000 --Rds-tc 0.005 --samples 20 --lang en
expect_has "a runaway in words" "Samples in thermal runaway: 20: no steady temperature below 400 °C" "$OUT"

run tolerance --Rsw 5
expect_eq "a nominal design without a solution is a fault" 1 "$STATUS"

# Refused, each naming its option.
while IFS="|" read -r name expected args; do
  # shellcheck disable=SC2086
  run tolerance $args
  expect_eq "$name: usage error" 2 "$STATUS"
  expect_has "$name: names the option" "$expected" "$ERR"
done <<'CASES'
100 % on an inductor|--tol L1=±100% takes L1 to 0 or below|--tol L1=±100%
more than 100 % on a resistance|--tol Rsw=-101%+0% takes Rsw below 0|--tol Rsw=-101%+0%
-20%+80% mistyped|--tol Cout takes ±T%, -A%+B% or ±X|--tol Cout=-20%80%
an unknown name|--tol Vout names no part or figure|--tol Vout=±1%
a name twice|--tol names L1 twice|--tol L1=±1% --tol L1=±2%
an absolute tolerance past zero|--tol L1 takes L1 to 0 or below|--tol L1=±7u
a figure not given|--tol Qg is on a figure not given|--tol Qg=±10%
no samples|--samples takes a whole number from 1 to 10000000|--samples 0
too many samples|--samples takes a whole number from 1 to 10000000|--samples 10000001
an ambient range backwards|--ambient runs from FROM up to TO|--ambient 70:0
a theta of zero|--theta-sw must be above 0 K/W|--theta-sw 0
a least load above the design's own|--load-min must be at most 1|--load-min 1.7976931348623157e308
a negative theta|--theta-d must be above 0 K/W|--theta-d -5
Rds-tc without the switch's temperature|--Rds-tc needs --theta-sw|--Rds-tc 0.005
Rds-tc beside Rds-factor|--Rds-tc replaces --Rds-factor|--theta-sw 10 --Rds-tc 0.005 --Rds-factor 1.5
Tj-max without a theta|--Tj-max needs --theta-sw or --theta-d|--Tj-max 125
a distribution unknown|--dist is normal, uniform or corner|--dist gauss
no threads|--threads takes a whole number from 1 to 256|--threads 0
CASES

run tolerance --help
expect_has "help lists --tol" "--tol NAME=SPEC" "$OUT"
expect_has "help lists the limits" "--Isat-L1 A" "$OUT"

finish
