#!/usr/bin/env bash
# The analysis against a switching simulation: for nine designs, sepic-cli spice
# writes the netlist, ngspice runs it unchanged, and every measured figure must be
# within 2 % of the analysis's figure the netlist states beside its .meas line.
# Each design is a case (lib.sh).
# usage: spice_agreement.sh --list | CASE | --all PATH/TO/sepic-cli [EMULATOR...]
set -u
source "$(dirname "$0")/lib.sh"
take_case_arguments "$@"
require_ngspice

# compare NAME NETLIST LOG: one expectation per .meas line.
compare() {
  local report
  report="$(awk -v tolerance=0.02 '
    FNR == NR { if ($1 == "*" && $2 == "analysis") expected[tolower($3)] = $5; next }
    $2 == "=" && ($1 in expected) {
      measured[$1] = $3
    }
    END {
      for (name in expected) {
        if (!(name in measured)) { print "missing " name; continue }
        e = expected[name] + 0; m = measured[name] + 0
        d = (m - e) / e; if (d < 0) d = -d
        printf "%s %s analysis %.6g simulated %.6g (%.2f %%)\n", (d <= tolerance ? "ok" : "FAR"), name, e, m, 100 * d
      }
    }' "$2" "$3")"
  echo "$report" | sed "s/^/  $1: /"
  [ -n "$report" ] && ! grep -qv '^ok ' <<<"$report"
  expect "$1: every figure within 2 %" $?
}

while IFS="|" read -r name args; do
  wanted "$name" || continue
  # shellcheck disable=SC2086
  cli spice $args >"$SCRATCH/$name.cir"
  expect "$name: netlist written" $?
  (cd "$SCRATCH" && ngspice -b "$name.cir" >"$name.log" 2>&1)
  expect "$name: ngspice ran it" $?
  compare "$name" "$SCRATCH/$name.cir" "$SCRATCH/$name.log"
done <<'CASES'
default|
wide-input at its lowest source voltage|--Vin_min 9 --Vin_typ 12 --Vin_max 36 --Vout 12 --Iout 2 --F 200000 --vin 9
high-frequency with chosen parts and ESR|--Vin_min 3 --Vin_typ 3.6 --Vin_max 4.2 --Vout 3.3 --Iout 0.5 --F 1e6 --vin 4.2 --L1 15e-6 --Cout 100e-6 --ESR 0.01
low voltage, high current: the drops shape the ripples|--Vin_min 3 --Vin_typ 3.6 --Vin_max 4.2 --Vout 5 --Iout 3 --RL1 0.02 --RL2 0.02 --Rsw 0.01 --Rcp 0.005 --F 500000 --vin 3
step-down at its highest source voltage|--Vin_min 18 --Vin_typ 24 --Vin_max 32 --Vout 5 --Iout 3 --F 300000 --vin 32
lightly damped Cp-(L1 + L2) loop|--Vin_min 4.5 --Vin_typ 5 --Vin_max 5.5 --Vout 12 --Iout 1 --RL1 0.005 --RL2 0.005 --Rsw 0.005 --Rcp 0.002 --F 500000 --vin 4.5
a real source shares Cin's current|--Vin_min 9 --Vin_typ 12 --Vin_max 15 --Vout 12 --Iout 2 --F 200000 --vin 12 --Cin 20e-6 --Rsrc 0.05 --Lsrc 1e-6
high duty at the lowest source voltage|--Vin_min 5 --Vin_typ 9 --Vin_max 12 --Vout 24 --Iout 1 --F 150000 --vin 5
chosen inductors, Cp and ESR|--Vin_min 18 --Vin_typ 24 --Vin_max 32 --Vout 24 --Iout 3 --F 150000 --vin 25 --L1 100e-6 --L2 100e-6 --Cp 10e-6 --ESR 0.005
CASES

finish
