#!/usr/bin/env bash
# Without --scale the window takes the largest whole scale that fits the screen's work area
# with the window's frame: 2 on a 1400 x 1050 display (3 would need 1920 pixels across).
# Usage: window_scale.sh BUILD_DIR
set -euo pipefail

BUILD_DIR=$(cd "${1:?usage: window_scale.sh BUILD_DIR}" && pwd)
source "$(dirname "$0")/xvfb_lib.bash"

xvfb_require Xvfb xdotool
# TAVIX_RUNNER (an emulator) and TAVIX_EDIT may name another window program, as the Windows
# build's checks under wine do.
EDITOR=(${TAVIX_RUNNER:+"$TAVIX_RUNNER"} "${TAVIX_EDIT:-$BUILD_DIR/src/host/tavix-edit}")
if [ ! -x "${EDITOR[-1]}" ] || "${EDITOR[@]}" --help | grep -q "only --headless"; then
  echo "skipped: built without the window host"
  exit 77
fi

xvfb_scratch
"$BUILD_DIR/tools/sampledata/tavix-sampledata" "$XVFB_TMP/data" >/dev/null
xvfb_start 1400x1050
timeout 120 "${EDITOR[@]}" --dir "$XVFB_TMP/data" >"$XVFB_TMP/window.log" 2>&1 &
EDITOR_PID=$!
trap 'kill "$EDITOR_PID" 2>/dev/null || true; xvfb_stop' EXIT

WINDOW=$(xvfb_wait_window "Tavix Edit" || true)
if [ -z "$WINDOW" ]; then
  echo "no editor window" >&2
  cat "$XVFB_TMP/window.log" >&2
  exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
if [ "$WIDTH" -ne 1280 ] || [ "$HEIGHT" -ne 960 ]; then
  echo "client area is ${WIDTH}x${HEIGHT}, expected 1280x960 (scale 2)" >&2
  exit 1
fi
echo "window scale: ok"
