#!/usr/bin/env bash
# tavix-level, tavix-sampledata and tavix-icon link neither the editor nor a host: not through CMake
# (what each program links, as the build wrote it) and not as a shared library (ldd).
# Usage: tools_link_alone.sh BUILD_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd)
LINKS="$BUILD_DIR/program_links.txt"
failures=0

links_of() { sed -n "s/^$1: //p" "$LINKS" | tr ';' '\n'; }

# The check must see the editor and SDL where they are, or it proves nothing.
links_of tavix-edit | grep -qx tavix_editor || { echo "FAIL: no link list for tavix-edit"; failures=$((failures + 1)); }

for program in tavix-level tavix-sampledata tavix-icon; do
  forbidden=$(links_of "$program" | grep -E '^(tavix_editor|tavix_host)$|SDL')
  if [ -n "$forbidden" ]; then
    echo "FAIL: $program links $(echo "$forbidden" | tr '\n' ' ')"; failures=$((failures + 1))
  fi
done
for binary in tools/leveltool/tavix-level tools/sampledata/tavix-sampledata tools/icon/tavix-icon; do
  if ldd "$BUILD_DIR/$binary" | grep -qi sdl; then
    echo "FAIL: $binary loads SDL"; failures=$((failures + 1))
  fi
done

[ "$failures" -eq 0 ] && echo "the tools link neither the editor nor a host"
exit $((failures > 0))
