#!/usr/bin/env bash
# Monte Carlo samples against switching simulations: sepic-cli tolerance draws 20
# samples of the parts (--csv, one row each); for every sample the analysis of the stage
# built of that sample's parts must give the row's figures, and ngspice, running the
# netlist sepic-cli spice writes for that stage at the source voltage where the figure
# peaks, must measure the peak switch current and the output ripple within the
# analysis's own 2 %. The netlists run side by side.
# usage: tolerance_samples.sh --list | CASE PATH/TO/sepic-cli [EMULATOR...]
set -u
source "$(dirname "$0")/lib.sh"
take_case_arguments "$@"
wanted "20 random samples" || finish
require_ngspice
command -v python3 >/dev/null || { echo "SKIPPED: python3 reads the JSON"; exit 77; }
FIGURES=(Isw_pk Vout_ripple)

# Uniform draws, so that the samples reach the tolerances' ends too.
cli tolerance --tol L1=±20% --tol L2=±20% --tol Cp=±10% --tol Cout=-20%+80% --dist uniform \
  --samples 20 --seed 7 --csv >"$SCRATCH/samples.csv"
expect "tolerance drew the samples" $?
cli analyse --json >"$SCRATCH/nominal.json"
expect "analyse ran" $?

# One line a sample: its index, its figures as the study rated them, and its parts
# (every part given, so that nothing moves but what the sample moves).
python3 - "$SCRATCH/samples.csv" "$SCRATCH/nominal.json" "${FIGURES[@]}" >"$SCRATCH/samples.txt" <<'PY'
import csv, json, sys
rows = list(csv.DictReader(open(sys.argv[1])))
parts = json.load(open(sys.argv[2]))["parts"]
for row in rows:
    if row["status"] != "ok":
        continue
    given = dict(parts)
    for name in ("L1", "L2", "Cp", "Cout"):
        given[name] = parts[name] * float(row[name])
    figures = " ".join(row[f] for f in sys.argv[3:])
    print(row["index"], figures, " ".join("--%s %r" % (n, given[n]) for n in ("L1", "L2", "Cp", "Cout", "Cin")))
PY
expect_eq "every sample has a solution" 20 "$(wc -l <"$SCRATCH/samples.txt")"

# Each sample's analysis: its figures equal the row's, and the netlist at the source
# voltage where each figure peaks (one netlist serves the figures peaking together).
while read -r index isw ripple parts; do
  # shellcheck disable=SC2086
  cli analyse --json $parts >"$SCRATCH/analysis-$index.json"
  python3 - "$SCRATCH/analysis-$index.json" "$isw" "$ripple" "${FIGURES[@]}" >"$SCRATCH/peaks-$index.txt" <<'PY'
import json, sys
points = json.load(open(sys.argv[1]))["points"]
for figure, rated in zip(sys.argv[4:], sys.argv[2:4]):
    best = max(points, key=lambda p: p[figure])
    same = abs(best[figure] / float(rated) - 1) < 1e-9
    print(figure, repr(best["Vin"]), repr(best[figure]), "same" if same else "differs")
PY
  while read -r figure vin value same; do
    expect "sample $index: the analysis gives the study's $figure ($value)" "$([ "$same" = same ]; echo $?)"
    netlist="$SCRATCH/s$index-$vin.cir"
    if [ ! -e "$netlist" ]; then
      # shellcheck disable=SC2086
      cli spice --vin "$vin" $parts >"$netlist"
      # The switch's peak, which the netlist leaves to its parts, over the same window as L1's.
      window="$(sed -n 's/^\.meas tran IL1_pk MAX i(L1) //p' "$netlist")"
      sed -i "s/^\.end$/.meas tran Isw_pk MAX i(Vsw_i) $window\n.end/" "$netlist"
    fi
    echo "$index $figure $value $netlist" >>"$SCRATCH/expected.txt"
  done <"$SCRATCH/peaks-$index.txt"
done <"$SCRATCH/samples.txt"

(cd "$SCRATCH" && printf '%s\n' ./*.cir | xargs -P 6 -I{} sh -c 'ngspice -b "{}" >"{}.log" 2>&1')
expect "ngspice ran every netlist" $?

while read -r index figure value netlist; do
  name="$(tr 'A-Z' 'a-z' <<<"$figure")"
  measured="$(awk -v n="$name" '$1 == n && $2 == "=" { print $3 }' "$netlist.log")"
  python3 -c '
import sys
e, m = float(sys.argv[1]), float(sys.argv[2])
d = abs(m - e) / e
print("  sample %s %s: analysis %.6g simulated %.6g (%.2f %%)" % (sys.argv[3], sys.argv[4], e, m, 100 * d))
sys.exit(0 if d <= 0.02 else 1)' "$value" "${measured:-nan}" "$index" "$figure"
  expect "sample $index: $figure within 2 %" $?
done <"$SCRATCH/expected.txt"

finish
