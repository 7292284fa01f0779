#!/usr/bin/env bash
# Writes the Windows zip: the three programs (and the editor's console build), the sample
# data set, a README for Windows users and the illustrated guide (guide.html), in one folder
# named after the release.
# Usage: package-windows.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR OUT.zip
set -euo pipefail
WIN_BUILD=$(cd "${1:?usage: package-windows.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR OUT.zip}" && pwd)
NATIVE_BUILD=$(cd "${2:?}" && pwd)
OUT=${3:?}
SOURCE=$(cd "$(dirname "$0")/.." && pwd)
name=$(basename "$OUT" .zip)
stage=$(mktemp -d "${TMPDIR:-/tmp}/tavix-zip.XXXXXX")
trap 'rm -rf "$stage"' EXIT
root="$stage/$name"
mkdir -p "$root"

for program in src/host/tavix-edit.exe src/host/tavix-edit.com tools/leveltool/tavix-level.exe \
  tools/sampledata/tavix-sampledata.exe; do
  # The debugging information stays in the build; users get the programs alone.
  x86_64-w64-mingw32-strip -o "$root/$(basename "$program")" "$WIN_BUILD/$program"
done
# Only Windows' own libraries may be needed: libgcc and libstdc++ are linked in.
SYSTEM_DLLS='kernel32|user32|gdi32|shell32|ole32|oleaut32|comdlg32|comctl32|advapi32|msvcrt|ws2_32'
for program in "$root"/*.exe "$root"/*.com; do
  if x86_64-w64-mingw32-objdump -p "$program" | sed -n 's/^\s*DLL Name: //p' |
    grep -viE "^(${SYSTEM_DLLS})\.dll$"; then
    echo "$program needs a library Windows does not have" >&2
    exit 1
  fi
done
"$NATIVE_BUILD/tools/sampledata/tavix-sampledata" "$root/sample-data" >/dev/null
sed 's/$/\r/' "$SOURCE/docs/windows-readme.txt" >"$root/README.txt" # Windows line ends
# The illustrated guide, the page the native build made, beside its pictures and scripts.
[ -f "$NATIVE_BUILD/package-files/doc/guide.html" ] || { echo "the native build made no guide.html" >&2; exit 1; }
cp "$NATIVE_BUILD/package-files/doc/guide.html" "$SOURCE/docs/tiled-episode-1.png" "$root/"
mkdir -p "$root/images" "$root/scripts"
cp "$SOURCE"/docs/images/*.png "$root/images/"
for script in "$SOURCE"/docs/scripts/*.script; do sed 's/$/\r/' "$script" >"$root/scripts/$(basename "$script")"; done
sed 's/$/\r/' "$SOURCE/LICENSE" >"$root/LICENSE.txt"

mkdir -p "$(dirname "$OUT")"
OUT_ABS="$(cd "$(dirname "$OUT")" && pwd)/$(basename "$OUT")"
rm -f "$OUT_ABS"
(cd "$stage" && zip -q -r -X "$OUT_ABS" "$name")
echo "wrote $OUT ($(du -h "$OUT_ABS" | cut -f1))"

# The installer of the same files: the lists of what it installs and what its uninstaller
# removes (those files alone, so nothing of the user's in the folder goes with them).
command -v makensis >/dev/null || { echo "makensis missing: install nsis (scripts/install-deps.sh windows)" >&2; exit 1; }
version=$(awk '/^project/ { for (i = 1; i < NF; i++) if ($i == "VERSION") print $(i + 1) }' "$SOURCE/CMakeLists.txt")
files="$stage/files.nsh"
removals="$stage/removals.nsh"
: >"$files"
: >"$removals"
(cd "$root" && find . -type d | sort) | while read -r folder; do
  folder=${folder#./}
  windows_folder='$INSTDIR'${folder:+\\${folder//\//\\}}
  echo "SetOutPath \"$windows_folder\"" >>"$files"
  (cd "$root/$folder" && find . -maxdepth 1 -type f | sort) | while read -r file; do
    file=${file#./}
    echo "File \"$root/${folder:+$folder/}$file\"" >>"$files"
    echo "Delete \"$windows_folder\\$file\"" >>"$removals"
  done
done
(cd "$root" && find . -mindepth 1 -type d | sort -r) | while read -r folder; do
  folder=${folder#./}
  echo "RMDir \"\$INSTDIR\\${folder//\//\\}\"" >>"$removals"
done
INSTALLER="${OUT_ABS%.zip}-setup.exe"
makensis -V2 -DVERSION="$version" -DICON="$WIN_BUILD/windows-resources/tavix-edit.ico" -DFILES="$files" \
  -DREMOVALS="$removals" -DOUTFILE="$INSTALLER" "$SOURCE/packaging/windows/installer.nsi"
# The tests under wine find it in the build.
mkdir -p "$WIN_BUILD/installer"
cp "$INSTALLER" "$WIN_BUILD/installer/tavix-edit-setup.exe"
echo "wrote ${OUT%.zip}-setup.exe ($(du -h "$INSTALLER" | cut -f1))"
