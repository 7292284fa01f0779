#!/usr/bin/env bash
# Started with no display at all (over ssh, say), the window program says so on stderr and
# ends with status 2 at once, whatever it was asked to open: SDL's drivers that draw into
# memory only count as no window unless SDL_VIDEODRIVER asked for one. A level file with no
# game files beside it is refused before any window, with one line naming the missing file.
# Usage: no_display.sh BUILD_DIR
set -uo pipefail
BUILD_DIR=$(cd "$1" && pwd)
EDIT="$BUILD_DIR/src/host/tavix-edit"
SAMPLEDATA="$BUILD_DIR/tools/sampledata/tavix-sampledata"
source "$(dirname "$0")/xvfb_lib.bash"
xvfb_require_window_host "$EDIT"

work=$(mktemp -d "${TMPDIR:-/tmp}/tavix-no-display.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/game" "$work/lone" "$work/empty"
"$SAMPLEDATA" "$work/game" >/dev/null
cp "$work/game/B1.mni" "$work/lone/B3.mni"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# ends_with_2 PATTERN ARGS...: status 2 and stderr matching PATTERN. The time limit only
# keeps a program that never ends from holding up the run.
ends_with_2() {
  local pattern=$1 status
  shift
  (cd "$work/empty" && timeout 60 "$EDIT" "$@") >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" -eq 2 ] || { fail "tavix-edit $* exited $status, expected 2"; cat "$work/err"; return; }
  grep -q -- "$pattern" "$work/err" || { fail "tavix-edit $*: stderr lacks '$pattern'"; cat "$work/err"; }
}

ends_with_2 "no display (DISPLAY and WAYLAND_DISPLAY are not set)" --dir "$work/game"
ends_with_2 "no display" "$work/game/B1.mni"
ends_with_2 "found none in" # no folder at hand: the start question, unanswered
ends_with_2 "lone holds no tiles.mni" "$work/lone/B3.mni"
[ "$(wc -l <"$work/err")" -eq 1 ] || { fail "the lone level's refusal is not one line"; cat "$work/err"; }
# A display named that cannot be reached: SDL would fall back to drawing into memory.
DISPLAY=:239 ends_with_2 "the display could not be reached" --dir "$work/game"

# A display named, but a video driver SDL does not have: SDL's own reason on stderr.
DISPLAY=:239 SDL_VIDEODRIVER=no-such-driver ends_with_2 "cannot open a window: .*no-such-driver" \
  --dir "$work/game"

[ "$failures" -eq 0 ] && echo "no display, no window: status 2 at once"
exit $((failures > 0))
