#!/usr/bin/env bash
# The control voltage's switching ripple (voltage mode) against ngspice's switching
# simulation of the closed loop: the program's figure within 15 % of the simulated one
# over the last periods, and the warning given exactly where it exceeds 5 % of the ramp.
# Where it is warned of, injection at the crossover finds less phase margin than the
# averaged model's, as the warning says.
# usage: loop_ripple.sh PATH/TO/sepic-cli CASE [EMULATOR...]   CASE: designed, high
set -u
CLI="$1"
DESIGN="$2"
shift 2
RUNNER=("$@")
source "$(dirname "$0")/lib.sh"
require_ngspice

# 10-14 V -> 5 V 3 A at 400 kHz, L1 = L2 = 10 uH, Cp 10 uF, Cout 330 uF + 20 mOhm, at 12 V.
STAGE=(--Vin_min 10 --Vin_typ 12 --Vin_max 14 --Vout 5 --Iout 3 --F 400000 --L1 10e-6 --L2 10e-6 --Cp 10e-6
       --Cout 330e-6 --ESR 0.02 --vin 12)
case "$DESIGN" in
  designed) ARGS=("${STAGE[@]}") ;;
  # A type III crossing at 26 kHz whose gain at F passes an eighth of the ramp.
  high) ARGS=("${STAGE[@]}" --R2 1000 --C1 100e-9 --C2 1e-9 --R3 330 --C3 22e-9) ;;
  *) echo "no such case: $DESIGN"; exit 2 ;;
esac

json_field() { python3 -c 'import json, sys; d = json.load(sys.stdin); print(eval(sys.argv[1]))' "$1"; }
meas() { awk -v name="$1" '$1 == name && $2 == "=" { print $3; exit }' "$2"; }

run loop --json "${ARGS[@]}"
expect "$DESIGN: loop --json runs" "$STATUS"
ripple="$(json_field 'd["vc_ripple"]' <<<"$OUT")"
warned="$(json_field '"yes" if any(w["quantity"] == "vc_ripple_share" for w in d["warnings"]) else "no"' <<<"$OUT")"
fc="$(json_field 'd["fc"]' <<<"$OUT")"
pm="$(json_field 'd["pm"]' <<<"$OUT")"

cli spice --loop "${ARGS[@]}" >"$SCRATCH/loop.cir"
(cd "$SCRATCH" && ngspice -b loop.cir >loop.log 2>&1)
simulated="$(meas vc_end_pp "$SCRATCH/loop.log")"
report="$(awk -v p="$ripple" -v s="$simulated" 'BEGIN {
  d = p / s - 1; if (d < 0) d = -d
  printf "%s: program %.2f mV, simulation %.2f mV, %.1f %%\n", (d <= 0.15 ? "ok" : "FAR"), 1000 * p, 1000 * s, 100 * d }')"
echo "  $DESIGN: $report"
[[ "$report" == ok* ]]
expect "$DESIGN: the control voltage's ripple within 15 % of the simulation" $?
expected="$(awk -v s="$simulated" 'BEGIN { print (s > 0.05 ? "yes" : "no") }')"
expect_eq "$DESIGN: warned exactly where the simulated ripple passes 5 % of the 1 V ramp" "$expected" "$warned"

if [ "$warned" = yes ]; then
  cli spice --loop --inject "$fc" "${ARGS[@]}" >"$SCRATCH/inject.cir"
  (cd "$SCRATCH" && ngspice -b inject.cir >inject.log 2>&1)
  injected="$(awk '
    $2 == "=" { v[$1] = $3 }
    END {
      ys = v["y_s"]; yc = v["y_c"]; d = ys * ys + yc * yc
      tr = -(v["x_s"] * ys + v["x_c"] * yc) / d; ti = -(v["x_c"] * ys - v["x_s"] * yc) / d
      printf "%.2f\n", 180 + atan2(ti, tr) * 180 / 3.141592653589793
    }' "$SCRATCH/inject.log")"
  echo "  $DESIGN: phase margin at $fc Hz: model $pm, injection $injected"
  awk -v m="$pm" -v i="$injected" 'BEGIN { exit !(i < m) }'
  expect "$DESIGN: the injected margin is below the model's, as warned" $?
fi
finish
