#!/usr/bin/env bash
# Whole-program checks of sepic-cli loop: the table, JSON and CSV, and the options the
# loop can't be designed with (usage errors, status 2, naming the option).
# usage: loop.sh PATH/TO/sepic-cli [EMULATOR...]
set -u
CLI="$1"
shift
RUNNER=("$@")
source "$(dirname "$0")/lib.sh"
CR=$'\r'

LC_ALL=C run loop
expect_eq "loop exit" 0 "$STATUS"
expect_has "loop title" "Расчет SEPIC: контур регулирования" "$OUT"
expect_has "loop operating point" "  D     0.6958" "$OUT"
expect_has "loop names the RHP zero" "Наименьший нуль в правой полуплоскости: 22.54 кГц" "$OUT"
expect_has "loop: Type III in voltage mode, snapped beside exact" "R2  2.2 кОм       (расчет 2.228 кОм)" "$OUT"
expect_has "loop: target beside achieved" "Частота среза fc                5.636 кГц     5.582 кГц" "$OUT"

run loop --json --mode current --rsense 0.01
expect_eq "loop json exit" 0 "$STATUS"
expect_has "json operating point" '"operating_point": {"Vin": 12, "Iout": 5, "D": 0.6958047183820063, ' "$OUT"
expect_has "json current mode" '"mode": "current", "modulator": {"Rsense": 0.01, ' "$OUT"
expect_has "json poles" '"poles": [{"f": ' "$OUT"
expect_has "json a real zero has no Q" '"Q": null, "rhp": true}' "$OUT"
expect_has "json Type II by default in current mode" '"compensator": {"type": 2, "R1": 10000, "Rb": 523, ' "$OUT"
expect_has "json warnings last" '"warnings": [' "$OUT"

# CSV: the columns, F/1000 to F/2 in whole steps, and phases without jumps.
run loop --csv --points 185
expect_eq "loop csv exit" 0 "$STATUS"
expect_eq "csv header" "f,Gvd_dB,Gvd_deg,Gp_dB,Gp_deg,Gc_dB,Gc_deg,T_dB,T_deg,Gvg_dB,Gvg_deg,Zout_dBohm,Zout_deg$CR" \
  "$(head -1 <<<"$OUT")"
expect_eq "csv: 500 frequencies for 185 a decade" 501 "$(wc -l <<<"$OUT")"
expect_eq "csv from F/1000" "250" "$(sed -n 2p <<<"$OUT" | cut -d, -f1)"
expect_eq "csv to F/2" "125000" "$(tail -1 <<<"$OUT" | cut -d, -f1)"
awk -F, 'NR > 2 { for (i = 3; i <= NF; i += 2) { d = $i - last[i]; if (d > 180 || d < -180) bad = 1 } }
         NR > 1 { for (i = 3; i <= NF; i += 2) last[i] = $i } END { exit bad }' <<<"$OUT"
expect "csv phases unwrapped" $?

# Options the loop can't be designed with, and options that do nothing.
while IFS="|" read -r args message; do
  # shellcheck disable=SC2086
  run $args
  expect_eq "status: $args" 2 "$STATUS"
  expect_has "usage message: $args" "$message" "$ERR"
  expect_eq "nothing on stdout: $args" "" "$OUT"
done <<'CASES'
loop --fc 125000|--fc must be below F/2
loop --fc 0|--fc must be a number above 0
loop --pm 90|--pm must be between 0 and 90 degrees
loop --pm -5|--pm must be between 0 and 90 degrees
loop --mode current|--rsense is required in current mode
loop --mode current --rsense 0.01 --vramp 2|--vramp applies to voltage mode only
loop --se 1e5|--se applies to current mode only
loop --mode pwm|--mode is voltage or current, not pwm
loop --type 4|--type is 2 or 3, not 4
loop --vref 30|--vref must be below Vout
loop --fc abc|--fc takes a number in Hz, not abc
loop --load 0.1|--load puts the operating point in discontinuous conduction
loop --json --decimal-separator ,|--decimal-separator does nothing with --json
loop --points 10|--points does nothing without --csv
spice --fc 5000|--fc does nothing without --ac or --loop
spice --ac --inject 1000|--inject does nothing with --ac
spice --loop --inject -3|--inject must be a number above 0
loop --fc 4.9e-324|--fc must be at least F/1000
loop --fc 1e-5|--fc must be at least F/1000
loop --fc 249.9|--fc must be at least F/1000
spice --loop --fc 1e-5|--fc must be at least F/1000
loop --mode current --rsense 0.01 --se 0|--se must be a number above 0
loop --csv --points 1.5|--points must be a whole number from 1 to 10000, not 1.5
loop --csv --points 0.5|--points must be a whole number from 1 to 10000, not 0.5
loop --csv --points 0|--points must be a whole number from 1 to 10000, not 0
loop --csv --points 1e9|--points must be a whole number from 1 to 10000, not 1e9
loop --csv --points 10001|--points must be a whole number from 1 to 10000, not 10001
loop --csv --points 4294967298|--points must be a whole number from 1 to 10000
spice --ac --points 1e9|--points must be a whole number from 1 to 10000
loop --Rsrc 1|not expected: --Rsrc
loop --Lsrc 1e-6|not expected: --Lsrc
loop --Cin 1e-6|not expected: --Cin
loop --Qg 1e-8 --Vdrive 10|not expected: --Qg
loop --coupled 0.9|not expected: --coupled
loop --Rds-factor 1.5|not expected: --Rds-factor
loop --ESR-in 0.01|not expected: --ESR-in
loop --core-L1 3.2,1.46,2.75,10,5.2e-5,3.5e-6|not expected: --core-L1
loop --vin 100|--vin puts the operating point in discontinuous conduction
analyse --Vplateau 4|--Vplateau needs --Qgd or --Qgs
analyse --Rdrive 2|--Rdrive needs --Qgd or --Qgs
analyse --Rg 2|--Rg needs --Qgd or --Qgs
sweep --Vdrive 10|--Vdrive needs --Qg, --Qgd or --Qgs
spice --loop --F 1e300|--L1 and the other parts give the stage no steady state
CASES

# A higher source voltage widens the ripple: the refusal never advises it.
run loop --vin 100
case "$ERR" in *"raise --load or --vin"* | *"raise --vin"*) expect "discontinuous: no advice to raise --vin" 1 ;;
  *) expect "discontinuous: no advice to raise --vin" 0 ;; esac

# Options whose design has a figure that is not finite: a fault naming it (status 1),
# nothing on stdout but the JSON fault.
while IFS="|" read -r args quantity; do
  # shellcheck disable=SC2086
  run $args
  expect_eq "fault status: $args" 1 "$STATUS"
  expect_has "fault names the figure: $args" "at $quantity" "$ERR"
  expect_eq "fault: nothing on stdout: $args" "" "$OUT"
done <<'CASES'
loop --vramp 1e308|R2
loop --csv --vramp 1e308|R2
loop --mode current --rsense 1e308|Se
loop --mode current --rsense 0.01 --se 1e308|R2
loop --Iout 1e-300|boost
loop --vref 2.2250738585072014e-308|divider_vout
loop --Rcp 0 --dVout 1e-300|vc_ripple
spice --ac --vramp 1e308|R2
analyse --Qg 1e308 --Vdrive 10|Pgate
CASES
run analyse --json --Qg 1e308 --Vdrive 10
expect_eq "a loss that overflows, as JSON" '{"error": "Floating point overflow", "fault": "overflow", "at": "Pgate"}' "$OUT"

# Whatever succeeds prints no number that isn't one, in any of the loop's outputs.
for args in "loop" "loop --json" "loop --csv" "spice --ac" "spice --loop" "spice --loop --inject 5000" \
  "loop --json --mode current --rsense 0.01" "loop --csv --fc 250" "loop --json --fc 124999" \
  "loop --json --Iout 1e-3 --L1 1 --L2 1" "loop --json --vramp 1e-300" "loop --json --mode current --rsense 1e-300" \
  "loop --json --mode current --rsense 0.01 --se 1e-300" "loop --json --F 1e-300" "spice --loop --F 1e9" \
  "loop --Iout 1e-300 --lang en" "analyse --json --Vplateau 9.999999999999998 --Vdrive 10 --Qgd 1e-9 --Rdrive 1"; do
  # shellcheck disable=SC2086
  run $args
  if [ "$STATUS" = 0 ]; then
    case "$OUT" in *inf* | *nan* | *INF* | *NAN*) expect "no non-finite number with status 0: $args" 1 ;;
      *) expect "no non-finite number with status 0: $args" 0 ;; esac
  else
    expect_eq "refused or faulted, with nothing but a JSON fault on stdout: $args" "" "$(grep -v '"fault"' <<<"$OUT")"
  fi
done

# Type III has no higher type to advise.
run loop --fc 60000 --lang en
expect_has "type III: a boost beyond reach" "exceeds what even type III gives: lower --fc" "$OUT"
case "$OUT" in *"choose type III"*) expect "type III is not told to choose type III" 1 ;;
  *) expect "type III is not told to choose type III" 0 ;; esac
run loop --type 2 --lang en
expect_has "type II is" "choose type III" "$OUT"

# A tiny current is written with its exponent, not a pico prefix.
run loop --lang en --Iout 1e-3 --L1 1 --L2 1
expect_has "a milliampere keeps its prefix" "Iout  1 mA" "$OUT"

# The switching edges beyond the period: warned, named, in both languages.
run analyse --Vplateau 9.999999999999998 --Vdrive 10 --Qgd 1e-9 --Rdrive 1 --lang en
expect_eq "edges beyond the period: status" 0 "$STATUS"
expect_has "edges beyond the period: named" "t_on = " "$OUT"
expect_has "edges beyond the period: the limit is the period" "limit 4 us: the gate charges leave" "$OUT"
run analyse --Vplateau 9.999999999999998 --Vdrive 10 --Qgd 1e-9 --Rdrive 1
expect_has "edges beyond the period, in Russian" "предел 4 мкс: при таких зарядах затвора" "$OUT"

# The Bode rows: each the same whatever the grid that prints it, and streamed.
run loop --csv --points 1
coarse="$OUT"
run loop --csv --points 50
expect_eq "the row at F/2 the same for 1 and 50 a decade" "$(tail -1 <<<"$coarse")" "$(tail -1 <<<"$OUT")"
expect_eq "the row at F/1000 the same" "$(sed -n 2p <<<"$coarse")" "$(sed -n 2p <<<"$OUT")"
expect_eq "the row at F/2 sqrt(1/500) the same" "$(sed -n 3p <<<"$coarse")" "$(grep '^5590.169943749474,' <<<"$OUT")"
run loop --csv --points 1 --L1 47e-6 --L2 22e-6
coarse="$OUT"
run loop --csv --points 50 --L1 47e-6 --L2 22e-6
expect_eq "L1 > L2: the row at F/2 the same for 1 and 50 a decade" "$(tail -1 <<<"$coarse")" "$(tail -1 <<<"$OUT")"
run loop --csv --points 10000
expect_eq "the most points: floor(log10(500) 10000) + 1 rows and the header" 26991 "$(wc -l <<<"$OUT")"

run loop --help
expect_has "loop help: fc with its unit" "--fc HZ" "$OUT"
expect_has "loop help: parts" "--L1 H                      input inductor L1 in use, H" "$OUT"

finish
