#!/usr/bin/env bash
# Whether two builds of sepic-cli print the same sweeps, byte for byte: a speed change
# to the sweep must not move one. Runs each sweep below (CSV and JSON) with both
# programs and compares standard output, standard error and the exit status. The
# sweeps reach every kind of row: continuous and discontinuous points, coupled
# windings, a source impedance, infeasible points, faults (overflow, a zero source
# voltage, loads near the smallest double), every point faulted, fields written with
# a decimal comma, and big grids whose rows cross many output blocks.
#   usage: bench/sweep-bytes.sh BEFORE_CLI AFTER_CLI   (prints each case; exit 1 on a difference)
set -uo pipefail

[ $# = 2 ] || { echo "usage: bench/sweep-bytes.sh BEFORE_CLI AFTER_CLI" >&2; exit 2; }
before="$1" after="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

parts=(--Qg 28e-9 --Qgd 12e-9 --Qgs 6e-9 --Vplateau 4.5 --Coss 400e-12 --Vdrive 10 --Rdrive 2 --Rg 1.5
       --Rds-factor 1.4 --Vf0 0.35 --rd 0.01 --Cj 300e-12 --Qrr 20e-9 --ESR-in 0.005 --ESR 0.002
       --core-L1 3.2,1.46,2.75,10,5.2e-5,3.5e-6 --core-L2 3.2,1.46,2.75,14,5.2e-5,3.5e-6)
cases=(
  ""
  "--vin 9:36:300 --load 0.1:1:300"
  "--vin 9:36:200 --load 0.01:1.2:200 ${parts[*]}"
  "--vin 13:13.5:50 --load 0.01:0.3:80 ${parts[*]}"
  "--vin 0.5:40:60 --load 0.001:4:60 ${parts[*]}"
  "--vin -1e308:1e308:9 --load 1e-300:1e300:9"
  "--vin 0:24:5 --load 4.9e-324:1e-310:6 ${parts[*]}"
  "--vin 12:12:1 --load 1e308:1.7e308:4"
  "--vin 9:30:40 --load 0.02:1:40 --coupled 0.9 --Qoss 15e-9 --Vf0 0.3 --core-L1 300,0.1,100000,1.5,2.6,12,6e-5,4e-6"
  "--vin 9:30:30 --load 0.05:1:30 --Rsrc 0.05 --Lsrc 2e-6 --L1 22e-6 --L2 47e-6 --Cp 4.7e-6 --Cout 2e-3 --Cin 1e-5 ${parts[*]}"
  "--Vin_min 9 --Vin_typ 12,5 --Vin_max 36 --Vout 12,0 --Iout 2,5 --F 200000 --Rcp 0,02 --load 0.01:1:25"
  "--Vin_min 3 --Vin_typ 3 --Vin_max 3 --Vout 11,8 --Iout 6,5"
  "--vin 5:36:7 --Vd x --Gcp 0,5 --dVout 1e-9"
)

differences=0
index=0
for args in "${cases[@]}"; do
  for format in --csv --json; do
    index=$((index + 1))
    # shellcheck disable=SC2086  # each case is a list of words
    "$before" sweep $format $args >"$work/b.out" 2>"$work/b.err"
    echo $? >"$work/b.rc"
    # shellcheck disable=SC2086
    "$after" sweep $format $args >"$work/a.out" 2>"$work/a.err"
    echo $? >"$work/a.rc"
    lines="$(wc -l <"$work/b.out")"
    if cmp -s "$work/b.out" "$work/a.out" && cmp -s "$work/b.err" "$work/a.err" && cmp -s "$work/b.rc" "$work/a.rc"; then
      echo "same      $index: sweep $format ${args:0:70} ($lines lines, status $(cat "$work/b.rc"))"
    else
      echo "DIFFERENT $index: sweep $format $args"
      cmp "$work/b.out" "$work/a.out" | head -1
      differences=$((differences + 1))
    fi
  done
done
echo "$differences of $index sweeps differ"
[ "$differences" = 0 ]
