#!/usr/bin/env bash
# The console's manual page against the console: groff renders it without a warning,
# no figure is left unfilled, and under each command's heading it lists exactly the
# options that `sepic-cli COMMAND --help` lists, each with its words, and the help's
# first paragraph.
# Usage: cli_manual.sh PATH/TO/sepic-cli.1 PATH/TO/sepic-cli
set -uo pipefail
page="$1"
CLI="$2"
RUNNER=()
source "$(dirname "$0")/../cli/lib.sh"

warnings="$(LC_ALL=C.UTF-8 groff -k -man -ww -z -Tutf8 "$page" 2>&1)"
expect_eq "groff renders the page without a warning" "" "$warnings"
expect_eq "every figure filled in" "" "$(grep -o '%SEPIC_[A-Z_]*%\|@[A-Z_]*@' "$page")"

# The page as read, no line broken; squeeze: one line, single spaces.
rendered="$(LC_ALL=C.UTF-8 groff -k -man -Tascii -rLL=5000n -P-cbou "$page" 2>/dev/null)"
squeeze() { tr '\n' ' ' | sed -E 's/ +/ /g; s/^ //; s/ $//'; }

for command in "" analyse sweep spice loop; do
  heading="sepic-cli${command:+ $command}"
  # The command's subsection: from its heading (indented 3) to the next heading.
  section="$(awk -v h="   $heading" '$0 == h { on = 1; next } on && /^( {3})?[^ ]/ { exit } on' <<<"$rendered" | squeeze)"
  [ -n "$section" ]
  expect "$heading: a subsection of its own" $?
  # shellcheck disable=SC2086
  help="$(cli $command --help)"
  expect_has "$heading: the help's first paragraph" "$(head -1 <<<"$help" | squeeze)" "$section"
  listed=0
  while IFS= read -r line; do
    listed=$((listed + 1))
    option="${line#  }"
    expect_has "$heading: ${option%%  *}" "$(squeeze <<<"$line")" "$section"
  done < <(grep -E '^  -' <<<"$help")
  # Options in the page's source under this heading: one .TP each.
  tags="$(awk -v h=".SS \"$(sed 's/-/\\\\-/g' <<<"$heading")\"" '$0 == h { on = 1; next } on && /^\.S[SH]/ { exit } on && $0 == ".TP" { n++ } END { print n + 0 }' "$page")"
  expect_eq "$heading: as many options as the help lists" "$listed" "$tags"
done

finish
