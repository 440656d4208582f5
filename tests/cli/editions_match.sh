#!/usr/bin/env bash
# Another edition's sepic-cli (Windows under wine, or any other build) against this
# system's native one on tests/cli/edition_cases.sh's command lines: the same stdout
# and stderr bytes and the same exit status. The native program is named by
# SEPIC_REFERENCE_CLI (scripts/test-windows sets it); without it the check is skipped.
# usage: editions_match.sh PATH/TO/sepic-cli [EMULATOR...]
set -u
CLI="$1"
shift
RUNNER=("$@")
source "$(dirname "$0")/lib.sh"

if [ -z "${SEPIC_REFERENCE_CLI:-}" ]; then
  echo "SKIPPED: SEPIC_REFERENCE_CLI names no native sepic-cli to compare with"
  exit 77
fi

while read -r line; do
  read -r -a args <<<"$line"
  LC_ALL=C "$SEPIC_REFERENCE_CLI" "${args[@]}" >"$SCRATCH/expected-out" 2>"$SCRATCH/expected-err"
  expected_status=$?
  LC_ALL=C cli "${args[@]}" >"$SCRATCH/out" 2>"$SCRATCH/err"
  status=$?
  expect_eq "status of: $line" "$expected_status" "$status"
  for stream in out err; do
    if cmp -s "$SCRATCH/expected-$stream" "$SCRATCH/$stream"; then
      expect "std$stream of: $line" 0
    else
      diff "$SCRATCH/expected-$stream" "$SCRATCH/$stream" | head -6
      expect "std$stream of: $line (first differences above)" 1
    fi
  done
done < <(bash "$(dirname "$0")/edition_cases.sh")

finish
