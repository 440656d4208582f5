#!/usr/bin/env bash
# The command lines whose bytes every edition must give alike (tests/cli/editions_match.sh
# for Windows, tests/web/console-match.mjs for node): for each design of a small table,
# the loop's JSON and Bode CSV in both modes, the sweep with every part figure and both
# cores (apart and coupled), and the three netlists. These go through the elementary
# functions (pow, log10, tan, the phase's atan2, complex division) where each system's
# library rounds its own way. One command line a line, the arguments apart by spaces.
#   usage: edition_cases.sh
set -eu

# The designs: source range, output, load, frequency and the parts' resistances.
designs=(
  ""
  "--Vin_min 9 --Vin_typ 12 --Vin_max 36 --Vout 12 --Iout 2 --F 500000"
  "--Vin_min 3 --Vin_typ 3.3 --Vin_max 4.2 --Vout 5 --Iout 0.5 --F 1e6 --RL1 0.02 --RL2 0.03"
  "--Vin_min 18 --Vin_typ 24 --Vin_max 30 --Vout 48 --Iout 1 --F 100000 --RL1 0.1 --RL2 0.2 --Gcp 10"
  "--Vin_min 5 --Vin_typ 12 --Vin_max 20 --Vout 15 --Iout 3 --F 300000 --Vd 0.6 --dVout 0.05"
)
figures="--Qg 2.2e-8 --Qgd 6e-9 --Qgs 5e-9 --Vplateau 4.5 --Coss 3e-10 --Vdrive 10 --Rdrive 2 --Rg 1.5"
figures+=" --Rds-factor 1.4 --Vf0 0.3 --rd 0.02 --Cj 2e-10 --Qrr 1e-8 --ESR-in 0.01 --ESR 0.005"
cores="--core-L1 2.5,1.45,2.6,12,4e-5,3e-6 --core-L2 0.5,100000,2e-2,1.45,2.6,16,4e-5,3e-6"
coupled="--coupled 0.95 --core-L1 2.5,1.45,2.6,12,4e-5,3e-6 --Lsrc 1e-6 --Rsrc 0.05"
current="--mode current --rsense 0.02"

for design in "${designs[@]}"; do
  echo "loop --json $design"
  echo "loop --csv --points 20 $design"
  echo "loop --json $current $design"
  echo "loop --csv --points 10 $current --type 3 $design"
  echo "sweep --csv --load 0.05:1:4 $figures $cores $design"
  echo "sweep --json --load 0.2:1:2 $figures $coupled $design"
  echo "spice $figures $cores $design"
  echo "spice --loop $design"
  echo "spice --loop $current --load 0.5 $design"
  echo "spice --ac --points 5 $design"
done
