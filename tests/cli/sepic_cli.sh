#!/usr/bin/env bash
# Whole-program checks of sepic-cli: output formats, exit statuses, report files.
# usage: sepic_cli.sh PATH/TO/sepic-cli TEST_DATA_DIR
set -u
CLI="$1"
GOLDEN="$2/default-report.txt"
SCRATCH="$(mktemp -d)"
trap 'chmod -R u+w "$SCRATCH"; rm -rf "$SCRATCH"' EXIT
failures=0
passes=0

# run ARGS...: sets STATUS, OUT, ERR
run() {
  "$CLI" "$@" >"$SCRATCH/out" 2>"$SCRATCH/err"
  STATUS=$?
  OUT="$(cat "$SCRATCH/out")"
  ERR="$(cat "$SCRATCH/err")"
}
expect() {  # expect NAME CONDITION-RESULT
  if [ "$2" = 0 ]; then passes=$((passes + 1)); else failures=$((failures + 1)); echo "FAIL: $1"; fi
}
expect_eq() { [ "$2" = "$3" ]; local r=$?; [ $r = 0 ] || printf '  expected: %s\n  actual:   %s\n' "$2" "$3"; expect "$1" $r; }
expect_has() { case "$3" in *"$2"*) expect "$1" 0 ;; *) printf '  missing: %s\n  in: %s\n' "$2" "$3"; expect "$1" 1 ;; esac; }

# JSON of the defaults: structure, order and shortest numbers.
run --json
expect_eq "json exit" 0 "$STATUS"
expect_has "json inputs first" '{"inputs": {"Vin_min": 12, "Vin_typ": 12.5, "Vin_max": 13, "Vout": 25, "dVout": 0.01,' "$OUT"
expect_has "json results" '"results": {"Ai_min": ' "$OUT"
expect_has "json exact values" '"Prl2": 1.25, "Pd1": 2,' "$OUT"
expect_has "json coupling capacitor, ripple in percent" '"Cp": 2.3193490612733544e-05,' "$OUT"
expect_has "json last member" '"Vds": 44.16, "Vr": 43.699999999999996}}' "$OUT"

# Values are the next argument even when they begin with "-"; "=" works too.
run --json --Vout -5 --dVout=-INF --Rcp ,5
expect_has "dash values" '"Vout": -5, "dVout": "-INF"' "$OUT"
expect_has "comma value" '"Rcp": 0.5, "Vd": 0.4' "$OUT"
expect_has "negative zero" '"Cout": -0, "Cin": -0' "$OUT"
run --json --Vin_min=
expect_has "empty text after =" '"at": "Ai_min"' "$OUT"
run --json --Vin_min ""
expect_has "empty text as next argument" '"at": "Ai_min"' "$OUT"
run --json --Vin_typ '"12"' --Vin_max "'13'"
expect_has "quotes are text, not quoting" '"at": "Ai_typ"' "$OUT"
run --json --F --json
expect_eq "a value that looks like a flag" 1 "$STATUS"
expect_has "flag text parses to zero" '"error": "Floating point division by zero", "fault": "zero-divide", "at": "Cp"' "$OUT"

# A fault: exit 1, JSON on stdout, the message with a full stop on stderr.
run --json --Vin_min 0
expect_eq "fault exit" 1 "$STATUS"
expect_eq "fault json" '{"error": "Floating point division by zero", "fault": "zero-divide", "at": "Ai_min"}' "$OUT"
expect_eq "fault stderr" 'Floating point division by zero.' "$ERR"
run --stdout --Iout 1e300
expect_eq "overflow exit" 1 "$STATUS"
expect_eq "overflow stderr" 'Floating point overflow.' "$ERR"
expect_eq "nothing on stdout after a fault" '' "$OUT"

# The report's bytes.
"$CLI" --stdout --decimal-separator . >"$SCRATCH/report"
cmp -s "$SCRATCH/report" "$GOLDEN"; expect "stdout report equals the golden file" $?
"$CLI" --stdout --decimal-separator . --encoding utf-8 >"$SCRATCH/report-utf8"
iconv -f CP1251 -t UTF-8 "$GOLDEN" | cmp -s "$SCRATCH/report-utf8" -; expect "utf-8 report" $?
run --stdout --decimal-separator , --encoding utf-8
expect_has "comma separator" "Vin_typ=12,5 Типичное напряжение" "$OUT"

"$CLI" --stdout >/dev/full 2>"$SCRATCH/err"
expect_eq "stdout write failure exit" 3 "$?"
expect_has "stdout write failure told" "cannot write to standard output" "$(cat "$SCRATCH/err")"

# Writing the report file.
mkdir "$SCRATCH/dir with space"
run --dir "$SCRATCH/dir with space" --decimal-separator .
expect_eq "write exit" 0 "$STATUS"
expect_eq "completion message" "Сформирован файл $SCRATCH/dir with space/sepic.txt" "$OUT"
cmp -s "$SCRATCH/dir with space/sepic.txt" "$GOLDEN"; expect "written report equals the golden file" $?

mkdir -p "$SCRATCH/blocked/sepic.txt"
run --dir "$SCRATCH/blocked"
expect_eq "file error exit" 3 "$STATUS"
expect_eq "file error message" "Ошибка открытия файла $SCRATCH/blocked/sepic.txt" "$(head -n 1 "$SCRATCH/err")"
expect_eq "file error reason" 2 "$(wc -l <"$SCRATCH/err")"

printf 'earlier\r\n' >"$SCRATCH/dir with space/sepic.txt"
run --dir "$SCRATCH/dir with space" --dVout 0
expect_eq "fault keeps the earlier report" "earlier" "$(tr -d '\r' <"$SCRATCH/dir with space/sepic.txt")"

# Usage.
for args in "--bogus" "--Vin_min" "--encoding latin1" "--decimal-separator ab" "--json --stdout" "stray"; do
  # shellcheck disable=SC2086
  run $args
  expect_eq "usage error: $args" 2 "$STATUS"
  expect_has "usage line: $args" "usage: sepic-cli" "$ERR"
done
run --help
expect_eq "help exit" 0 "$STATUS"
expect_has "help lists the fields" "--Vin_min" "$OUT"
run --version
expect_eq "version exit" 0 "$STATUS"
expect_has "version" "sepic-cli " "$OUT"

echo "$passes passed, $failures failed"
[ "$failures" = 0 ]
