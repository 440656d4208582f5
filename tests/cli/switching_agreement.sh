#!/usr/bin/env bash
# The switching losses against ngspice's simulation of the netlists sepic-cli writes:
# one case a run, named by its first argument. The switching part of the switch group
# (its averaged v i less the analysis's conduction and gate-drive figures, which other
# checks judge) within 25 %, each other group within 20 %. At light load, where the
# switch closes on the idle ringing, the whole switch group within 20 % of the band
# between the ringing's valley and peak (or of the figure, where its phase is known).
# Every figure is printed.
# usage: switching_agreement.sh --list | CASE PATH/TO/sepic-cli [EMULATOR...]
set -u
source "$(dirname "$0")/lib.sh"
take_case_arguments "$@"
for name in fast-gate fast-gate-wide high-gm nonlinear-cgd output-charge light-0.02 light-0.05 \
  wide-light-0.02 wide-light-0.05 wide-light-0.1; do
  wanted "$name"
done
[ "$CASE" = --list ] && exit 0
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
  light-*)  # light-<load>: the defaults' report parts at that share of the full load
    share="${CASE#light-}"
    design=(--L1 6.731498208730957e-06 --L2 1.4068501791269043e-05 --Cp 2.3193490612733544e-05
            --Cout 0.0031831145016289106 --Cin 0.00031831145016289106 --Iout "$(awk -v s="$share" 'BEGIN { print 5 * s }')") ;;
  wide-light-*)  # the same on the 9-36 V to 12 V design at 9 V
    share="${CASE#wide-light-}"
    design=(--Vin_min 9 --Vin_typ 12 --Vin_max 36 --Vout 12 --F 200000 --L1 1.4e-05 --L2 1.4e-05 --Cp 2e-05
            --Cout 0.001 --Cin 0.0002 --Iout "$(awk -v s="$share" 'BEGIN { print 2 * s }')") ;;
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
  sed -E 's/.*"Psw_cond": ([^,]+).*"Psw_off": ([^,]+), "Psw_off_bound": ([^,]+).*"Pgate": ([^,]+).*"P_total": ([^,]+).*"P_total_valley": ([^,]+), "P_total_peak": ([^,}]+).*/\1 \4 \2 \3 \5 \6 \7/')"
light=0
case "$CASE" in *light-*) light=1 ;; esac
report="$(awk -v fixed="$fixed" -v light="$light" '
  BEGIN {
    split(fixed, f, " "); known = f[1] + f[2]; bounded = f[4] - f[3]
    # At light load, where the ringing'"'"'s phase at turn-on is unknown, the band about it.
    below = f[6] - f[5]; above = f[7] - f[5]
  }
  FNR == NR { if ($1 == "*" && $2 == "analysis") expected[tolower($3)] = $5; next }
  $2 == "=" && ($1 in expected) { measured[$1] = $3 }
  END {
    for (name in expected) {
      if (name !~ /^p_/ || name == "p_out") continue
      if (!(name in measured)) { print "missing " name; continue }
      e = expected[name] + 0; m = measured[name] + 0; tolerance = 0.2
      note = ""
      if (name == "p_switch" && light) {
        # Light load, the phase of the ringing at turn-on unknown: the whole switch group
        # against the band, 0 inside it, else the distance to its nearer end.
        low = e + below; high = e + above
        d = m < low ? (low - m) / low : m > high ? (m - high) / high : 0
        note = above > below ? sprintf(", band %.4g to %.4g", low, high) : ", the phase known"
      } else if (name == "p_switch") {
        name = "p_switching"; e -= known; m -= known; tolerance = 0.25
        note = sprintf(", with the turn-off bound %.4g (%+.1f %%)", e + bounded, 100 * (e + bounded - m) / m)
        d = (m - e) / e; if (d < 0) d = -d
      } else {
        d = (m - e) / e; if (d < 0) d = -d
      }
      # At light load only the switch is judged here: the conduction of the diode, the
      # windings and the capacitors follow the light-load currents, judged elsewhere.
      if (light && name != "p_switch") {
        printf "shown %s analysis %.4g simulated %.4g (%.1f %%)\n", name, e, m, 100 * d
        continue
      }
      printf "%s %s analysis %.4g simulated %.4g (%.1f %%)%s\n", (d <= tolerance ? "ok" : "FAR"), name, e, m, 100 * d, note
    }
  }' "$SCRATCH/case.cir" "$SCRATCH/case.log" | sort -k2)"
echo "$report" | sed "s/^/  $CASE: /"
[ -n "$report" ] && ! grep -qv '^\(ok\|shown\) ' <<<"$report"
expect "$CASE: every figure within its bound" $?
finish
