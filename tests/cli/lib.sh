# Shared by the whole-program tests of sepic-cli: a scratch directory removed at the
# end, running the program, and counting expectations.
# shellcheck shell=bash
[ -n "${RUNNER+set}" ] || RUNNER=()
SCRATCH="$(mktemp -d)"
trap 'chmod -R u+w "$SCRATCH"; rm -rf "$SCRATCH"' EXIT
failures=0
passes=0

# cli ARGS...: runs the program, through the emulator in RUNNER when one is set.
cli() { "${RUNNER[@]}" "$CLI" "$@"; }
# run ARGS...: sets STATUS, OUT, ERR
run() {
  cli "$@" >"$SCRATCH/out" 2>"$SCRATCH/err"
  STATUS=$?
  OUT="$(cat "$SCRATCH/out")"
  ERR="$(cat "$SCRATCH/err")"
}
expect() {  # expect NAME CONDITION-RESULT
  if [ "$2" = 0 ]; then passes=$((passes + 1)); else failures=$((failures + 1)); echo "FAIL: $1"; fi
}
expect_eq() { [ "$2" = "$3" ]; local r=$?; [ $r = 0 ] || printf '  expected: %s\n  actual:   %s\n' "$2" "$3"; expect "$1" $r; }
expect_has() { case "$3" in *"$2"*) expect "$1" 0 ;; *) printf '  missing: %s\n  in: %s\n' "$2" "$3"; expect "$1" 1 ;; esac; }

# Cases: a script of several simulations runs each as a case of its own, so that ctest
# runs them side by side (sepic_add_simulation_cases in tests/CMakeLists.txt):
#   script.sh --list                          the cases' names, one a line
#   script.sh CASE PATH/TO/sepic-cli [EMULATOR...]   the case named CASE
#   script.sh --all PATH/TO/sepic-cli [EMULATOR...]  every case, one after another
# take_case_arguments "$@" sets CASE, CLI and RUNNER from the command line.
take_case_arguments() {
  CASE="${1:-}"
  CLI="${2:-}"
  RUNNER=("${@:3}")
  if [ -z "$CASE" ] || { [ "$CASE" != --list ] && [ -z "$CLI" ]; }; then
    echo "usage: $(basename "$0") --list | CASE | --all PATH/TO/sepic-cli [EMULATOR...]" >&2
    exit 2
  fi
}
cases_run=0
# wanted NAME: whether the case NAME is to run; under --list, prints NAME instead.
#   Ex: wanted "coupled 0.9" || continue
wanted() {
  if [ "${CASE:-}" = --list ]; then
    echo "$1"
    return 1
  fi
  [ "$CASE" = --all ] || [ "$CASE" = "$1" ] || return 1
  cases_run=$((cases_run + 1))
}

# Ends a simulator's check as skipped (ctest's SKIP_RETURN_CODE 77) where ngspice is missing.
require_ngspice() {
  [ "${CASE:-}" = --list ] && return
  command -v ngspice >/dev/null && return
  echo "SKIPPED: ngspice is not installed (scripts/test installs Debian's ngspice)"
  exit 77
}

# The names in a directory, hidden ones included, on one line.
names_in() { (cd "$1" && ls -A | tr '\n' ' '); }

# judge_stated NETLIST LOG INCLUDE EXCLUDE TOLERANCE [VOUT_TOLERANCE]: each figure NETLIST
# states after "* analysis" whose name matches the awk pattern INCLUDE and not EXCLUDE
# ("" for none), against the one ngspice measured in LOG: a line "ok" or "FAR" with both
# and their difference, within TOLERANCE relative (Vout_avg within VOUT_TOLERANCE, by
# default the same); "missing NAME" where the log lacks it.
#   Ex: judge_stated case.cir case.log '^dIL' '' 0.03 -> "ok dil1 analysis 4.07 simulated 4.069 (0.03 %)" ...
judge_stated() {
  awk -v include="$3" -v exclude="$4" -v tolerance="$5" -v vout="${6:-$5}" '
    FNR == NR {
      if ($1 == "*" && $2 == "analysis" && $3 ~ include && (exclude == "" || $3 !~ exclude)) expected[tolower($3)] = $5
      next
    }
    $2 == "=" && ($1 in expected) { measured[$1] = $3 }
    END {
      for (name in expected) {
        if (!(name in measured)) { print "missing " name; continue }
        bound = name == "vout_avg" ? vout : tolerance
        e = expected[name] + 0; m = measured[name] + 0
        d = (m - e) / e; if (d < 0) d = -d
        printf "%s %s analysis %.6g simulated %.6g (%.2f %%)\n", (d <= bound ? "ok" : "FAR"), name, e, m, 100 * d
      }
    }' "$1" "$2" | sort -k2
}

finish() {
  [ "${CASE:-}" = --list ] && exit 0
  if [ -n "${CASE:-}" ] && [ "$cases_run" = 0 ]; then
    echo "FAIL: no case is named \"$CASE\" (--list names them)"
    failures=$((failures + 1))
  fi
  echo "$passes passed, $failures failed"
  [ "$failures" = 0 ]
}
