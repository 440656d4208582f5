#!/usr/bin/env bash
# The operating point with a source's resistance against a switching simulation: for
# one case of the table below, sepic-cli spice writes the netlist (the source's
# resistance in series with it), ngspice runs it unchanged, and the output voltage must
# be within 1 % and every other measured rating, the ripples and Cin's current among
# them, within 2 % of the analysis's figure the netlist states beside its .meas line.
# usage: source_agreement.sh --list | CASE PATH/TO/sepic-cli [EMULATOR...]
set -u
source "$(dirname "$0")/lib.sh"
take_case_arguments "$@"
require_ngspice

# name|options: each case's source drop moves the duty well beyond 1 % of Vout; in the
# last two Cin's ESR takes most of its branch's share of L1's ripple.
args=""
while IFS="|" read -r name options; do
  wanted "$name" && args="$options"
done <<'CASES'
default-0.1|--Rsrc 0.1
wide-input-0.1|--Vin_min 9 --Vin_typ 12 --Vin_max 15 --Vout 12 --Iout 1 --F 200000 --vin 12 --Rsrc 0.1
wide-input-1|--Vin_min 9 --Vin_typ 12 --Vin_max 15 --Vout 12 --Iout 1 --F 200000 --vin 12 --Rsrc 1
step-down-1|--Vin_min 18 --Vin_typ 24 --Vin_max 32 --Vout 5 --Iout 3 --F 300000 --vin 18 --Rsrc 1
cin-esr-resistive|--Vin_min 9 --Vin_typ 12 --Vin_max 15 --Vout 12 --Iout 2 --F 200000 --vin 12 --Cin 20e-6 --Rsrc 0.05 --ESR-in 0.1
cin-esr-inductive|--Vin_min 9 --Vin_typ 12 --Vin_max 15 --Vout 12 --Iout 2 --F 200000 --vin 12 --Cin 20e-6 --Rsrc 0.05 --Lsrc 1e-6 --ESR-in 0.1
CASES
[ "$CASE" = --list ] && exit 0
[ -n "$args" ]
expect "$CASE: a case of the table" $?

# shellcheck disable=SC2086
cli spice $args >"$SCRATCH/case.cir"
expect "$CASE: netlist written" $?
(cd "$SCRATCH" && ngspice -b case.cir >case.log 2>&1)
expect "$CASE: ngspice ran it" $?
# The ratings; the losses (with --ESR-in) are judged by losses_agreement.sh.
report="$(judge_stated "$SCRATCH/case.cir" "$SCRATCH/case.log" . '^(P_|KPD)' 0.02 0.01)"
echo "$report" | sed "s/^/  $CASE: /"
[ -n "$report" ] && ! grep -qv '^ok ' <<<"$report"
expect "$CASE: Vout within 1 %, every other figure within 2 %" $?

finish
