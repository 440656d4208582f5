#!/usr/bin/env bash
# sepic-cli.exe --open under wine with report folders Windows names in unusual ways: the
# notice and Notepad must both name the file that was written, and a viewer that can't
# be started is told. Needs the session's wine prefix and display (scripts/test-windows).
# usage: viewer_paths.sh PATH/TO/sepic-cli.exe
set -u
CLI="$(realpath "$1")"
SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT
failures=0
passes=0
expect() {  # expect NAME CONDITION-RESULT
  if [ "$2" = 0 ]; then passes=$((passes + 1)); else failures=$((failures + 1)); echo "FAIL: $1"; fi
}

# windows_path PATH: the Windows name of a Linux path on wine's Z: drive, whatever its
# length (winepath cuts names at MAX_PATH and drops a trailing dot).
windows_path() { local path="${1//\//\\}"; printf 'Z:%s' "$path"; }

# notepad_command: the command line of the Notepad this prefix started (waiting up to
# 10 s), with NULs as spaces; then ends that Notepad.
notepad_command() {
  local pid
  for _ in $(seq 100); do
    for pid in $(pgrep -f 'notepad\.exe'); do
      tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
      tr '\0' ' ' <"/proc/$pid/cmdline"
      kill "$pid" 2>/dev/null
      return 0
    done
    sleep 0.1
  done
  return 1
}

# A folder whose name ends in a dot, reached through the verbatim "\\?\" form that keeps it.
mkdir -p "$SCRATCH/some/abc."
verbatim="\\\\?\\$(windows_path "$SCRATCH/some/abc.")"
# Through files, never a pipe: the Notepad it starts would hold a pipe open.
wine "$CLI" --open --dir "$verbatim" </dev/null >"$SCRATCH/out" 2>"$SCRATCH/err"
out="$(tr -d '\r' <"$SCRATCH/out")"
expect "dotted folder: the report is in abc." "$([ -f "$SCRATCH/some/abc./sepic.txt" ]; echo $?)"
expect "dotted folder: the notice names it" "$([ "$out" = "Сформирован файл $verbatim\\sepic.txt" ]; echo $?)"
[ "$out" = "Сформирован файл $verbatim\\sepic.txt" ] || echo "  notice: $out"
command="$(notepad_command)"
case "$command" in
  *"$verbatim\\sepic.txt"*) expect "dotted folder: Notepad gets the file written" 0 ;;
  *) echo "  Notepad: ${command:-none} $(cat "$SCRATCH/err")"; expect "dotted folder: Notepad gets the file written" 1 ;;
esac

# A folder longer than MAX_PATH: the report is written, and Notepad starts with it or
# the user is told that it couldn't.
long="$SCRATCH"
for _ in $(seq 6); do long="$long/$(printf 'd%.0s' $(seq 50))"; done
mkdir -p "$long"
wine "$CLI" --open --dir "$(windows_path "$long")" </dev/null >"$SCRATCH/out" 2>"$SCRATCH/err"
out="$(tr -d '\r' <"$SCRATCH/out")"
expect "long folder: written" "$([ -f "$long/sepic.txt" ]; echo $?)"
shown="${out#Сформирован файл }"
command="$(notepad_command)"
if [ -n "$command" ]; then
  case "$command" in
    *"$shown"*) expect "long folder: Notepad gets the file named in the notice" 0 ;;
    *) echo "  Notepad: $command; notice: $out"; expect "long folder: Notepad gets the file named in the notice" 1 ;;
  esac
else
  grep -q "the viewer could not be started" "$SCRATCH/err"
  expect "long folder: no Notepad, and the user is told" $?
fi

echo "$passes passed, $failures failed"
[ "$failures" = 0 ]
