#!/usr/bin/env bash
# The loop designer against ngspice:
#  - the averaged netlist (spice --ac) against the model's Gvd (loop --csv) for three
#    designs, within 0.5 dB and 3 deg from F/1000 to F/5;
#  - the switching stage closed by the designed compensator (spice --loop --inject)
#    with a sine in the duty: Gvd at four frequencies below F/5 within 1 dB and 5 deg,
#    and the phase margin at the crossover within 10 deg of the one achieved;
#  - a load step from half to full load that settles without sustained oscillation.
# Each simulation is a case (lib.sh).
# usage: loop_agreement.sh --list | CASE | --all PATH/TO/sepic-cli [EMULATOR...]
set -u
source "$(dirname "$0")/lib.sh"
take_case_arguments "$@"
require_ngspice

# ac_agreement NAME CSV LOG FMAX: ngspice's printed rows (index, f, dB, radians) beside
# the CSV's row of the same frequency (both space them as .ac dec does).
ac_agreement() {
  local report
  report="$(awk -v fmax="$4" '
    BEGIN { FS = "[ ,\t]+"; pi = 3.141592653589793 }
    FNR == NR { if (FNR > 1) { key = sprintf("%.5e", $1); db[key] = $2; deg[key] = $3 }; next }
    $1 ~ /^[0-9]+$/ && NF >= 4 {
      f = $2 + 0; key = sprintf("%.5e", f)
      if (!(key in db) || f > fmax * 1.000001 || seen[key]++) next
      n++
      dd = $3 - db[key]; if (dd < 0) dd = -dd
      dp = $4 * 180 / pi - deg[key]; dp -= 360 * int(dp / 360)
      if (dp > 180) dp -= 360; if (dp < -180) dp += 360; if (dp < 0) dp = -dp
      if (dd > maxdb) maxdb = dd
      if (dp > maxdeg) maxdeg = dp
    }
    END {
      printf "%s: %d frequencies, largest difference %.4f dB, %.4f deg\n", (n > 50 && maxdb <= 0.5 && maxdeg <= 3 ? "ok" : "FAR"), n, maxdb, maxdeg
    }' "$2" "$3")"
  echo "  $1: $report"
  [[ "$report" == ok* ]]
  expect "$1: averaged netlist within 0.5 dB and 3 deg of Gvd up to F/5" $?
}

# meas NAME LOG: a .meas result.
meas() { awk -v name="$1" '$1 == name && $2 == "=" { print $3; exit }' "$2"; }

# injected LOG: "Gvd_dB Gvd_deg T_dB T_deg" from the integrals: O / G and -X / Y.
injected() {
  awk '
    $2 == "=" { v[$1] = $3 }
    END {
      pi = 3.141592653589793
      gs = v["g_s"]; gc = v["g_c"]; d = gs * gs + gc * gc
      gr = (v["o_s"] * gs + v["o_c"] * gc) / d; gi = (v["o_c"] * gs - v["o_s"] * gc) / d
      ys = v["y_s"]; yc = v["y_c"]; d = ys * ys + yc * yc
      tr = -(v["x_s"] * ys + v["x_c"] * yc) / d; ti = -(v["x_c"] * ys - v["x_s"] * yc) / d
      printf "%.4f %.3f %.4f %.3f\n", 10 * log(gr * gr + gi * gi) / log(10), atan2(gi, gr) * 180 / pi,
             10 * log(tr * tr + ti * ti) / log(10), atan2(ti, tr) * 180 / pi
    }' "$1"
}

# The phase difference a - b folded into -180..180, as a magnitude.
phase_apart() { awk -v a="$1" -v b="$2" 'BEGIN { d = a - b; d -= 360 * int(d / 360); if (d > 180) d -= 360; if (d < -180) d += 360; print (d < 0 ? -d : d) }'; }
within() { awk -v a="$1" -v limit="$2" 'BEGIN { exit !(a <= limit) }'; }

# 1. The averaged netlist on three designs.
while IFS="|" read -r name fmax args; do
  wanted "averaged netlist: $name" || continue
  # shellcheck disable=SC2086
  cli loop --csv $args >"$SCRATCH/$name.csv" && cli spice --ac $args >"$SCRATCH/$name.cir"
  expect "$name: model and netlist written" $?
  (cd "$SCRATCH" && ngspice -b "$name.cir" >"$name.log" 2>&1)
  expect "$name: ngspice ran the averaged netlist" $?
  ac_agreement "$name" "$SCRATCH/$name.csv" "$SCRATCH/$name.log" "$fmax"
done <<'CASES'
default|50000|
wide-input at 9 V|40000|--Vin_min 9 --Vin_typ 12 --Vin_max 36 --Vout 12 --Iout 2 --F 200000
1 MHz with chosen parts and ESR|200000|--Vin_min 3 --Vin_typ 3.6 --Vin_max 4.2 --Vout 3.3 --Iout 0.5 --F 1e6 --vin 4.2 --L1 15e-6 --Cout 100e-6 --ESR 0.01
CASES

# 2. Duty injection in the closed switching loop (the default design): at the CSV's
# frequencies nearest F/100, F/40, F/15 and F/6, and at the achieved crossover.
for divisor in 100 40 15 6; do
  wanted "injection near F/$divisor" || continue
  [ -f "$SCRATCH/default.csv" ] || cli loop --csv >"$SCRATCH/default.csv"
  row="$(awk -F, -v target="$((250000 / divisor))" 'NR > 1 { d = log($1 / target); if (d < 0) d = -d; if (best == "" || d < best) { best = d; line = $0 } } END { print line }' "$SCRATCH/default.csv")"
  f="${row%%,*}"
  IFS=, read -r _ model_db model_deg _ <<<"$row"
  cli spice --loop --inject "$f" >"$SCRATCH/inject.cir"
  (cd "$SCRATCH" && ngspice -b inject.cir >inject.log 2>&1)
  expect "injection at $f Hz: ngspice ran" $?
  read -r sim_db sim_deg _ _ <<<"$(injected "$SCRATCH/inject.log")"
  apart_db="$(awk -v a="$sim_db" -v b="$model_db" 'BEGIN { d = a - b; print (d < 0 ? -d : d) }')"
  apart_deg="$(phase_apart "$sim_deg" "$model_deg")"
  echo "  Gvd at $f Hz: model $model_db dB $model_deg deg, switching $sim_db dB $sim_deg deg"
  within "$apart_db" 1 && within "$apart_deg" 5
  expect "Gvd at $f Hz within 1 dB and 5 deg of the model" $?
done
# crossover_margin MODE ARGS...: the loop gain injected at the achieved crossover, in
# voltage mode and in peak current mode (the latch, the sensed current and the
# compensating ramp against the sampled-data model).
crossover_margin() {
  local mode="$1" json fc pm t_db t_deg measured_pm
  shift
  wanted "$mode at the crossover" || return 0
  json="$(cli loop --json "$@")"
  fc="$(grep -o '"fc": [-0-9.e+]*, "pm"' <<<"$json" | tail -1 | sed 's/"fc": \([^,]*\),.*/\1/')"
  pm="$(grep -o '"pm": [-0-9.e+]*, "gm"' <<<"$json" | sed 's/"pm": \([^,]*\),.*/\1/')"
  cli spice --loop --inject "$fc" "$@" >"$SCRATCH/crossover.cir"
  (cd "$SCRATCH" && ngspice -b crossover.cir >crossover.log 2>&1)
  expect "$mode: injection at the crossover: ngspice ran" $?
  read -r _ _ t_db t_deg <<<"$(injected "$SCRATCH/crossover.log")"
  measured_pm="$(awk -v t="$t_deg" 'BEGIN { p = 180 + t; p -= 360 * int(p / 360); if (p > 180) p -= 360; print p }')"
  echo "  $mode: at the crossover $fc Hz: |T| $t_db dB, phase margin $measured_pm deg (achieved by design $pm deg)"
  within "$(phase_apart "$measured_pm" "$pm")" 10
  expect "$mode: phase margin by injection within 10 deg of the achieved one" $?
}
crossover_margin "voltage mode"
crossover_margin "current mode" --mode current --rsense 0.01

# 3. The load step from half to full load.
# (The last case: the others end here.)
wanted "load step" || { finish; exit; }
cli spice --loop >"$SCRATCH/step.cir"
(cd "$SCRATCH" && ngspice -b step.cir >step.log 2>&1)
expect "load step: ngspice ran" $?
for name in before_avg before_pp after_min after_max end_avg end_pp; do
  declare "$name=$(meas "$name" "$SCRATCH/step.log")"
done
echo "  load step: before ${before_avg} V (pp ${before_pp}), after ${after_min}..${after_max} V, end ${end_avg} V (pp ${end_pp})"
# Settled: back within 0.5 % of the level before the step, and ripple at most that of
# the doubled load with some room, not a sustained swing.
awk -v b="$before_avg" -v e="$end_avg" 'BEGIN { d = (e - b) / b; exit !(d < 0.005 && d > -0.005) }'
expect "load step: the output returns to its level" $?
awk -v b="$before_pp" -v e="$end_pp" -v v="$before_avg" 'BEGIN { exit !(e <= 3 * b + 0.002 * v) }'
expect "load step: no sustained oscillation at the end" $?
awk -v lo="$after_min" -v b="$before_avg" 'BEGIN { exit !(lo < b) }'
expect "load step: the output dips as the load steps" $?

finish
