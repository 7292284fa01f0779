#!/usr/bin/env bash
# A level file named on the command line (as a double-click, "Open with" or a drop on the
# program passes it): the editor starts in its folder on that level; any other file is
# refused with one line on stderr and status 2. A headless start that ends on a missing
# resource file names the file on stderr.
# Usage: level_file.sh BUILD_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd)
# TAVIX_RUNNER (an emulator) and TAVIX_EDIT may name other programs, as under wine.
EDIT=(${TAVIX_RUNNER:+"$TAVIX_RUNNER"} "${TAVIX_EDIT:-$BUILD_DIR/src/host/tavix-edit}")
SAMPLEDATA="$BUILD_DIR/tools/sampledata/tavix-sampledata"
work=$(mktemp -d "${TMPDIR:-/tmp}/tavix-level-file.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/game" "$work/other" "$work/-old" "$work/upper"
"$SAMPLEDATA" "$work/game" >/dev/null
"$SAMPLEDATA" "$work/-old" >/dev/null
# The game's folder as shipped on its disks: every name in upper case.
for file in "$work/game"/*; do
  name=$(basename "$file")
  cp "$file" "$work/upper/$(printf '%s' "$name" | tr '[:lower:]' '[:upper:]')"
done
cp "$work/upper/C1.MNI" "$work/upper/C2.MNI"
cp "$work/game/B1.mni" "$work/game/B3.mni"
cp "$work/game/bonus1.mni" "$work/game/bonus4.mni"
printf 'wait 3\ndump state.json\n' >"$work/dump.txt"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# Without a display a refusal stays on stderr, as from a console.
unset DISPLAY WAYLAND_DISPLAY

# opens EPISODE LEVEL ARGS...: the headless editor runs from $work on that level.
opens() {
  local episode=$1 level=$2 status
  shift 2
  rm -f "$work/state.json"
  (cd "$work" && "${EDIT[@]}" --headless --script dump.txt "$@") >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 3 ] || { fail "tavix-edit $* exited $status, expected 3"; cat "$work/err"; return; }
  tr -d ' \r\n' <"$work/state.json" | grep -q "\"episode\":$episode,\"level\":$level," ||
    fail "tavix-edit $* did not open episode $episode level $level"
  grep -q '"File Not Found' "$work/state.json" && fail "tavix-edit $*: the level was not found"
}

# refused PATTERN ARGS...: status 2 and one line on stderr matching PATTERN.
refused() {
  local pattern=$1 status
  shift
  (cd "$work" && "${EDIT[@]}" --headless --script dump.txt "$@") >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 2 ] || fail "tavix-edit $* exited $status, expected 2"
  [ "$(tr -d '\r' <"$work/err" | wc -l)" -eq 1 ] || { fail "tavix-edit $*: not one line"; cat "$work/err"; }
  grep -q -- "$pattern" "$work/err" || { fail "tavix-edit $*: stderr lacks '$pattern'"; cat "$work/err"; }
}

opens 2 3 game/B3.mni
opens 1 1 ./game/A1.mni
opens 1 12 game/bonus1.mni
opens 2 12 game/bonus4.mni
opens 2 3 --dir game game/B3.mni
opens 2 3 --dir ./game/../game game/B3.mni
opens 3 2 upper/c2.mni # the editor finds C2.MNI as DOS would
opens 3 1 upper/C1.MNI
opens 1 1 -- -old/A1.mni
refused "graphics file" game/tiles.mni
refused "not a level's name" game/LIBRARY.TVX
refused "not a level's name" game/B12.mni
refused "no such file" game/C3.mni
refused "not in the folder --dir" --dir other game/B3.mni
cp "$work/game/B1.mni" "$work/other/B3.mni"
refused "other holds no tiles.mni" other/B3.mni

# The missing resource file is named (the run still ends with status 0, as documented).
printf 'wait 3\nkey x\n' >"$work/anykey.txt"
(cd "$work" && "${EDIT[@]}" --dir other --headless --script anykey.txt) >"$work/out" 2>"$work/err"
status=$?
[ "$status" -eq 0 ] || fail "a missing resource file ended with $status, expected 0"
grep -q "holds no tiles.mni" "$work/err" || { fail "stderr does not name tiles.mni"; cat "$work/err"; }

[ "$failures" -eq 0 ] && echo "level files open as expected"
exit $((failures > 0))
