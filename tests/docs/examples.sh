#!/usr/bin/env bash
# The docs' examples are the program's output: scripts/check-doc-examples passes on this
# tree, and on a scratch copy with one figure of an example changed it fails naming the
# file, the line and the command, and --update puts the figure back.
# usage: examples.sh SOURCE_DIR PATH/TO/sepic-cli [EMULATOR...]
set -u
SOURCE="$1"
shift
CHECK="$SOURCE/scripts/check-doc-examples"
SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT
failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

bash "$CHECK" "$@"
case $? in
  0) ;;
  1) fail "the examples in README.md and docs/ are current" ;;
  *) echo "FAIL: the check could not run"; exit 1 ;;
esac

# A stale figure, planted in the first example that shows a table.
mkdir "$SCRATCH/tree"
cp -r "$SOURCE/README.md" "$SOURCE/docs" "$SCRATCH/tree/"
line="$(grep -n -m1 '^\$ sepic-cli analyse' "$SCRATCH/tree/docs/analysis.md" | cut -d: -f1)"
command="$(sed -n "${line}p" "$SCRATCH/tree/docs/analysis.md")"
sed -i "$((line + 4))s/[0-9],/9,/" "$SCRATCH/tree/docs/analysis.md"
cmp -s "$SOURCE/docs/analysis.md" "$SCRATCH/tree/docs/analysis.md" && fail "the figure was planted"
out="$(bash "$CHECK" --root "$SCRATCH/tree" "$@")"
[ $? = 1 ] || fail "a stale example fails the check"
case "$out" in
  *"docs/analysis.md:$line: stale example: ${command#\$ }"*) ;;
  *) fail "the failure names the file, the line and the command"; echo "$out" ;;
esac
bash "$CHECK" --update --root "$SCRATCH/tree" "$@" >/dev/null || fail "--update passes"
cmp "$SOURCE/docs/analysis.md" "$SCRATCH/tree/docs/analysis.md" || fail "--update writes the program's output back"
bash "$CHECK" --root "$SCRATCH/tree" "$@" >/dev/null || fail "the check passes after --update"

[ "$failures" = 0 ] && echo "docs examples: all checks passed"
exit $((failures > 0))
