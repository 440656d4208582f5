#!/usr/bin/env bash
# Light load against ngspice: the netlist of a point below the critical load starts on
# the solved waveform, so the inductors' peaks and ripples it states settle within the
# run; each within 2 % of the simulation, the output voltage within 1 %. The same netlist
# with the duty cut by a tenth must miss its own statement: the output voltage alone,
# which moves far slower than the run, could not tell the two apart.
#   usage: light_load_agreement.sh --list | CASE PATH/TO/sepic-cli [EMULATOR...]
#   CASE: one of the names below (a single point; --all is not taken)
set -u
source "$(dirname "$0")/lib.sh"
take_case_arguments "$@"
require_ngspice

# NAME|the point's options: the parts fixed, a load below the critical one. A small Cout
# lets the output settle within the run too; with the report's, only the currents do.
design=""
while IFS="|" read -r name args; do
  wanted "$name" && design="$args"
done <<'CASES'
default at 0.4 A|--Vin_min 12 --Iout 0.4 --L1 6.731498208730957e-06 --L2 1.4068501791269043e-05 --Cp 2.3193490612733544e-05 --Cout 2e-6 --Cin 3.2e-4
default at 0.5 A with the report's Cout|--Vin_min 12 --Iout 0.5 --L1 6.731498208730957e-06 --L2 1.4068501791269043e-05 --Cp 2.3193490612733544e-05 --Cout 0.0031831145016289106 --Cin 3.2e-4
wide-input 9 V at 0.15 A|--Vin_min 9 --Vin_typ 12 --Vin_max 36 --Vout 12 --Iout 0.15 --F 200000 --L1 47e-6 --L2 47e-6 --Cp 4.7e-6 --Cout 2e-6 --Cin 22e-6
CASES
[ "$CASE" = --list ] && exit 0
[ -n "$design" ] || { echo "no case named '$CASE'"; exit 2; }

# shellcheck disable=SC2086
cli spice $design >"$SCRATCH/right.cir"
expect "$CASE: netlist written" $?
grep -q "^\* discontinuous conduction" "$SCRATCH/right.cir"
expect "$CASE: the point is below the critical load" $?
# The gate pulse's on time (PULSE's sixth value, the line's ninth field) cut by a tenth.
awk '/^Vgate / { $9 = $9 * 0.9 } { print }' "$SCRATCH/right.cir" >"$SCRATCH/short.cir"
for run in right short; do
  (cd "$SCRATCH" && ngspice -b "$run.cir" >"$run.log" 2>&1) &
done
wait
report="$(judge_stated "$SCRATCH/right.cir" "$SCRATCH/right.log" . "" 0.02 0.01)"
echo "$report" | sed "s/^/  $CASE: /"
[ -n "$report" ] && ! grep -qv '^ok ' <<<"$report"
expect "$CASE: every stated figure within its bound" $?
short="$(judge_stated "$SCRATCH/short.cir" "$SCRATCH/short.log" . "" 0.02 0.01)"
echo "$short" | sed "s/^/  $CASE, duty x 0.9: /"
grep -q '^FAR ' <<<"$short"
expect "$CASE: the netlist with the duty x 0.9 misses its own statement" $?
grep -q '^ok vout_avg' <<<"$short"
echo "  (the output voltage alone $( [ $? = 0 ] && echo "could not" || echo "could") tell the wrong duty)"
finish
