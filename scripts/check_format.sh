#!/bin/sh
# Fails on any C++ file git keeps that does not follow the tree's .clang-format: the one shape
# every file has, so that a change shows only what it changes.
# Usage: check_format.sh SOURCE_DIR. Skips (77) without a .clang-format at the root, without
# clang-format or outside a git checkout.
set -eu
SOURCE_DIR=$(cd "${1:?usage: check_format.sh SOURCE_DIR}" && pwd)
cd "$SOURCE_DIR"
if [ ! -f .clang-format ]; then
  echo "no .clang-format at the root of the tree: nothing to hold the files to"
  exit 77
fi
FORMAT=${CLANG_FORMAT:-clang-format}
if ! command -v "$FORMAT" >/dev/null 2>&1; then
  echo "$FORMAT is not installed"
  exit 77
fi
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "not a git checkout: cannot tell which files the tree keeps"
  exit 77
fi
files=$(git ls-files -- '*.cpp' '*.h')
[ -n "$files" ] || { echo "no C++ files"; exit 77; }
failed=0
for file in $files; do
  if ! "$FORMAT" --style=file --dry-run --Werror "$file" >/dev/null 2>&1; then
    echo "not formatted: $file"
    failed=$((failed + 1))
  fi
done
count=$(printf '%s\n' "$files" | wc -l)
echo "$count files checked, $failed not as .clang-format has them"
[ "$failed" -eq 0 ]
