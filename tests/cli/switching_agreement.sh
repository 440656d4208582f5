#!/usr/bin/env bash
# The switching losses against ngspice's simulation of the netlists sepic-cli writes:
# one case a run, named by its first argument. The switching part of the switch group
# (its averaged v i less the analysis's conduction and gate-drive figures, which other
# checks judge) within 25 %, each other group within 20 %. Every figure is printed.
# usage: switching_agreement.sh PATH/TO/sepic-cli CASE [EMULATOR...]
set -u
CLI="$1"
CASE="$2"
shift 2
RUNNER=("$@")
source "$(dirname "$0")/lib.sh"
require_ngspice

# A switch and a Schottky diode whose charges are those of parts of about 30 V;
# `gate`, `node` and `diode` are what the cases change.
part() {
  echo --Qg 28e-9 --Qgd 12e-9 --Qgs 6e-9 --Vplateau 4.5 --Vdrive 10 --Vf0 0.35 --rd 0.01 --ESR-in 0.005 \
    "${gate:---Rdrive 2 --Rg 1.5}" "${node:---Coss 400e-12}" "${diode:---Cj 300e-12}"
}
# One case's design and its part data.
gate="" node="" diode=""
case "$CASE" in
  fast-gate)  # a strong driver: the node's capacitance takes the current before the drain rises
    design=(--Vin_min 12)
    gate="--Rdrive 1 --Rg 0.5" node="--Coss 1e-9" ;;
  fast-gate-wide)  # the same on a 9-36 V to 12 V design
    design=(--Vin_min 9 --Vin_typ 12 --Vin_max 36 --Vout 12 --Iout 2 --F 200000)
    gate="--Rdrive 1 --Rg 0.5" node="--Coss 1e-9" ;;
  high-gm)  # the threshold just below the plateau: the current falls over a small swing of the gate
    design=(--Vin_min 18 --Vin_typ 24 --Vin_max 32 --Vout 24 --Iout 3 --F 150000)
    gate="--Rdrive 2 --Rg 1.5 --Vth 4.1" ;;
  nonlinear-cgd)  # Crss at Vsw a third of Qgd / Vsw: Cgd ten times larger at no drain voltage
    design=(--Vin_min 12)
    gate="--Rdrive 2 --Rg 1.5 --Crss 100e-12" ;;
  output-charge)  # Coss given as the charge at the switched voltage, a junction's
    design=(--Vin_min 12 --F 400000)
    node="--Qoss 20e-9" ;;
  *) echo "no case $CASE"; exit 2 ;;
esac
# shellcheck disable=SC2207
data=($(part))

cli spice "${design[@]}" "${data[@]}" >"$SCRATCH/case.cir"
expect "$CASE: netlist written" $?
(cd "$SCRATCH" && ngspice -b case.cir >case.log 2>&1)
expect "$CASE: ngspice ran it" $?
# The analysis's conduction and gate-drive figures at the netlist's source voltage
# (Vin_min), and its turn-off with the linear bound, which the switching part shows beside.
fixed="$(cli analyse --json "${design[@]}" "${data[@]}" | grep -o '"losses": \[{[^}]*}' |
  sed -E 's/.*"Psw_cond": ([^,]+).*"Psw_off": ([^,]+).*"Pgate": ([^,]+).*"Psw_off_bound": ([^,}]+).*/\1 \3 \2 \4/')"
report="$(awk -v fixed="$fixed" '
  BEGIN { split(fixed, f, " "); known = f[1] + f[2]; bounded = f[4] - f[3] }
  FNR == NR { if ($1 == "*" && $2 == "analysis") expected[tolower($3)] = $5; next }
  $2 == "=" && ($1 in expected) { measured[$1] = $3 }
  END {
    for (name in expected) {
      if (name !~ /^p_/ || name == "p_out") continue
      if (!(name in measured)) { print "missing " name; continue }
      e = expected[name] + 0; m = measured[name] + 0; tolerance = 0.2
      note = ""
      if (name == "p_switch") {
        name = "p_switching"; e -= known; m -= known; tolerance = 0.25
        note = sprintf(", with the turn-off bound %.4g (%+.1f %%)", e + bounded, 100 * (e + bounded - m) / m)
      }
      d = (m - e) / e; if (d < 0) d = -d
      printf "%s %s analysis %.4g simulated %.4g (%.1f %%)%s\n", (d <= tolerance ? "ok" : "FAR"), name, e, m, 100 * d, note
    }
  }' "$SCRATCH/case.cir" "$SCRATCH/case.log" | sort -k2)"
echo "$report" | sed "s/^/  $CASE: /"
[ -n "$report" ] && ! grep -qv '^ok ' <<<"$report"
expect "$CASE: every figure within its bound" $?
finish
