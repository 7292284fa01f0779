#!/usr/bin/env bash
# The Windows programs under wine give byte for byte what the native ones give: the sample
# data set, the headless host's screenshots, dumps and saved level and library files for one
# script, and tavix-level's pictures and reports. Wrong use gives the same exit statuses.
# Usage: same_as_native.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR
set -uo pipefail
source "$(dirname "$0")/wine_lib.bash"
wine_setup "$@"
work=$(mktemp -d "${TMPDIR:-/tmp}/tavix-wine-same.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

win() { "$WINE_RUN" "$@"; }
WIN_EDIT="$WIN_BUILD/src/host/tavix-edit.com"
WIN_LEVEL="$WIN_BUILD/tools/leveltool/tavix-level.exe"
WIN_SAMPLEDATA="$WIN_BUILD/tools/sampledata/tavix-sampledata.exe"

# Every file of directory $1 is in $2 with the same bytes, and the other way round.
same_tree() {
  diff -r "$1" "$2" >"$work/diff" 2>&1 || { fail "$3: $(head -n 5 "$work/diff")"; }
}

"$NATIVE_BUILD/tools/sampledata/tavix-sampledata" "$work/native" >/dev/null
win "$WIN_SAMPLEDATA" "$work/windows" >/dev/null || fail "tavix-sampledata.exe failed"
same_tree "$work/native" "$work/windows" "sample data"

# One script through the editor: keys, typing at prompts, a stamp and an actor with the mouse,
# a block into the library, saves, a save-as to a new level, a screenshot and a dump on the way.
cat >"$work/script.txt" <<'SCRIPT'
wait 5
screenshot start.png
key right
key pgdn
mouse 100 100 r
wait 1
mouse 140 120 r
wait 1
mouse 140 120
wait 2
mouse 300 200 l
wait 1
mouse 300 200
wait 2
key e
key 3
wait 2
mouse 50 60 l
wait 1
mouse 50 60
wait 2
mouse 200 150 l
wait 1
mouse 200 150
wait 2
screenshot edited.png
dump edited.json
key s
line y
key x
key 4
wait 2
mouse 20 40 l
wait 1
mouse 20 40
wait 2
key esc
wait 2
key n
line 1
wait 2
key s
line 2
line 7
key x
wait 2
key i
wait 2
screenshot info.png
dump final.json
SCRIPT
for side in native windows; do
  cp -r "$work/$side" "$work/$side-run"
  mkdir -p "$work/$side-out"
done
(cd "$work/native-out" && "$NATIVE_BUILD/src/host/tavix-edit" --dir ../native-run --headless --script ../script.txt)
native_status=$?
(cd "$work/windows-out" && win "$WIN_EDIT" --dir ../windows-run --headless --script ../script.txt)
windows_status=$?
[ "$native_status" -eq "$windows_status" ] || fail "headless status: native $native_status, windows $windows_status"
[ -s "$work/native-out/final.json" ] || fail "the native run wrote no final dump"
same_tree "$work/native-out" "$work/windows-out" "headless screenshots and dumps"
same_tree "$work/native-run" "$work/windows-run" "level and library files after the run"
cmp -s "$work/native/A1.mni" "$work/native-run/A1.mni" && fail "the script saved nothing: A1.mni is unchanged"

# tavix-level: the picture of every level, and the reports (console text ends lines with CR LF
# on Windows).
NATIVE_LEVEL="$NATIVE_BUILD/tools/leveltool/tavix-level"
for level in A1 B1 C1; do
  "$NATIVE_LEVEL" render "$work/native/$level.mni" -o "$work/native-$level.png" --grid
  win "$WIN_LEVEL" render "$work/windows/$level.mni" -o "$work/windows-$level.png" --grid
  cmp -s "$work/native-$level.png" "$work/windows-$level.png" || fail "tavix-level render $level differs"
  # The record names the file as each system spells its path; the rest must be the same.
  "$NATIVE_LEVEL" info "$work/native/$level.mni" --json | sed 's/^{"file": "[^"]*", /{/' >"$work/native-$level.json"
  win "$WIN_LEVEL" info "$work/windows/$level.mni" --json | tr -d '\r' | sed 's/^{"file": "[^"]*", /{/' \
    >"$work/windows-$level.json"
  cmp -s "$work/native-$level.json" "$work/windows-$level.json" || fail "tavix-level info $level differs"
done

# Exit statuses of the tools for wrong use, a write failure and success.
expect_status() { # want, then the command
  local want=$1 got
  shift
  "$@" >"$work/status-output" 2>&1
  got=$?
  [ "$got" -eq "$want" ] || fail "$* exited $got, expected $want: $(head -c 400 "$work/status-output")"
}
expect_status 2 win "$WIN_SAMPLEDATA"
expect_status 2 win "$WIN_SAMPLEDATA" one two
expect_status 1 win "$WIN_SAMPLEDATA" "$work/windows/A1.mni/inside"
expect_status 0 win "$WIN_LEVEL" check "$work/windows/A1.mni"
expect_status 2 win "$WIN_LEVEL" check "$work/windows/missing.mni"
expect_status 2 win "$WIN_LEVEL" render "$work/windows/A1.mni"

[ "$failures" -eq 0 ] && echo "the Windows programs give what the native ones give"
exit $((failures > 0))
