#!/usr/bin/env bash
# The Debian package as a user gets it: built by CPack from this build tree, unpacked into a
# scratch root, the installed editor run headless on the installed sample data, its manual
# pages and desktop entry read by the system's own tools, and lintian finding no error.
set -euo pipefail
BUILD_DIR="$(cd "$1" && pwd)"
for tool in cpack dpkg-deb dpkg-shlibdeps man desktop-file-validate lintian identify; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool not installed (scripts/install-deps.sh)"; exit 77; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

(cd "$BUILD_DIR" && cpack -G DEB -B "$work/dist" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb="$(ls "$work"/dist/tavix-edit_*_amd64.deb)"
root="$work/root"
dpkg-deb -x "$deb" "$root"
share="$root/usr/share"

# The installed editor on the installed sample data shows what the build's editor shows.
printf 'wait 2\nscreenshot %s\nkey q\nline y\nkey x\n' "$work/installed.png" >"$work/installed.script"
printf 'wait 2\nscreenshot %s\nkey q\nline y\nkey x\n' "$work/built.png" >"$work/built.script"
status=0
"$root/usr/bin/tavix-edit" --dir "$share/tavix-edit/sample-data" --headless --script "$work/installed.script" || status=$?
[ "$status" -eq 0 ] || fail "installed tavix-edit ended with status $status"
"$BUILD_DIR/tools/sampledata/tavix-sampledata" "$work/built-data"
"$BUILD_DIR/src/host/tavix-edit" --dir "$work/built-data" --headless --script "$work/built.script" || true
cmp -s "$work/installed.png" "$work/built.png" || fail "installed editor's screen differs from the build's"
diff -r "$share/tavix-edit/sample-data" "$work/built-data" >/dev/null || fail "installed sample data differs from tavix-sampledata's"
"$root/usr/bin/tavix-level" info "$share/tavix-edit/sample-data/A1.mni" >/dev/null || fail "installed tavix-level info failed"

for page in tavix-edit tavix-level tavix-sampledata; do
  file="$share/man/man1/$page.1.gz"
  [ -f "$file" ] || { fail "no manual page for $page"; continue; }
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>&1 >"$work/page.txt")" || fail "man -l $page failed"
  [ -z "$warnings" ] || fail "man -l $page warns: $warnings"
  grep -q "^NAME" "$work/page.txt" || fail "man -l $page shows no NAME section"
done

desktop-file-validate "$share/applications/tavix-edit.desktop" || fail "desktop entry does not validate"
# A level file opens from the file manager; the menu offers choosing the folder again.
grep -qx 'Exec=tavix-edit %f' "$share/applications/tavix-edit.desktop" || fail "the desktop entry takes no file"
grep -qx 'Actions=choose-folder;' "$share/applications/tavix-edit.desktop" || fail "the desktop entry lists no action"
grep -qx 'Exec=tavix-edit --choose-folder' "$share/applications/tavix-edit.desktop" ||
  fail "the desktop entry's action does not ask for the folder"
dpkg-deb -f "$deb" Recommends | grep -q zenity || fail "the package does not recommend a folder chooser"
# The README and the guide, with every picture the guide shows.
for doc in README.md guide.md; do
  [ -f "$share/doc/tavix-edit/$doc" ] || fail "no $doc in /usr/share/doc/tavix-edit"
done
for picture in $(grep -o 'images/[a-zA-Z0-9-]*\.png' "$share/doc/tavix-edit/guide.md" 2>/dev/null | sort -u); do
  [ -f "$share/doc/tavix-edit/$picture" ] || fail "the guide's $picture is not installed"
done
for size in 16 32 48 64 128 256; do
  icon="$share/icons/hicolor/${size}x${size}/apps/tavix-edit.png"
  [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "icon $icon is not ${size}x${size}"
done

lintian --no-tag-display-limit "$deb" >"$work/lintian.txt" 2>&1 || true
if grep -q '^E:' "$work/lintian.txt"; then
  fail "lintian reports errors"; cat "$work/lintian.txt"
fi

[ "$failures" -eq 0 ] || exit 1
echo "package installs and runs: $(basename "$deb")"
