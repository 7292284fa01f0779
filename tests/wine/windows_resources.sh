#!/usr/bin/env bash
# The Windows programs' resources, read back from the files with the mingw binutils: the
# drawn icon, version information naming the project's version, and a manifest declaring
# per-monitor DPI awareness.
# Usage: windows_resources.sh WINDOWS_BUILD_DIR [NATIVE_BUILD_DIR]
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd)
OBJDUMP=x86_64-w64-mingw32-objdump
OBJCOPY=x86_64-w64-mingw32-objcopy
for tool in "$OBJDUMP" "$OBJCOPY" strings; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD_DIR/CMakeCache.txt")
work=$(mktemp -d "${TMPDIR:-/tmp}/tavix-resources.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for program in src/host/tavix-edit.exe src/host/tavix-edit.com tools/leveltool/tavix-level.exe \
  tools/sampledata/tavix-sampledata.exe; do
  file="$BUILD_DIR/$program"
  name=$(basename "$program")
  [ -f "$file" ] || { fail "no $program"; continue; }
  # The type table's entries: 3 icon, 0xe icon group, 0x10 version, 0x18 manifest.
  types=$("$OBJDUMP" -p "$file" | sed -n '/The .rsrc Resource Directory section/,/^$/p' |
    sed -n 's/^0[0-9a-f]*   Entry: ID: 0x0*\([0-9a-f]*\),.*/\1/p' | tr '\n' ' ')
  for type in 3 e 10 18; do
    [[ " $types" == *" $type "* ]] || fail "$name has no resource of type 0x$type (has: $types)"
  done
  "$OBJCOPY" -O binary --only-section=.rsrc "$file" "$work/rsrc.bin"
  grep -aq "PerMonitorV2" "$work/rsrc.bin" || fail "$name's manifest declares no per-monitor DPI awareness"
  strings -el -n 3 "$work/rsrc.bin" >"$work/strings.txt"
  grep -qx "$version" "$work/strings.txt" || fail "$name's version information lacks $version"
  grep -qx "$name" "$work/strings.txt" || fail "$name's version information names another file"
  grep -aq $'\x89PNG' "$work/rsrc.bin" || fail "$name's icon holds no picture"
done

[ "$failures" -eq 0 ] && echo "every Windows program has its icon, version $version and manifest"
exit $((failures > 0))
