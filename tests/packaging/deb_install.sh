#!/usr/bin/env bash
# The Debian package as a user gets it: built by CPack from this build tree, unpacked into a
# scratch root, the installed editor run headless on the installed sample data, its manual
# pages and desktop entry read by the system's own tools, a level file opened from the
# desktop (its type, the program for it, xdg-open under Xvfb with a fresh HOME), and lintian
# finding no error.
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
# Every link of the installed documents finds its file: the README's, the guide's and its
# HTML page's (pictures and links alike); the page shows every picture the guide does.
doc="$share/doc/tavix-edit"
[ -f "$doc/guide.html" ] || fail "no guide.html in /usr/share/doc/tavix-edit"
for file in README.md guide.md guide.html; do
  [ -f "$doc/$file" ] || continue
  for target in $(grep -o -E '\]\([^)# ]+|(href|src)="[^"#]+' "$doc/$file" | sed -E 's/^(\]\(|href="|src=")//' |
    grep -v -E '^[a-z]+:' | sort -u); do
    [ -e "$doc/$target" ] || fail "$file links to $target, which is not installed"
  done
done
[ "$(grep -o '<img' "$doc/guide.html" 2>/dev/null | wc -l)" -eq "$(grep -o '!\[' "$doc/guide.md" | wc -l)" ] ||
  fail "guide.html does not show every picture of the guide"
for size in 16 32 48 64 128 256; do
  icon="$share/icons/hicolor/${size}x${size}/apps/tavix-edit.png"
  [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "icon $icon is not ${size}x${size}"
done

# A double-click on a level: the system's databases made from the package's files as the
# triggers of an installation make them, then the desktop's own tools asked with a fresh HOME.
if command -v update-mime-database >/dev/null && command -v xdg-mime >/dev/null &&
  command -v gio >/dev/null && command -v update-desktop-database >/dev/null; then
  [ -f "$share/mime/packages/tavix-edit.xml" ] || fail "the package installs no type for level files"
  grep -qx 'MimeType=application/x-tavix-level;' "$share/applications/tavix-edit.desktop" ||
    fail "the desktop entry names no type of file"
  update-mime-database "$share/mime" >"$work/mime.log" 2>&1 || { fail "update-mime-database failed"; cat "$work/mime.log"; }
  update-desktop-database "$share/applications" >"$work/desktop.log" 2>&1 || fail "update-desktop-database failed"
  mkdir -p "$work/home" "$work/files"
  # xdg-utils as a GNOME session runs them, through GIO and the shared MIME database (their
  # generic fallback asks file(1), which knows no level).
  desktop=(env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u DESKTOP_SESSION XDG_CURRENT_DESKTOP=GNOME
    HOME="$work/home" XDG_DATA_DIRS="$share:/usr/share" PATH="$root/usr/bin:$PATH")
  # Every level's name in any letter case is a level; the graphics files are not.
  for name in A1.mni a11.mni B10.MNI c3.mni C10.mni bonus1.mni BONUS6.MNI tiles.mni ACTORS.MNI B12.mni; do
    cp "$share/tavix-edit/sample-data/A1.mni" "$work/files/$name"
    type="$("${desktop[@]}" xdg-mime query filetype "$work/files/$name")"
    case "$name" in
      tiles.mni | ACTORS.MNI | B12.mni) [ "$type" != application/x-tavix-level ] || fail "$name is taken for a level" ;;
      *) [ "$type" = application/x-tavix-level ] || fail "$name is of type '$type', not a level" ;;
    esac
  done
  "${desktop[@]}" gio mime application/x-tavix-level >"$work/gio.txt" 2>&1 || true
  grep -q 'tavix-edit.desktop' "$work/gio.txt" || { fail "gio knows no program for levels"; cat "$work/gio.txt"; }
  [ "$("${desktop[@]}" xdg-mime query default application/x-tavix-level)" = tavix-edit.desktop ] ||
    fail "xdg-mime gives no default program for levels"
  # xdg-open on a level starts the installed editor on it, in its own folder.
  if command -v Xvfb >/dev/null && command -v xdotool >/dev/null &&
    ! "$root/usr/bin/tavix-edit" --help | grep -q "only --headless"; then
    source "$(dirname "$0")/../scripts/xvfb_lib.bash"
    xvfb_scratch
    xvfb_start
    cp -r "$share/tavix-edit/sample-data" "$work/game"
    timeout 60 "${desktop[@]}" xdg-open "$work/game/A1.mni" >"$work/open.log" 2>&1 &
    opener=$!
    window="$(xvfb_wait_window 'Tavix Edit - A1.mni' || true)"
    if [ -z "$window" ]; then
      fail "xdg-open opened no editor on A1.mni"; cat "$work/open.log"
    else
      editor_pid="$(xdotool getwindowpid "$window" 2>/dev/null || true)"
      [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null
    fi
    wait "$opener" 2>/dev/null || true
    xvfb_stop
  fi
else
  echo "note: shared-mime-info, xdg-utils or gio missing: the level type is not checked"
fi

lintian --no-tag-display-limit "$deb" >"$work/lintian.txt" 2>&1 || true
if grep -q '^E:' "$work/lintian.txt"; then
  fail "lintian reports errors"; cat "$work/lintian.txt"
fi

[ "$failures" -eq 0 ] || exit 1
echo "package installs and runs: $(basename "$deb")"
