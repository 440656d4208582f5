#!/usr/bin/env bash
# Cp's ripple in discontinuous conduction against a switching simulation: for one case
# of the table below, sepic-cli spice writes the netlist, ngspice runs it unchanged, and
# Cp's ripple must be within 2 % of the analysis's figure the netlist states beside its
# .meas line. In each case Cp's current changes sign within the period (L1's current
# circulates backwards while both the switch and the diode are off), so the charge
# swings beyond what the on-time alone gives (half the figure in the last two).
# usage: cp_ripple_agreement.sh --list | CASE PATH/TO/sepic-cli [EMULATOR...]
set -u
source "$(dirname "$0")/lib.sh"
take_case_arguments "$@"
require_ngspice

args=""
while IFS="|" read -r name options; do
  wanted "$name" && args="$options"
done <<'CASES'
light-equal|--Vin_min 9 --Vin_typ 12 --Vin_max 15 --Vout 12 --Iout 0.2 --F 200000 --vin 12 --L1 20e-6 --L2 20e-6
lighter-unequal|--Vin_min 9 --Vin_typ 12 --Vin_max 15 --Vout 12 --Iout 0.05 --F 200000 --vin 15 --L1 20e-6 --L2 40e-6
small-L1|--Vin_min 9 --Vin_typ 12 --Vin_max 15 --Vout 12 --Iout 0.3 --F 200000 --vin 15 --L1 10e-6 --L2 40e-6
CASES
[ "$CASE" = --list ] && exit 0
[ -n "$args" ]
expect "$CASE: a case of the table" $?

# shellcheck disable=SC2086
cli spice $args >"$SCRATCH/case.cir"
expect "$CASE: netlist written" $?
grep -q "^\* discontinuous conduction" "$SCRATCH/case.cir"
expect "$CASE: the stage runs in discontinuous conduction" $?
(cd "$SCRATCH" && ngspice -b case.cir >case.log 2>&1)
expect "$CASE: ngspice ran it" $?
report="$(judge_stated "$SCRATCH/case.cir" "$SCRATCH/case.log" '^Vcp_ripple$' "" 0.02)"
echo "  $CASE: $report"
[[ "$report" == ok* ]]
expect "$CASE: Cp's ripple within 2 %" $?

finish
