#!/usr/bin/env bash
# --no-mouse in the window: the mouse driver reports no mouse, so the editor shows what the
# headless host shows for it (its picture, pixel for pixel) and ends on the next key with
# status 0, the pointer in the window notwithstanding.
# Usage: window_no_mouse.sh BUILD_DIR
set -euo pipefail

BUILD_DIR=$(cd "${1:?usage: window_no_mouse.sh BUILD_DIR}" && pwd)
source "$(dirname "$0")/xvfb_lib.bash"

xvfb_window_check "$BUILD_DIR" Xvfb xdotool import compare
DATA="$XVFB_TMP/data"
cd "$XVFB_TMP"
printf 'wait 8\nscreenshot no-mouse.png\n' >no-mouse.script
"${REFERENCE[@]}" --headless --no-mouse --script no-mouse.script --dir "$DATA" || true
[ -s no-mouse.png ] || { echo "headless screenshot missing" >&2; exit 1; }

xvfb_start
xvfb_open_editor --scale 1 --no-mouse --dir "$DATA"
xdotool mousemove --window "$WINDOW" 200 200
xvfb_expect_picture "$WINDOW" "$XVFB_TMP/no-mouse.png" "no mouse" "$BUILD_DIR/window_no_mouse_failure"
xdotool windowfocus --sync "$WINDOW"
xdotool key x
status=0
wait "$EDITOR_PID" || status=$?
if [ "$status" -ne 0 ]; then
  echo "after a key the editor without a mouse ended with status $status, expected 0" >&2
  cat "$XVFB_TMP/window.log" >&2
  exit 1
fi
echo "no mouse in the window: the headless picture, then status 0 on a key"
