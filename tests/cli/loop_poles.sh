#!/usr/bin/env bash
# The closed loop's poles against ngspice's switching simulation (spice --loop): one
# design a run. The program's verdict (stable or not) must be the simulation's, read
# from the difference mode iL1 - iL2 (Cp ringing with the inductors, which the output
# hardly shows): growing from just after the load step to the end, or not. Where it
# grows, the least-damped pole's ringing frequency is within 5 % of the simulated one.
# usage: loop_poles.sh PATH/TO/sepic-cli CASE [EXPECTED] [EMULATOR...]
#   CASE: 12v-current, 12v-current-damped, 48v-current, 48v-current-damped, 12v-voltage,
#         12v-voltage-damped, 48v-voltage, 48v-voltage-damped; EXPECTED: stable or unstable, what the case is
#         known to be.
set -u
CLI="$1"
DESIGN="$2"
EXPECTED="$3"
shift 3
RUNNER=("$@")
source "$(dirname "$0")/lib.sh"
require_ngspice

# 9-36 V -> 12 V 2 A at 250 kHz, L1 = L2; 20-28 V -> 48 V 0.5 A at 100 kHz, L1 above L2.
TWELVE=(--Vin_min 9 --Vin_typ 24 --Vin_max 36 --Vout 12 --Iout 2 --dVout 0.06 --RL1 0.03 --RL2 0.03 --Rsw 0.02
        --Rcp 0.005 --Vd 0.45 --Gcp 5 --F 250000 --L1 33e-6 --L2 33e-6 --Cp 10e-6 --Cout 220e-6 --ESR 0.01)
FORTY_EIGHT=(--Vin_min 20 --Vin_typ 24 --Vin_max 28 --Vout 48 --Iout 0.5 --dVout 0.1 --RL1 0.03 --RL2 0.03
             --Rsw 0.02 --Rcp 0.005 --Vd 0.45 --F 100000 --L1 470e-6 --L2 220e-6 --Cp 2.2e-6 --Cout 100e-6
             --ESR 0.02)
case "$DESIGN" in
  12v-current) ARGS=("${TWELVE[@]}" --mode current --rsense 0.05) ;;
  12v-current-damped) ARGS=("${TWELVE[@]}" --mode current --rsense 0.05 --damping auto) ;;
  48v-current) ARGS=("${FORTY_EIGHT[@]}" --mode current --rsense 0.2) ;;
  48v-current-damped) ARGS=("${FORTY_EIGHT[@]}" --mode current --rsense 0.2 --damping auto) ;;
  12v-voltage) ARGS=("${TWELVE[@]}") ;;
  12v-voltage-damped) ARGS=("${TWELVE[@]}" --damping auto) ;;
  48v-voltage) ARGS=("${FORTY_EIGHT[@]}") ;;
  48v-voltage-damped) ARGS=("${FORTY_EIGHT[@]}" --damping auto) ;;
  *) echo "no such case: $DESIGN"; exit 2 ;;
esac

json_field() { python3 -c 'import json, sys; d = json.load(sys.stdin); print(eval(sys.argv[1]))' "$1"; }
meas() { awk -v name="$1" '$1 == name && $2 == "=" { print $3; exit }' "$2"; }

run loop --json "${ARGS[@]}"
expect "$DESIGN: loop --json runs" "$STATUS"
program="$(json_field '"stable" if d["stable"] else "unstable"' <<<"$OUT")"
ring="$(json_field 'd["least_damped"]["f_ring"]' <<<"$OUT")"
sigma="$(json_field 'd["least_damped"]["sigma"]' <<<"$OUT")"

cli spice --loop "${ARGS[@]}" >"$SCRATCH/loop.cir"
(cd "$SCRATCH" && ngspice -b loop.cir >loop.log 2>&1)
after="$(meas dm_after_pp "$SCRATCH/loop.log")"
late="$(meas dm_late_pp "$SCRATCH/loop.log")"
rise1="$(meas dm_rise1 "$SCRATCH/loop.log")"
rise3="$(meas dm_rise3 "$SCRATCH/loop.log")"
# Growing: the swing at the end well above the step's; settling: below it.
simulated="$(awk -v a="$after" -v l="$late" 'BEGIN { if (l > 3 * a) print "unstable"; else if (l < a) print "stable"; else print "unclear" }')"
echo "  $DESIGN: program $program (least-damped pole rings at $ring Hz, envelope $sigma 1/s);" \
     "simulation $simulated (iL1 - iL2 swings $after A after the step, $late A at the end)"
expect_eq "$DESIGN: the program's verdict is the simulation's" "$simulated" "$program"
expect_eq "$DESIGN: the verdict known for this design" "$EXPECTED" "$program"
if [ -n "$rise3" ]; then
  report="$(awk -v r1="$rise1" -v r3="$rise3" -v ring="$ring" 'BEGIN {
    f = 2 / (r3 - r1); d = f / ring - 1; if (d < 0) d = -d
    printf "%s: simulated ring %.1f Hz, the pole %.1f Hz, %.2f %%\n", (d <= 0.05 ? "ok" : "FAR"), f, ring, 100 * d }')"
  echo "  $DESIGN: $report"
fi
# A growing mode stands above the ripple at the end: its frequency must be the pole's.
if [ "$simulated" = unstable ]; then
  [[ "${report:-}" == ok* ]]
  expect "$DESIGN: the least-damped pole rings within 5 % of the simulation" $?
fi
finish
