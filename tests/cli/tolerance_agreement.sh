#!/usr/bin/env bash
# The worst case against a switching simulation: sepic-cli tolerance names the corner
# where FIGURE is worst; the analysis of the stage built at that corner must give the
# same figure, and ngspice, running the netlist sepic-cli spice writes for it at the
# source voltage where it peaks, must measure it within the analysis's own 2 %. The
# nominal stage is held to the same agreement.
# usage: tolerance_agreement.sh --list | FIGURE PATH/TO/sepic-cli [EMULATOR...]
set -u
source "$(dirname "$0")/lib.sh"
take_case_arguments "$@"
FIGURE=""
for figure in Isw_pk Vout_ripple; do
  wanted "$figure" && FIGURE="$figure"
done
[ "$CASE" = --list ] && exit 0
[ -n "$FIGURE" ] || finish
require_ngspice
command -v python3 >/dev/null || { echo "SKIPPED: python3 reads the JSON"; exit 77; }

TOL=(--tol L1=±20% --tol L2=±20% --tol Cp=±10% --tol Cout=-20%+80%)
cli tolerance "${TOL[@]}" --samples 1 --json >"$SCRATCH/tolerance.json"
expect "tolerance ran" $?
cli analyse --json >"$SCRATCH/nominal.json"
expect "analyse ran" $?

# The parts at the worst corner (every part given, so that nothing moves but what the
# corner moves), the worst figure, and the nominal figure.
read -r WORST PARTS < <(python3 - "$FIGURE" "$SCRATCH/tolerance.json" "$SCRATCH/nominal.json" <<'PY'
import json, sys
figure, study, nominal = sys.argv[1], json.load(open(sys.argv[2])), json.load(open(sys.argv[3]))
f = next(x for x in study["figures"] if x["name"] == figure)
parts = dict(nominal["parts"])
for t in study["tolerances"]:
    parts[t["name"]] = t["nominal"] * f["at"][t["name"]]
print(repr(f["worst"]), " ".join("--%s %r" % (n, parts[n]) for n in ("L1", "L2", "Cp", "Cout", "Cin")))
PY
)
echo "  $FIGURE worst $WORST at $PARTS"

# at ARGS...: the source voltage where FIGURE peaks for the stage ARGS builds, and its value.
peak() {
  cli analyse --json "$@" | python3 -c '
import json, sys
points = json.load(sys.stdin)["points"]
best = max(points, key=lambda p: p[sys.argv[1]])
print(repr(best["Vin"]), repr(best[sys.argv[1]]))' "$FIGURE"
}

simulate() {  # simulate NAME EXPECTED VIN ARGS...
  local name="$1" expected="$2" vin="$3"
  shift 3
  # shellcheck disable=SC2068
  cli spice --vin "$vin" "$@" >"$SCRATCH/$name.cir"
  expect "$name: netlist written" $?
  # The switch's peak, which the netlist leaves to its parts, over the same window as L1's.
  if [ "$FIGURE" = Isw_pk ]; then
    window="$(sed -n 's/^\.meas tran IL1_pk MAX i(L1) //p' "$SCRATCH/$name.cir")"
    sed -i "s/^\.end$/.meas tran Isw_pk MAX i(Vsw_i) $window\n.end/" "$SCRATCH/$name.cir"
  fi
  (cd "$SCRATCH" && ngspice -b "$name.cir" >"$name.log" 2>&1)
  expect "$name: ngspice ran it" $?
  measured="$(awk -v n="$(tr 'A-Z' 'a-z' <<<"$FIGURE")" '$1 == n && $2 == "=" { print $3 }' "$SCRATCH/$name.log")"
  python3 -c '
import sys
e, m = float(sys.argv[1]), float(sys.argv[2])
d = abs(m - e) / e
print("  %s: analysis %.6g simulated %.6g (%.2f %%)" % (sys.argv[3], e, m, 100 * d))
sys.exit(0 if d <= 0.02 else 1)' "$expected" "${measured:-nan}" "$name"
  expect "$name: $FIGURE within 2 %" $?
}

# shellcheck disable=SC2086
read -r VIN AT_CORNER < <(peak $PARTS)
python3 -c 'import sys; sys.exit(0 if abs(float(sys.argv[1]) / float(sys.argv[2]) - 1) < 1e-9 else 1)' "$WORST" "$AT_CORNER"
expect "the analysis at the corner gives the worst ($AT_CORNER against $WORST)" $?
# shellcheck disable=SC2086
simulate corner "$WORST" "$VIN" $PARTS
read -r NOMINAL_VIN NOMINAL < <(peak)
simulate nominal "$NOMINAL" "$NOMINAL_VIN"

finish
