#!/usr/bin/env bash
# Whole-program checks of sepic-cli's commands on the stage at work: analyse, sweep,
# spice; their formats, usage errors and faults.
# usage: analysis.sh PATH/TO/sepic-cli [EMULATOR...]
set -u
CLI="$1"
shift
RUNNER=("$@")  # the emulator that runs the program, if any (lib.sh's run and cli use it)
source "$(dirname "$0")/lib.sh"
CR=$'\r'

# The table: the parts, a row per rating, the ESR budget and the warnings.
LC_ALL=C run analyse
expect_eq "analyse exit" 0 "$STATUS"
expect_has "analyse title" "Расчет SEPIC: каскад в работе" "$OUT"
expect_has "analyse columns" "Vin_min         Vin_typ         Vin_max" "$OUT"
expect_has "analyse part in use" "L1    6.731 мкГн      (минимум по отчету)" "$OUT"
expect_has "analyse row with units" "Пиковый ток ключа Isw_pk                            19.87 А         19.47 А         19.11 А" "$OUT"
expect_has "analyse ESR budget" "(ESR_max): 433 мкОм" "$OUT"
expect_has "analyse warning: quantity, value, limit, what to change" \
  "Vcp_ripple = 600 мВ, предел 583.9 мВ: пульсации на Cp больше Gcp" "$OUT"
run analyse --Cp 30e-6 --L1=10e-6
expect_has "a design without warnings says so" "Предупреждений нет." "$OUT"
expect_has "a chosen part with the report's minimum" "L1    10 мкГн         (выбрано; минимум по отчету 6.731 мкГн)" "$OUT"
run analyse --L2 1e-6
expect_has "below the critical load: the figures of discontinuous conduction, marked" \
  "Прерывистый режим (нагрузка ниже Iout_crit) при Vin_min, Vin_typ, Vin_max: " "$OUT"
expect_has "below the critical load: the duty that holds Vout" "Коэффициент заполнения D                              0.669" "$OUT"
expect_has "below the critical load: the warning" "Iout = 5 А, предел" "$OUT"
expect_has "a part below its minimum" "L2 = 1 мкГн, предел 14.07 мкГн" "$OUT"
LC_ALL=C run analyse --Vout 120 --Iout 0.5
expect_has "a duty above the limit, the limit in the text with a comma whatever the locale" \
  "предел 0.9: коэффициент заполнения выше 0,9, такой дают немногие контроллеры: поднимите Vin_min или снизьте Vout" "$OUT"

# JSON: the names tools rely on.
run analyse --json --ESR 0.001
expect_eq "analyse json exit" 0 "$STATUS"
expect_has "json inputs and results first" '{"inputs": {"Vin_min": 12, ' "$OUT"
expect_has "json parts in use" '"parts": {"L1": 6.731498208730957e-06, "L2": 1.4068501791269043e-05, "Cp": 2.3193490612733544e-05, "Cout": 0.0031831145016289106, "Cin": 0.00031831145016289106, "ESR": 0.001, "Rsrc": 0, "Lsrc": 0}' "$OUT"
expect_has "json points" '"points": [{"Vin": 12, "D": 0.6958047183820063, "Iin": 11.436809845982308, "dIL1": ' "$OUT"
expect_has "json point ends with Iout_crit and the mode" '"Vd_rev": 37.84002833253649, "Iout_crit": 1.255839889147291, "ccm": true}]' "$OUT"
expect_has "json losses at each source voltage" '"losses": [{"Psw_cond": 1.907257936656634, "Psw_on": 0, ' "$OUT"
expect_has "json losses count Cout's ESR" '"PCout": 0.05838242754497854, "P_total": 12.446741209875782, "P_total_valley": 12.446741209875782, "P_total_peak": 12.446741209875782, "KPD_total": 90.94431697666074}' "$OUT"
expect_has "json ESR budget" '"ESR_max": 0.000432967' "$OUT"
expect_has "json warnings" '"warnings": [{"quantity": "ESR", "value": 0.001, "limit": 0.000432967' "$OUT"
run analyse --json --L2 1e-6
expect_has "json: below the critical load, the duty that holds Vout" '{"Vin": 12, "D": 0.6689778405748785, "Iin": ' "$OUT"
expect_has "json: below the critical load, marked" '"Iout_crit": 6.057838705883702, "ccm": false}' "$OUT"
run analyse --json --Cp 30e-6
expect_has "json: no warnings" '"ESR_max": ' "$OUT"
expect_has "json: an empty warning list" '"warnings": []}' "$OUT"

# Faults: the report's statuses and texts.
run analyse --Vin_min 0
expect_eq "analyse fault exit" 1 "$STATUS"
expect_eq "analyse fault stderr" 'Floating point division by zero.
at Ai_min' "$ERR"
expect_eq "analyse fault: nothing on stdout" "" "$OUT"
run analyse --json --Cp 5e-324
expect_eq "a rating beyond double's range is a fault" '{"error": "Floating point overflow", "fault": "overflow", "at": "Vcp_ripple"}' "$OUT"

# Sweeps: CSV by default, a header and one row per point, CR LF.
run sweep
expect_eq "sweep exit" 0 "$STATUS"
expect_eq "sweep rows: three source voltages, ten loads" 31 "$(printf '%s\n' "$OUT" | wc -l)"
expect_eq "sweep header" "Vin,Iout,ccm,D,Aa,Pcp,Psw,Prl1,Prl2,Pd1,KPD,Iin,dIL1,dIL2,IL1_rms,IL1_pk,IL2_rms,IL2_pk,Isw_pk,Isw_rms,Id_avg,Id_pk,Id_rms,ICp_rms,Vcp_ripple,ICout_rms,Vout_ripple,ICin_rms,Vsw,Vd_rev,Iout_crit,Psw_cond,Psw_on,Psw_off,Psw_off_bound,Psw_Coss,Pgate,Pd_cond,Pd_Cj,Pd_Qrr,PL1_cu,PL1_core,PL2_cu,PL2_core,PCin,PCp,PCout,P_total,P_total_valley,P_total_peak,KPD_total,note$CR" \
  "$(printf '%s\n' "$OUT" | head -1)"
expect_eq "every CSV line ends in CR LF" 31 "$(printf '%s\n' "$OUT" | grep -c "$CR\$")"
expect_eq "every CSV row has the header's fields" 52 "$(printf '%s\n' "$OUT" | awk -F, '{print NF}' | sort -u)"
expect_has "a point below the critical load: its own duty, every figure, marked" \
  "12,0.5,false,0.45243434995874426,2.139692633254568," "$OUT"
expect_has "the boundary marked" ",1.1266297544238368,0.033730746904468714,0,0,0,0,0,0.2,0,0,0.11407202869029272,0,0.025513926891188133,0,0,0.010743981007461137,0,0.3840606834934107,0.3840606834934107,0.3840606834934107,97.01910218425581,discontinuous conduction$CR" "$OUT"
expect_has "the design's own point" "13,5,true,0.6763702784263963,2.089951056218328," "$OUT"
run sweep --vin 0:12:2
expect_eq "sweep with a faulting point goes on" 0 "$STATUS"
expect_has "the fault's row" "0,5,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,Floating point division by zero at Ai_min$CR" "$OUT"
expect_has "the next row" "12,5,true," "$OUT"
run sweep --json --vin 12:13:3 --load=0.5:1:2
expect_has "sweep json rows" '"rows": [
{"Vin": 12, "Iout": 2.5, "ccm": true, "D": ' "$OUT"
expect_eq "sweep json: points" 6 "$(printf '%s\n' "$OUT" | grep -c '^[,]*{"Vin"')"
expect_has "sweep json closes" '"Iout_crit": 1.255839889147291, "Psw_cond": ' "$OUT"
expect_has "sweep json closes with the efficiency" '"KPD_total": 91.90356319333874}]}' "$OUT"
run sweep --json --vin 0:0:1 --load 1:1:1
expect_has "sweep json fault row" '"KPD_total": null, "error": "Floating point division by zero", "fault": "zero-divide", "at": "Ai_min"}' "$OUT"
# A sweep whose every point faults computed nothing: its rows all the same, and a failure.
expect_eq "a sweep of faults only: status" 1 "$STATUS"
expect_has "a sweep of faults only: told" "every point of the sweep faulted" "$ERR"
run sweep --vin 0:0:1 --load 0.5:1:2
expect_eq "a CSV sweep of faults only: status" 1 "$STATUS"
expect_eq "a CSV sweep of faults only: its rows" 3 "$(printf '%s\n' "$OUT" | wc -l)"
# The source voltages of a range: its ends exactly as given, and no overflow where
# TO - FROM exceeds the largest double.
run sweep --vin 1e-5:3e-5:3 --load 1:1:1
expect_eq "sweep --vin 1e-5:3e-5:3 ends at TO, not 2.9999999999999997e-05" "3e-05" \
  "$(printf '%s\n' "$OUT" | tail -n 1 | cut -d, -f1)"
run sweep --vin -1e308:1e308:3 --load 1:1:1
expect_eq "sweep --vin -1e308:1e308:3 overflows nowhere, not -nan, inf, inf" "-1e+308 0 1e+308 " \
  "$(printf '%s\n' "$OUT" | tail -n +2 | cut -d, -f1 | tr '\n' ' ')"
run sweep --Vin_min 0
expect_eq "a design that faults before the sweep" 1 "$STATUS"

# A full disk is told with its reason, by every command.
for command in analyse "analyse --json" sweep spice; do
  # shellcheck disable=SC2086
  LC_ALL=C cli $command >/dev/full 2>"$SCRATCH/err"
  expect_eq "$command into a full disk: status" 3 "$?"
  expect_has "$command into a full disk: the reason" "cannot write to standard output: No space left on device" \
    "$(cat "$SCRATCH/err")"
done

# A closed pipe ends a long sweep at once.
start=$SECONDS
cli sweep --vin 1:100:1000000 2>/dev/null | head -c 100 >/dev/null
expect "a sweep into a closed pipe ends" $(( SECONDS - start > 20 ))

# Usage errors: status 2, the option named, nothing on stdout.
while IFS='|' read -r args message; do
  # shellcheck disable=SC2086
  run $args
  expect_eq "usage status: $args" 2 "$STATUS"
  expect_has "usage message: $args" "$message" "$ERR"
  expect_eq "usage, nothing written: $args" "" "$OUT"
done <<'CASES'
sweep --vin 36:9:5|--vin runs from FROM up to TO
sweep --vin 9:36:0|--vin needs at least one point
sweep --vin 9:36|--vin takes FROM:TO:POINTS
sweep --vin 9:x:3|--vin: FROM and TO must be numbers
sweep --vin 9:36:2.5|--vin: POINTS must be a whole number
sweep --vin 9:36:1|--vin with one point needs FROM equal to TO
sweep --load 0:1:5|--load: FROM must be above 0
sweep --json --csv|--json and --csv exclude each other
sweep --vin 9:9:1 --vin 9:9:1|--vin may be given once
analyse --L1 abc|--L1 takes a number in H, not abc
analyse --Cout 1e-6x|--Cout takes a number in F
analyse --L2 0|--L2 must be above 0
analyse --ESR -0.001|--ESR can't be negative
analyse --ESR nan|--ESR takes a number in OHM
analyse --Cin|--Cin needs F
analyse --csv|not expected: --csv
spice --vin twelve|--vin takes a number in V
spice --load 1:1:1|--load takes a number in times Iout, not 1:1:1
spice --RL1 -0.01|sepic-cli spice: RL1 is negative (-0.01 ohm)
spice --ac --Rcp -0.01|sepic-cli spice: Rcp is negative (-0.01 ohm)
spice --loop --RL2 -0.01|sepic-cli spice: RL2 is negative (-0.01 ohm)
spice --F -250000|sepic-cli: --L1: the report's minimum L1 is -6.731 uH
analyse --Qg abc|--Qg takes a number, not abc
analyse --Qgd -1e-9|--Qgd can't be negative
analyse --Vdrive 0|--Vdrive must be above 0
analyse --coupled 1|--coupled must be above 0 and below 1
analyse --coupled 0.999|--coupled: the coupling magnifies the drops of the windings' own ripples
sweep --coupled 0.99|--coupled: the coupling magnifies the drops
spice --coupled 0.99|--coupled: the coupling magnifies the drops
analyse --Qgd 1e-8 --Vdrive 10|--Qgd needs --Vdrive, --Vplateau and --Rdrive or --Rg
analyse --Qgs 1e-8 --Vdrive 5 --Vplateau 5 --Rg 1|--Vplateau must be below --Vdrive
sweep --Coss 1e-10 --Qoss 1e-9|give --Coss or --Qoss, not both
sweep --Qg 3e-8|--Qg needs --Vdrive
spice --rd 0.01|--rd needs --Vf0
analyse --coupled 0.9 --core-L2 1,1.5,2.5,10,5e-5,3e-6|--coupled windings share one core
analyse --core-L1 1,2,3|--core-L1 takes six numbers
analyse --core-L1 1,2,3,4,5,0|--core-L1 takes k,alpha,beta,N,Ae,Ve or Pv,Bpk,Fref,alpha,beta,N,Ae,Ve, each a number above 0
analyse --core-L2|--core-L2 needs K,ALPHA,BETA,N,AE,VE
--Qg 1e-8|not expected: --Qg
CASES

# Part data: every loss kind given shows in the table, the JSON and the sweep, the core
# loss with its caveat; the ratings stay those without.
data=(--Qg 28e-9 --Qgd 12e-9 --Qgs 6e-9 --Vplateau 4.5 --Coss 400e-12 --Vdrive 10 --Rdrive 2 --Rg 1.5
      --Vf0 0.35 --rd 0.01 --Cj 300e-12 --Qrr 20e-9 --ESR-in 0.005 --core-L1 3.2,1.46,2.75,10,5.2e-5,3.5e-6)
LC_ALL=C run analyse "${data[@]}"
expect_eq "analyse with part data exit" 0 "$STATUS"
expect_has "core loss caveat" "опубликованные модели расходятся с измерениями на десятки процентов" "$OUT"
expect_has "the ratings stay" "Пиковый ток ключа Isw_pk                            19.87 А         19.47 А         19.11 А" "$OUT"
run analyse --json "${data[@]}"
for name in Psw_on Psw_off Psw_Coss Pgate Pd_Cj Pd_Qrr PL1_core PCin; do
  value="$(grep -o "\"$name\": [^,]*" <<<"$OUT" | head -1 | cut -d' ' -f2)"
  expect "json $name given: above 0 ($value)" "$(awk -v v="$value" 'BEGIN { print (v > 0 ? 0 : 1) }')"
done
run sweep --vin 12:12:1 --load 0.01:1:3 "${data[@]}"
expect_has "sweep with part data: light load carries its losses" "12,0.05,false," "$OUT"

# Help: every input with what it is and its unit, for every command.
for command in analyse sweep spice; do
  run $command --help
  expect_eq "$command help exit" 0 "$STATUS"
  expect_has "$command help: inputs" '--Vin_min TEXT              minimum source voltage, V (default "12")' "$OUT"
  expect_has "$command help: parts" "--L1 H                      input inductor L1 in use, H" "$OUT"
  expect_has "$command help: ESR" "--ESR OHM                   equivalent series resistance of Cout, ohm (default 0)" "$OUT"
done
run sweep --help
expect_has "sweep help: ranges" "--vin FROM:TO:POINTS        source voltage from FROM to TO, V" "$OUT"
run --help
expect_has "the report's help names the commands" "sepic-cli analyse|sweep|spice|loop [OPTIONS]" "$OUT"
expect_has "the report's help: units" "--F TEXT                    switching frequency, Hz" "$OUT"

# The netlist: the parts in use and the duty of the chosen source voltage.
run spice --vin 13 --L1 10e-6
expect_eq "spice exit" 0 "$STATUS"
expect_has "spice title" "* SEPIC stage at Vin = 13 V, duty 0.6763702784263963, load 5 A" "$OUT"
expect_has "spice chosen part" "L1 in l1r 1e-05 IC=" "$OUT"
expect_has "spice measures" ".meas tran IL1_pk MAX i(L1)" "$OUT"
expect_has "spice ends" ".end" "$OUT"

# A report's minimum that no part can be: refused as the part's option, with why.
run analyse --Gcp -1e308 --json
expect_eq "a negative report minimum: a usage error" 2 "$STATUS"
expect_has "a negative report minimum: the part and why" "--Cp: the report's minimum Cp is" "$ERR"
expect_eq "a negative report minimum: nothing rated" "" "$OUT"

# A rating the relations leave below 0 (a gigavolt source behind half an ohm: a duty of
# 1e-8) is that point's fault, never a figure.
run sweep --Vin_min 1e9 --Rsrc 0.5 --vin 1e9:1e9:1 --load 1:1:1
expect_has "a negative rating: the point's fault" "Invalid floating point operation at Vd_rev" "$OUT"

finish
