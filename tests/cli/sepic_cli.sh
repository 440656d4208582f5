#!/usr/bin/env bash
# Whole-program checks of sepic-cli: output formats, exit statuses, report files.
# usage: sepic_cli.sh PATH/TO/sepic-cli TEST_DATA_DIR [EMULATOR...]
# With an emulator (wine for sepic-cli.exe, qemu for another processor), the program
# runs through it; a Windows program reports paths the Windows way: the directory
# given, then "\", then sepic.txt.
set -u
CLI="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
GOLDEN="$2/default-report.txt"
GOLDEN_EN="$2/default-report-en.txt"
shift 2
# The emulator that runs the program, if any (lib.sh's run and cli use it).
RUNNER=("$@")
source "$(dirname "$0")/lib.sh"
WINDOWS=""
case "$CLI" in *.exe) WINDOWS=1 ;; esac  # a Windows program: paths the Windows way
# shown DIR NAME: the path of NAME in DIR as the program's messages show it.
shown() {
  if [ -n "$WINDOWS" ]; then printf '%s\\%s' "$(winepath -w "$1" 2>/dev/null)" "$2"; else printf '%s/%s' "$1" "$2"; fi
}

# JSON of the defaults: structure, order and shortest numbers.
run --json
expect_eq "json exit" 0 "$STATUS"
expect_has "json inputs first" '{"inputs": {"Vin_min": 12, "Vin_typ": 12.5, "Vin_max": 13, "Vout": 25, "dVout": 0.01,' "$OUT"
expect_has "json results" '"results": {"Ai_min": ' "$OUT"
expect_has "json exact values" '"Prl2": 1.25, "Pd1": 2,' "$OUT"
expect_has "json coupling capacitor, ripple in percent" '"Cp": 2.3193490612733544e-05,' "$OUT"
expect_has "json last member" '"Vds": 44.16, "Vr": 43.699999999999996}}' "$OUT"

# Values are the next argument even when they begin with "-"; "=" works too.
run --json --Vd -0.1 --dVout=-INF --Rcp ,5
expect_has "dash values" '"dVout": "-INF"' "$OUT"
expect_has "comma value" '"Rcp": 0.5, "Vd": -0.1' "$OUT"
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
expect_eq "fault stderr: the error box's text, then the quantity" 'Floating point division by zero.
at Ai_min' "$ERR"
run --stdout --Iout 1e300
expect_eq "overflow exit" 1 "$STATUS"
expect_eq "overflow stderr" 'Floating point overflow.
at Pcp' "$ERR"
expect_eq "nothing on stdout after a fault" '' "$OUT"

# Losses that leave no solution: a fault of its own kind, naming the first quantity out
# of range, in every mode; no report.
LOW_SOURCE=(--Vin_min 3 --Vin_typ 3.3 --Vin_max 3.6 --Vout 11.8 --Iout 6.5)
run --json "${LOW_SOURCE[@]}"
expect_eq "infeasible exit" 1 "$STATUS"
expect_eq "infeasible json" \
  '{"error": "The losses leave the design no solution at this source voltage", "fault": "infeasible", "at": "Aa_min"}' "$OUT"
run --stdout --Vout -5
expect_eq "infeasible stdout exit" 1 "$STATUS"
expect_eq "infeasible stderr" 'The losses leave the design no solution at this source voltage.
at Al_min' "$ERR"
expect_eq "no report on stdout when infeasible" '' "$OUT"

# The report's bytes.
cli --stdout --decimal-separator . >"$SCRATCH/report"
cmp -s "$SCRATCH/report" "$GOLDEN"; expect "stdout report equals the golden file" $?
cli --stdout --decimal-separator . --encoding utf-8 >"$SCRATCH/report-utf8"
iconv -f CP1251 -t UTF-8 "$GOLDEN" | cmp -s "$SCRATCH/report-utf8" -; expect "utf-8 report" $?
run --stdout --decimal-separator , --encoding utf-8
expect_has "comma separator" "Vin_typ=12,5 Типичное напряжение" "$OUT"

cli --stdout >/dev/full 2>"$SCRATCH/err"
expect_eq "stdout write failure exit" 3 "$?"
expect_has "stdout write failure told" "cannot write to standard output" "$(cat "$SCRATCH/err")"

# Writing the report file.
mkdir "$SCRATCH/dir with space"
run --dir "$SCRATCH/dir with space" --decimal-separator .
expect_eq "write exit" 0 "$STATUS"
expect_eq "completion message" "Сформирован файл $(shown "$SCRATCH/dir with space" sepic.txt)" "$OUT"
cmp -s "$SCRATCH/dir with space/sepic.txt" "$GOLDEN"; expect "written report equals the golden file" $?

# The English report file and its notice; a file error in English.
run --dir "$SCRATCH/dir with space" --decimal-separator . --lang en
expect_eq "English completion message" "Created file $(shown "$SCRATCH/dir with space" sepic.txt)" "$OUT"
cmp -s "$SCRATCH/dir with space/sepic.txt" "$GOLDEN_EN"; expect "written English report equals its golden file" $?

mkdir -p "$SCRATCH/blocked/sepic.txt"
run --dir "$SCRATCH/blocked" --lang en
expect_eq "English file error message" "Error opening file $(shown "$SCRATCH/blocked" sepic.txt)" "$(head -n 1 "$SCRATCH/err")"
run --dir "$SCRATCH/blocked"
expect_eq "file error exit" 3 "$STATUS"
expect_eq "file error message" "Ошибка открытия файла $(shown "$SCRATCH/blocked" sepic.txt)" "$(head -n 1 "$SCRATCH/err")"
expect_eq "file error reason" 2 "$(wc -l <"$SCRATCH/err")"

# A folder named outside the ANSI code page, given on the command line.
mkdir "$SCRATCH/отчёт ☃"
run --dir "$SCRATCH/отчёт ☃" --decimal-separator .
expect_eq "non-ANSI folder message" "Сформирован файл $(shown "$SCRATCH/отчёт ☃" sepic.txt)" "$OUT"
cmp -s "$SCRATCH/отчёт ☃/sepic.txt" "$GOLDEN"; expect "report in a non-ANSI folder" $?

printf 'earlier\r\n' >"$SCRATCH/dir with space/sepic.txt"
run --dir "$SCRATCH/dir with space" --dVout 0
expect_eq "fault keeps the earlier report" "earlier" "$(tr -d '\r' <"$SCRATCH/dir with space/sepic.txt")"
run --dir "$SCRATCH/dir with space" "${LOW_SOURCE[@]}"
expect_eq "infeasible design: exit" 1 "$STATUS"
expect_eq "infeasible design keeps the earlier report" "earlier" "$(tr -d '\r' <"$SCRATCH/dir with space/sepic.txt")"

# A separator that would corrupt the numbers is refused with its reason; any other
# is kept, in a UTF-8 report even where Windows-1251 has no byte for it.
while IFS='|' read -r separator reason; do
  separator="$(printf -- "${separator}x")"  # x keeps a line feed from $(...)'s trimming
  run --stdout --decimal-separator "${separator%x}"
  expect_eq "separator '$separator' refused" 2 "$STATUS"
  expect_has "separator '$separator' reason" "can't be $reason" "$ERR"
done <<'TABLE'
5|a digit
0|a digit
E|the exponent letter E
e|the exponent letter E
-|a sign
+|a sign
 |a space
\n|a control character
\r|a control character
\t|a control character
\x7f|a control character
\u034f|a space or an invisible character
\ufe0f|a space or an invisible character
\u180b|a space or an invisible character
\u17b4|a space or an invisible character
\u115f|a space or an invisible character
\u1160|a space or an invisible character
\u3164|a space or an invisible character
\uffa0|a space or an invisible character
\u2800|a space or an invisible character
\u0300|a combining mark
TABLE
while IFS='|' read -r separator encoding line; do
  run --stdout --decimal-separator "$separator" --encoding "$encoding"
  expect_eq "separator '$separator' in $encoding" 0 "$STATUS"
  expect_has "separator '$separator' in $encoding" "$line" "$(printf '%s' "$OUT" | iconv -f "$encoding" -t UTF-8)"
done <<'TABLE'
,|cp1251|Vin_typ=12,5 Типичное напряжение
·|cp1251|Vin_typ=12·5 Типичное
·|utf-8|Vin_typ=12·5 Типичное
٫|utf-8|Vin_typ=12٫5 Типичное
٫|cp1251|Vin_typ=12?5 Типичное
TABLE

# POSIX names and permissions from here to the usage checks.
if [ -z "$WINDOWS" ]; then
# A relative --dir: the message names the file written, absolutely (from a/b).
mkdir -p "$SCRATCH/a/b/-x" "$SCRATCH/a/b/http:"
ln -s "$SCRATCH/a/b" "$SCRATCH/link"
while IFS='|' read -r dir written; do
  (cd "$SCRATCH/a/b" && cli --dir "$dir" >"$SCRATCH/out" 2>&1)
  expect_eq "--dir $dir names the file written" "Сформирован файл $SCRATCH/$written" "$(cat "$SCRATCH/out")"
  expect "--dir $dir wrote it" "$([ -s "$SCRATCH/$written" ]; echo $?)"
  rm -f "$SCRATCH/$written"
done <<'TABLE'
..|a/sepic.txt
-x|a/b/-x/sepic.txt
http:|a/b/http:/sepic.txt
./-x//.|a/b/-x/sepic.txt
../b/../..|sepic.txt
../../link/..|a/sepic.txt
TABLE

# The new report keeps the old one's permission bits.
for mode in 600 640 664; do
  mkdir -p "$SCRATCH/mode$mode" && touch "$SCRATCH/mode$mode/sepic.txt" && chmod "$mode" "$SCRATCH/mode$mode/sepic.txt"
  run --dir "$SCRATCH/mode$mode"
  expect_eq "mode $mode kept" "$mode" "$(stat -c %a "$SCRATCH/mode$mode/sepic.txt")"
done
fi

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

finish
