#!/usr/bin/env bash
# The losses, light load and coupled windings against ngspice's switching simulation of
# the netlists sepic-cli writes, which ngspice runs unchanged:
#  - real parts: the switch a VDMOS built from its charges and driven through its gate
#    resistances, the diode with its junction capacitance: on three designs at full and
#    half load, each group's loss (switch with its gate drive, diode, inductors' copper,
#    capacitors' ESR) within 20 % of the simulated averaged v i, the efficiency within
#    1 point;
#  - coupled windings: each winding's ripple within 3 % of the relation;
#  - light load: open loop at the duty solved for discontinuous conduction, the output
#    voltage within 1 % of Vout at a tenth and at half the critical load.
# Every figure is printed. Each simulation is a case (lib.sh).
# usage: losses_agreement.sh --list | CASE | --all PATH/TO/sepic-cli [EMULATOR...]
set -u
source "$(dirname "$0")/lib.sh"
take_case_arguments "$@"
require_ngspice

# judge NAME NETLIST LOG JUDGED: each figure the netlist names after "* analysis" whose
# name matches the pattern JUDGED against the simulated one; KPD_total by points, dIL by
# 3 %, Vout_avg by 1 %, the rest by 20 %.
judge() {
  local report
  report="$(awk -v judged="$4" '
    FNR == NR { if ($1 == "*" && $2 == "analysis") expected[tolower($3)] = $5; next }
    $2 == "=" && ($1 in expected) { measured[$1] = $3 }
    END {
      for (name in expected) {
        if (name !~ judged || name == "p_out") continue
        if (!(name in measured)) { print "missing " name; continue }
        e = expected[name] + 0; m = measured[name] + 0
        if (name == "kpd_total") {
          d = m - e; if (d < 0) d = -d
          printf "%s %s analysis %.4g simulated %.4g (%.2f points)\n", (d <= 1 ? "ok" : "FAR"), name, e, m, d
          continue
        }
        tolerance = name ~ /^dil/ ? 0.03 : name == "vout_avg" ? 0.01 : 0.2
        d = (m - e) / e; if (d < 0) d = -d
        printf "%s %s analysis %.4g simulated %.4g (%.2f %%)\n", (d <= tolerance ? "ok" : "FAR"), name, e, m, 100 * d
      }
    }' "$2" "$3" | sort -k2)"
  echo "$report" | sed "s/^/  $1: /"
  [ -n "$report" ] && ! grep -qv '^ok ' <<<"$report"
  expect "$1: every figure within its bound" $?
}

# simulate NAME JUDGED ARGS...: writes the netlist, runs it, judges it: the case NAME.
simulate() {
  local name="$1" judged="$2"
  shift 2
  wanted "$name" || return 0
  cli spice "$@" >"$SCRATCH/$name.cir"
  expect "$name: netlist written" $?
  (cd "$SCRATCH" && ngspice -b "$name.cir" >"$name.log" 2>&1)
  expect "$name: ngspice ran it" $?
  judge "$name" "$SCRATCH/$name.cir" "$SCRATCH/$name.log" "$judged"
}

# The parts of a design's report, as options, so that the half load keeps them (the
# ESR, which the design gives, left out).
report_parts() {
  cli analyse --json "$@" | grep -o '"parts": {[^}]*}' |
    sed -E 's/"parts": \{//; s/\}//; s/"([A-Za-z0-9]+)": ([^,]+),?/--\1 \2/g; s/--ESR [^ ]+//'
}

while IFS="|" read -r name design data; do
  parts=""
  # shellcheck disable=SC2086
  [ "$CASE" = --list ] || parts="$(report_parts $design)"
  iout="$(sed -nE 's/.*--Iout ([^ ]+).*/\1/p' <<<"$design")"
  half="$(awk -v i="${iout:-5}" 'BEGIN { print i / 2 }')"
  # shellcheck disable=SC2086
  simulate "$name, full load" "^(p_|kpd)" $design $parts $data
  # shellcheck disable=SC2086
  simulate "$name, half load" "^(p_|kpd)" $(sed -E 's/--Iout [^ ]+//' <<<"$design") --Iout "$half" $parts $data
done <<'CASES'
default|--Vin_min 12|--Qg 28e-9 --Qgd 12e-9 --Qgs 6e-9 --Vplateau 4.5 --Coss 400e-12 --Vdrive 10 --Rdrive 2 --Rg 1.5 --Vf0 0.35 --rd 0.01 --Cj 300e-12 --ESR-in 0.005
wide-input at 9 V|--Vin_min 9 --Vin_typ 12 --Vin_max 36 --Vout 12 --Iout 2 --F 200000|--Qg 14e-9 --Qgd 5e-9 --Qgs 3e-9 --Vplateau 4 --Coss 200e-12 --Vdrive 10 --Rdrive 3 --Rg 1 --Rds-factor 1.5 --Vf0 0.3 --rd 0.02 --Cj 150e-12 --ESR-in 0.01
24 V 3 A at 18 V|--Vin_min 18 --Vin_typ 24 --Vin_max 32 --Vout 24 --Iout 3 --F 150000 --ESR 0.005|--Qg 40e-9 --Qgd 15e-9 --Qgs 8e-9 --Vplateau 5 --Coss 300e-12 --Vdrive 12 --Rdrive 2.5 --Rg 2 --Rds-factor 1.6 --Vf0 0.45 --rd 0.015 --Cj 250e-12 --ESR-in 0.008
CASES

# Windings on one core: the relation's ripples against the simulated ones. Coupling
# magnifies any difference between the windings' voltages (1 % of it moves the ripple
# by 10 % at K = 0.9), so the resistances are kept small: the relation is what is judged.
small=(--RL1 1e-4 --RL2 1e-4 --Rsw 1e-4 --Rcp 1e-4)
simulate "coupled 0.9" "^dil" --L1 10e-6 --L2 10e-6 --coupled 0.9 "${small[@]}"
simulate "coupled 0.5" "^dil" --L1 10e-6 --L2 10e-6 --coupled 0.5 "${small[@]}"

# Below the critical load of Vin_min, with the report's parts but a small Cout, so that
# the output settles within the simulated time.
while IFS="|" read -r name design; do
  parts="" critical=""
  if [ "$CASE" != --list ]; then
    # shellcheck disable=SC2086
    parts="$(report_parts $design | sed -E 's/--Cout [^ ]+//')"
    # shellcheck disable=SC2086
    critical="$(cli analyse --json $design | grep -o '"Iout_crit": [0-9.e+-]*' | head -1 | cut -d' ' -f2)"
  fi
  for fraction in 0.1 0.5; do
    load="$(awk -v c="$critical" -v f="$fraction" 'BEGIN { print c * f }')"
    # shellcheck disable=SC2086
    simulate "$name at $fraction of the critical load" "^vout_avg" $(sed -E 's/--Iout [^ ]+//' <<<"$design") \
      $parts --Cout 2e-6 --Iout "$load"
  done
done <<'CASES'
wide-input at 9 V|--Vin_min 9 --Vin_typ 12 --Vin_max 36 --Vout 12 --Iout 2 --F 200000
5 V to 12 V at 500 kHz|--Vin_min 4.5 --Vin_typ 5 --Vin_max 5.5 --Vout 12 --Iout 1 --F 500000
24 V 3 A at 18 V|--Vin_min 18 --Vin_typ 24 --Vin_max 32 --Vout 24 --Iout 3 --F 150000
CASES

finish
