#!/usr/bin/env bash
# The worst case against a switching simulation: sepic-cli tolerance names the corner
# where FIGURE is worst; the analysis of the stage built at that corner must give the
# same figure, and ngspice, running the netlist sepic-cli spice writes for it at the
# source voltage where it peaks, must measure it within the analysis's own 2 %. The
# phase margin (pm) likewise: the loop evaluated at the corner with the nominal design's
# compensator gives the study's worst, and injection in the closed switching loop at its
# crossover (spice --loop --inject) finds it within the loop's own 10 degrees. The
# nominal stage is held to the same agreement.
# usage: tolerance_agreement.sh --list | FIGURE PATH/TO/sepic-cli [EMULATOR...]
set -u
source "$(dirname "$0")/lib.sh"
take_case_arguments "$@"
FIGURE=""
for figure in Isw_pk Vout_ripple pm; do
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

# margin ARGS...: the phase margin of the loop at ARGS with the nominal compensator, the
# model's and by injection at the model's crossover: "MODEL INJECTED".
margin() {
  local json fc pm
  json="$(cli loop --json "$@" "${GIVEN[@]}")"
  read -r fc pm < <(python3 -c 'import json, sys; d = json.load(sys.stdin); print(repr(d["fc"]), repr(d["pm"]))' <<<"$json")
  cli spice --loop --inject "$fc" "$@" "${GIVEN[@]}" >"$SCRATCH/inject.cir"
  (cd "$SCRATCH" && ngspice -b inject.cir >inject.log 2>&1) || return 1
  awk -v pm="$pm" '
    $2 == "=" { v[$1] = $3 }
    END {
      ys = v["y_s"]; yc = v["y_c"]; d = ys * ys + yc * yc
      tr = -(v["x_s"] * ys + v["x_c"] * yc) / d; ti = -(v["x_c"] * ys - v["x_s"] * yc) / d
      printf "%s %.6g\n", pm, 180 + atan2(ti, tr) * 180 / 3.141592653589793
    }' "$SCRATCH/inject.log"
}
# within_degrees NAME MODEL INJECTED: the injected margin within 10 degrees.
within_degrees() {
  echo "  $1: phase margin model $2, injection $3"
  awk -v a="$2" -v b="$3" 'BEGIN { d = a - b; exit !(d <= 10 && d >= -10) }'
  expect "$1: the injected phase margin within 10 degrees" $?
}

if [ "$FIGURE" = pm ]; then
  # The nominal design's compensator, as the study keeps it for every sample.
  read -ra GIVEN < <(cli loop --json | python3 -c '
import json, sys
c = json.load(sys.stdin)["compensator"]
print(" ".join("--%s %r" % (n, c[n]) for n in ("R1", "R2", "C1", "C2", "R3", "C3") if n in c))')
  # The loop has no input capacitor: the parts but Cin.
  # shellcheck disable=SC2086
  read -r MODEL INJECTED < <(margin ${PARTS%--Cin *})
  python3 -c 'import sys; sys.exit(0 if abs(float(sys.argv[1]) - float(sys.argv[2])) < 0.01 else 1)' "$WORST" "$MODEL"
  expect "the loop at the corner gives the worst ($MODEL against $WORST)" $?
  within_degrees corner "$MODEL" "$INJECTED"
  read -r MODEL INJECTED < <(margin)
  within_degrees nominal "$MODEL" "$INJECTED"
  finish
  exit
fi

# shellcheck disable=SC2086
read -r VIN AT_CORNER < <(peak $PARTS)
python3 -c 'import sys; sys.exit(0 if abs(float(sys.argv[1]) / float(sys.argv[2]) - 1) < 1e-9 else 1)' "$WORST" "$AT_CORNER"
expect "the analysis at the corner gives the worst ($AT_CORNER against $WORST)" $?
# shellcheck disable=SC2086
simulate corner "$WORST" "$VIN" $PARTS
read -r NOMINAL_VIN NOMINAL < <(peak)
simulate nominal "$NOMINAL" "$NOMINAL_VIN"

finish
