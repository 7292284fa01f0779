#!/usr/bin/env bash
# "T" in the Windows build under wine: the command typed at "Test Command: " is kept in
# %APPDATA%\Tavix Edit and started with CreateProcessW, each word quoted as the program's C
# runtime reads it back. The program started here is tavix-sampledata.exe, given a folder
# inside a game folder with blanks and a quote in its name: the set it writes there shows
# that the word arrived whole.
# Usage: test_run_command.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR
set -uo pipefail
source "$(dirname "$0")/wine_lib.bash"
wine_setup "$@"
wine_own_prefix
unset DISPLAY
work=$(mktemp -d "${TMPDIR:-/tmp}/tavix-test-run.XXXXXX")
trap 'WINEPREFIX="$WINEPREFIX" wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX" "$work"' EXIT
game="$work/my game's folder"
mkdir -p "$game"
"$NATIVE_BUILD/tools/sampledata/tavix-sampledata" "$game" >/dev/null
program="$(winepath -w "$WIN_BUILD/tools/sampledata/tavix-sampledata.exe" 2>/dev/null)"
printf 'wait 8\nkey t\nline "%s" "%%d\\started %%e-%%l"\nwait 8\n' "$program" >"$work/script.txt"
status=0
(cd "$work" && "$WINE_RUN" "$WIN_BUILD/src/host/tavix-edit.com" --dir "$(winepath -w "$game")" --headless \
  --script script.txt) >"$work/edit.log" 2>&1 || status=$?
[ "$status" -eq 3 ] || { echo "FAIL: tavix-edit ended with status $status"; cat "$work/edit.log"; exit 1; }
for tries in $(seq 1 300); do
  [ -s "$game/started 1-1/players.mni" ] && break
  sleep 0.1
done
[ -s "$game/started 1-1/players.mni" ] || { echo "FAIL: the test command did not run with its words whole"; ls "$game"; exit 1; }
echo "the test command started, its folder word with blanks and a quote whole"
