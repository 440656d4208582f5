#!/usr/bin/env bash
# Coupled windings of unequal inductance against a switching simulation: for one case
# of the table below, sepic-cli spice writes the netlist (the windings coupled by K),
# ngspice runs it unchanged, and each winding's ripple and peak must be within 3 % of
# the analysis's figure the netlist states beside its .meas line. One winding's ripple
# runs opposite to the other's in each case: its figures are magnitudes.
# usage: coupled_agreement.sh --list | CASE PATH/TO/sepic-cli [EMULATOR...]
set -u
source "$(dirname "$0")/lib.sh"
take_case_arguments "$@"
require_ngspice

# name|options: the report's L1 6.7 uH and L2 14 uH, or chosen ones, never equal.
args=""
while IFS="|" read -r name options; do
  wanted "$name" && args="$options"
done <<'CASES'
K0.5|--coupled 0.5
K0.95|--coupled 0.95
K0.99|--coupled 0.99 --L1 30e-6 --L2 45e-6
CASES
[ "$CASE" = --list ] && exit 0
[ -n "$args" ]
expect "$CASE: a case of the table" $?

# shellcheck disable=SC2086
cli spice $args >"$SCRATCH/case.cir"
expect "$CASE: netlist written" $?
(cd "$SCRATCH" && ngspice -b case.cir >case.log 2>&1)
expect "$CASE: ngspice ran it" $?
report="$(judge_stated "$SCRATCH/case.cir" "$SCRATCH/case.log" '^(dIL1|dIL2|IL1_pk|IL2_pk)$' "" 0.03)"
echo "$report" | sed "s/^/  $CASE: /"
[ "$(grep -c '^ok ' <<<"$report")" = 4 ]
expect "$CASE: both ripples and both peaks within 3 %" $?

finish
