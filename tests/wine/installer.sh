#!/usr/bin/env bash
# The installer as a user runs it, silently (/S) into a fresh wine prefix: the programs in
# the user's own Programs folder, the Start-menu folder, the "Apps & features" entry and
# "Open with" for .mni present (and .mni given no default program); the installed editor,
# started as "Open with" starts it, opens the level given to it; the silent uninstall leaves
# nothing of its own, but the user's settings.
# Usage: installer.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR
set -uo pipefail
source "$(dirname "$0")/wine_lib.bash"
wine_setup "$@"
INSTALLER="$WIN_BUILD/installer/tavix-edit-setup.exe"
[ -f "$INSTALLER" ] || { echo "skipped: no installer (scripts/package-windows.sh makes it)"; exit 77; }
wine_own_prefix
unset DISPLAY
export TAVIX_WINE_OWN_SESSION=1
work=$(mktemp -d "${TMPDIR:-/tmp}/tavix-installer.XXXXXX")
trap 'WINEPREFIX="$WINEPREFIX" wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX" "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
reg_value() { # KEY VALUE: the value's data, empty when it is not there; (Default) the key's own
  local which=(/v "$2")
  [ "$2" = "(Default)" ] && which=(/ve)
  "$WINE_RUN" reg query "$1" "${which[@]}" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
UNINSTALL='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\TavixEdit'

"$WINE_RUN" "$INSTALLER" /S || fail "the installer failed"
wineserver -w
users="$WINEPREFIX/drive_c/users/$(whoami)"
installed="$users/AppData/Local/Programs/Tavix Edit"
menu="$users/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tavix Edit"
for file in tavix-edit.exe tavix-edit.com tavix-level.exe tavix-sampledata.exe README.txt guide.html \
  images/screen.png sample-data/A1.mni uninstall.exe; do
  [ -f "$installed/$file" ] || fail "not installed: $file"
done
for link in "Tavix Edit.lnk" "Tavix Edit Guide.lnk"; do
  [ -f "$menu/$link" ] || fail "no Start-menu entry $link"
done
[ "$(reg_value "$UNINSTALL" DisplayName)" = "Tavix Edit" ] || fail "no Apps & features entry"
[ -n "$(reg_value "$UNINSTALL" DisplayVersion)" ] || fail "the entry has no version"
[ -n "$(reg_value "$UNINSTALL" Publisher)" ] || fail "the entry has no publisher"
reg_value "$UNINSTALL" UninstallString | grep -q 'uninstall.exe' || fail "the entry has no uninstaller"
"$WINE_RUN" reg query 'HKCU\Software\Classes\.mni\OpenWithProgids' 2>/dev/null | grep -q TavixEdit.Level ||
  fail ".mni does not offer Open with Tavix Edit"
case "$(reg_value 'HKCU\Software\Classes\.mni' '(Default)')" in
  "" | "(value not set)") ;;
  *) fail "the installer made itself the default for .mni" ;;
esac
open_command=$(reg_value 'HKCU\Software\Classes\TavixEdit.Level\shell\open\command' '(Default)')
case "$open_command" in
  *'Programs\Tavix Edit\tavix-edit.exe" "%1"') ;;
  *) fail "Open with runs '$open_command'" ;;
esac

# The installed editor on a level, as Open with names it (the console build, for the script).
mkdir -p "$work/game"
cp "$installed"/sample-data/* "$work/game/"
printf 'wait 3\ndump state.json\n' >"$work/dump.txt"
(cd "$work" && "$WINE_RUN" "$installed/tavix-edit.com" --headless --script dump.txt "$(winepath -w "$work/game/B1.mni" 2>/dev/null)") >/dev/null 2>&1
tr -d ' \r\n' <"$work/state.json" 2>/dev/null | grep -q '"episode":2,"level":1,' || fail "the installed editor did not open B1.mni"

# The user's settings stay unless the box is ticked.
mkdir -p "$users/AppData/Roaming/Tavix Edit"
echo 'C:\game' >"$users/AppData/Roaming/Tavix Edit/game-folder"
"$WINE_RUN" "$installed/uninstall.exe" /S || fail "the uninstaller failed"
wineserver -w # the uninstaller runs from a copy of itself, which ends with the session
[ ! -e "$installed" ] || { fail "the uninstall left files"; find "$installed"; }
[ ! -e "$menu" ] || fail "the uninstall left the Start-menu folder"
[ -z "$(reg_value "$UNINSTALL" DisplayName)" ] || fail "the uninstall left the Apps & features entry"
"$WINE_RUN" reg query 'HKCU\Software\Classes\TavixEdit.Level' >/dev/null 2>&1 && fail "the uninstall left the file type"
"$WINE_RUN" reg query 'HKCU\Software\Classes\.mni\OpenWithProgids' 2>/dev/null | grep -q TavixEdit &&
  fail "the uninstall left Open with"
[ -f "$users/AppData/Roaming/Tavix Edit/game-folder" ] || fail "the uninstall took the user's settings"
[ "$failures" -eq 0 ] || exit 1
echo "installed, opened a level, uninstalled: nothing left but the settings"
