#!/usr/bin/env bash
# The build's own promises, that a table row without its name, a catalog with a text
# missing or a language without its catalogs stops the build: for each case, one file of the tree is copied to a scratch
# folder with one fault planted (a perl substitution), and a file that includes it is
# compiled with the copy found first. The untouched file must compile and the planted
# one must not, with the static_assert's own message. (An include pointing up is
# tests/layers/planted_includes.sh's.)
# Usage: planted_faults.sh SOURCE_DIR COMPILER [FLAGS...]
set -uo pipefail
source_dir="$(cd "$1" && pwd)"
shift
compiler=("$@")
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# compile INCLUDE_DIR FILE: syntax only, FILE's includes found in INCLUDE_DIR first.
compile() { "${compiler[@]}" -fsyntax-only -I "$1" -I "$source_dir" "$2" 2>&1; }

failures=0
# name | the file planted | what is compiled (a .cpp, or a header to include) | the
# substitution | the message the build must stop with
cases=(
  "a report row whose result has no name|design/DesignResults.h|report/ReportRows.h|s/\{\"Vr\", &DesignResults::Vr\},//|a value row of kReportRows has no name"
  "an input without its name|design/DesignInputs.h|design/DesignInputs.h|s/\{\"Gcp\",/{nullptr,/|a row of kInputFields has no name or no member"
  "a report row without its English heading|report/ReportRows.h|report/ReportRows.h|s/ *\{\"Efficiency\", \"\"\},\n//|one English text per row of kReportRows"
  "a window hint missing in English|form/WindowDescription.h|form/WindowDescription.h|s/(\{\"F\", \"F \(Hz\)\"), \"[^\"]*\"\}/\$1}/|an English word of the window is missing"
  "a text of the loop's catalog missing in English|report/loop/LoopEnglish.cpp|report/loop/LoopEnglish.cpp|s/\.noWarnings = \"[^\"]*\",//|an English text of the loop is missing"
  "a third language without the window's words|platform/text/Language.h|form/WindowDescription.h|s/\{ Russian, English \}/{ Russian, English, Dummy }/; s/(\{Language::English, [^\n]*\n)/\$1    {Language::Dummy, \"xx\", \"Dummy\", \"\"},\n/|a catalog has no instance for a language of kLanguages"
  "a third language without the report's rows|platform/text/Language.h|report/ReportRows.h|s/\{ Russian, English \}/{ Russian, English, Dummy }/; s/(\{Language::English, [^\n]*\n)/\$1    {Language::Dummy, \"xx\", \"Dummy\", \"\"},\n/|the report's rows have no texts for a language of kLanguages"
  "a language row out of the order of Language|platform/text/Language.h|platform/text/Language.h|s/\{Language::English, \"en\"/{Language::Russian, \"en\"/|a row of kLanguages is out of the order of Language"
  "a problem missing from the loop's Russian list|report/loop/LoopRussian.cpp|report/loop/LoopRussian.cpp|s/(\.problems\{\s*)\"[^\"]*\",/\$1/|a Russian text of the loop is missing"
)
for case in "${cases[@]}"; do
  IFS='|' read -r name planted compiled substitution message <<<"$case"
  folder="$scratch/planted"
  rm -rf "$folder" "$scratch/untouched"
  mkdir -p "$folder/$(dirname "$planted")" "$scratch/untouched"
  perl -0pe "$substitution" "$source_dir/$planted" >"$folder/$planted"
  if cmp -s "$source_dir/$planted" "$folder/$planted"; then
    echo "FAIL: $name: the substitution no longer changes $planted (plant the fault anew)"
    failures=$((failures + 1))
    continue
  fi
  # What is compiled: the planted copy itself, or a file that includes the header.
  if [[ "$compiled" == *.cpp ]]; then
    [ "$compiled" = "$planted" ] || { echo "FAIL: $name: a .cpp is compiled only where it is planted"; exit 2; }
    untouched_unit="$source_dir/$compiled" planted_unit="$folder/$planted"
  else
    printf '#include "%s"\n' "$compiled" >"$scratch/unit.cpp"
    untouched_unit="$scratch/unit.cpp" planted_unit="$scratch/unit.cpp"
  fi
  if ! output="$(compile "$scratch/untouched" "$untouched_unit")"; then
    echo "FAIL: $name: the untouched $compiled does not compile:"; echo "$output"
    failures=$((failures + 1))
  elif output="$(compile "$folder" "$planted_unit")"; then
    echo "FAIL: $name: $compiled compiles with the fault planted in $planted"
    failures=$((failures + 1))
  elif [[ "$output" != *"$message"* ]]; then
    echo "FAIL: $name: the build stops, but not with \"$message\":"; echo "$output" | head -20
    failures=$((failures + 1))
  else
    echo "ok: $name: stops the build with \"$message\""
  fi
done
[ "$failures" -eq 0 ] && echo "planted_faults: ${#cases[@]} planted faults stop the build"
exit "$failures"
