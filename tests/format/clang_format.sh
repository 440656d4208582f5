#!/usr/bin/env bash
# The C++ sources keep the checked-in .clang-format: clang-format changes nothing in any
# of them. Skipped (77) where clang-format is missing or the tree is no git checkout
# (a source package lists no files to check).
#   usage: clang_format.sh PROJECT_ROOT
set -u
cd "$1" || exit 2
command -v clang-format >/dev/null || { echo "SKIPPED: clang-format is not installed"; exit 77; }
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "SKIPPED: not a git checkout"; exit 77; }
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.inl')
[ "${#files[@]}" -gt 0 ] || { echo "no C++ sources found"; exit 1; }
if clang-format --dry-run -Werror "${files[@]}"; then
  echo "${#files[@]} files keep .clang-format"
else
  echo "run: clang-format -i \$(git ls-files '*.cpp' '*.h' '*.inl')"
  exit 1
fi
