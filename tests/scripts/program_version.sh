#!/usr/bin/env bash
# Every program answers --version with one line, its name and the project's version, and
# names the version in its --help; an option it does not know is refused, never taken for a
# file or folder name.
# Usage: program_version.sh BUILD_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd)
# TAVIX_RUNNER (an emulator) and TAVIX_EDIT, TAVIX_LEVEL, TAVIX_SAMPLEDATA may name other
# programs, as the Windows build's checks under wine do.
RUNNER=(${TAVIX_RUNNER:+"$TAVIX_RUNNER"})
declare -A PROGRAMS=(
  [tavix-edit]="${TAVIX_EDIT:-$BUILD_DIR/src/host/tavix-edit}"
  [tavix-level]="${TAVIX_LEVEL:-$BUILD_DIR/tools/leveltool/tavix-level}"
  [tavix-sampledata]="${TAVIX_SAMPLEDATA:-$BUILD_DIR/tools/sampledata/tavix-sampledata}"
)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD_DIR/CMakeCache.txt")
work=$(mktemp -d "${TMPDIR:-/tmp}/tavix-version.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for name in "${!PROGRAMS[@]}"; do
  program=("${RUNNER[@]}" "${PROGRAMS[$name]}")
  out=$(cd "$work" && "${program[@]}" --version 2>&1 | tr -d '\r')
  status=${PIPESTATUS[0]}
  [ "$status" -eq 0 ] || fail "$name --version exited $status"
  [ "$out" = "$name $version" ] || fail "$name --version printed '$out', expected '$name $version'"
  (cd "$work" && "${program[@]}" --help 2>&1 | tr -d '\r') | grep -qx "$name $version" ||
    fail "$name --help names no version"
  (cd "$work" && "${program[@]}" --bogus >/dev/null 2>&1)
  status=$?
  [ "$status" -eq 2 ] || fail "$name --bogus exited $status, expected 2"
  [ -z "$(ls -A "$work")" ] || fail "$name made $(ls -A "$work") of an option"
  rm -rf "${work:?}"/* "$work"/.[!.]* 2>/dev/null
done

[ "$failures" -eq 0 ] && echo "every program names its version $version"
exit $((failures > 0))
