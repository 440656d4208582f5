#!/usr/bin/env bash
# scripts/check-layers against a scratch copy of the tree's sources: it passes on the
# copy as it is, fails naming the file when one include pointing up is planted (one
# case per layer and sub-layer, web/ and cli/'s own order), and still passes a planted
# include that the layers allow. A planted file that exists gets the include appended.
# Usage: planted_includes.sh SOURCE_DIR
set -euo pipefail
source_dir="$(cd "$1" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

cd "$source_dir"
find platform design report command form window app cli win32 web \
  -path '*/node_modules' -prune -o \( -name '*.h' -o -name '*.cpp' \) -print |
  cp --parents -t "$scratch" -- $(cat)
cp --parents scripts/check-layers "$scratch"

failures=0
check() { bash "$scratch/scripts/check-layers" "$scratch" 2>&1; }

if ! output="$(check)"; then
  echo "FAIL: the untouched copy does not pass:"; echo "$output"; failures=1
fi

# planted file | the include it gets | pass or fail
cases=(
  "design/Planted.h|design/analysis/StageAnalysis.h|fail"
  "design/losses/Planted.h|design/analysis/StageAnalysis.h|fail"
  "design/analysis/Planted.h|design/loop/LoopDesign.h|fail"
  "design/analysis/Planted.h|report/ReportLayout.h|fail"
  "design/loop/Planted.h|report/loop/LoopTable.h|fail"
  "report/Planted.h|design/analysis/StageAnalysis.h|fail"
  "report/Planted.h|report/analysis/AnalysisJson.h|fail"
  "report/losses/Planted.h|design/analysis/StageAnalysis.h|fail"
  "report/analysis/Planted.h|design/loop/LoopDesign.h|fail"
  "report/analysis/Planted.h|report/loop/LoopTable.h|fail"
  "report/loop/Planted.h|command/CalculateAndReport.h|fail"
  "report/Planted.h|platform/os/SystemFileSystem.h|fail"
  "cli/Planted.h|web/WebOutcome.h|fail"
  "command/Planted.h|web/WebOutcome.h|fail"
  "web/Planted.cpp|app/Unit1.h|fail"
  "web/Planted.cpp|win32/Unit1.h|fail"
  "design/widgets/Planted.h|design/DesignInputs.h|fail"
  "command/Planted.h|design/widgets/Widget.h|fail"
  "design/analysis/Planted.h|design/losses/Losses.h|pass"
  "design/loop/Planted.h|design/analysis/Sweep.h|pass"
  "report/analysis/Planted.h|design/analysis/StageAnalysis.h|pass"
  "report/loop/Planted.h|design/loop/LoopDesign.h|pass"
  "report/loop/Planted.h|report/analysis/AnalysisJson.h|pass"
  "report/Planted.h|platform/os/FileSystem.h|pass"
  "command/Planted.h|report/loop/LoopTable.h|pass"
  "web/Planted.cpp|cli/CommandLine.h|pass"
  "web/Planted.cpp|platform/os/SystemFileSystem.h|pass"
  "cli/OptionTable.h|cli/CommandLine.h|fail"
  "cli/Options.h|cli/Console.h|fail"
  "cli/Planted.h|cli/Options.h|fail"
  "cli/CommandLine.cpp|cli/Options.h|pass"
  "cli/Console.cpp|cli/Console.h|pass"
)
for case in "${cases[@]}"; do
  IFS='|' read -r planted included expected <<<"$case"
  folder_existed=1
  [ -d "$scratch/$(dirname "$planted")" ] || folder_existed=0
  mkdir -p "$scratch/$(dirname "$planted")"
  file_existed=0
  if [ -f "$scratch/$planted" ]; then
    file_existed=1
    cp "$scratch/$planted" "$scratch/saved"
    printf '#include "%s"\n' "$included" >>"$scratch/$planted"
  else
    printf '#pragma once\n#include "%s"\n' "$included" >"$scratch/$planted"
  fi
  if output="$(check)"; then result=pass; else result=fail; fi
  if [ "$result" != "$expected" ]; then
    echo "FAIL: $planted including $included: expected $expected, got $result"; echo "$output"; failures=1
  elif [ "$expected" = fail ] && [[ "$output" != *"$planted"* && "$output" != *"$(dirname "$planted")/:"* ]]; then
    echo "FAIL: $planted including $included: the message names neither the file nor its folder"
    echo "$output"; failures=1
  fi
  if [ "$file_existed" = 1 ]; then mv "$scratch/saved" "$scratch/$planted"; else rm "$scratch/$planted"; fi
  [ "$folder_existed" = 1 ] || rmdir "$scratch/$(dirname "$planted")"
done
[ "$failures" -eq 0 ] && echo "check-layers: ${#cases[@]} planted includes judged right"
exit "$failures"
