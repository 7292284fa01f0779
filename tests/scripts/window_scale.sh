#!/usr/bin/env bash
# Without --scale the window takes the largest whole scale that fits the screen's work area
# with the window's frame: 2 on a 1400 x 1050 display (3 would need 1920 pixels across). A
# --scale that does not fit gives way to that one, and the editor says so. A --scale that fits
# is taken as asked.
# Usage: window_scale.sh BUILD_DIR
set -euo pipefail

BUILD_DIR=$(cd "${1:?usage: window_scale.sh BUILD_DIR}" && pwd)
source "$(dirname "$0")/xvfb_lib.bash"

xvfb_window_check "$BUILD_DIR" Xvfb xdotool
xvfb_start 1400x1050
# The tile picker puts the pointer on the machine's pixel (312, 232): the system's pointer must
# follow it to that pixel's middle on the scaled window, not to the unscaled position.
pointer_follows_the_picker() { # window client_x client_y scale
  local window=$1 scale=$4
  local want_x=$(($2 + scale * 312 + scale / 2)) want_y=$(($3 + scale * 232 + scale / 2)) X Y SCREEN WINDOW
  xdotool mousemove --window "$window" 40 40
  xdotool windowfocus --sync "$window"
  sleep 0.5
  xdotool key 1
  for _ in $(seq 1 50); do
    eval "$(xdotool getmouselocation --shell)"
    [ "$X" -eq "$want_x" ] && [ "$Y" -eq "$want_y" ] && return 0
    sleep 0.1
  done
  echo "after the tile picker opened, the pointer is at ($X, $Y), expected ($want_x, $want_y) at scale $scale" >&2
  exit 1
}

# Opens the editor with the arguments given and checks that its client area is at scale $1
# (and, with no arguments, that the pointer follows the picker); what it wrote is left in
# window.log.
opens_at_scale() {
  local scale=$1
  shift
  timeout 120 "${EDITOR[@]}" --dir "$XVFB_TMP/data" "$@" >"$XVFB_TMP/window.log" 2>&1 &
  EDITOR_PID=$!
  local window WIDTH HEIGHT X Y SCREEN
  window=$(xvfb_wait_window "Tavix Edit" || true)
  if [ -z "$window" ]; then
    echo "no editor window ($*)" >&2
    cat "$XVFB_TMP/window.log" >&2
    exit 1
  fi
  eval "$(xdotool getwindowgeometry --shell "$window")"
  if [ "$WIDTH" -ne $((640 * scale)) ] || [ "$HEIGHT" -ne $((480 * scale)) ]; then
    echo "client area is ${WIDTH}x${HEIGHT}, expected $((640 * scale))x$((480 * scale)) (scale $scale) ($*)" >&2
    exit 1
  fi
  if [ $# -eq 0 ] || [ "$*" = "--scale 1" ]; then pointer_follows_the_picker "$window" "$X" "$Y" "$scale"; fi
  kill "$EDITOR_PID" 2>/dev/null || true
  wait "$EDITOR_PID" 2>/dev/null || true
  # The next window must not be taken for this one.
  for _ in $(seq 1 100); do
    [ -z "$(xdotool search --onlyvisible --name "Tavix Edit" 2>/dev/null)" ] && break
    sleep 0.1
  done
}
EDITOR_PID=""
trap 'if [ -n "$EDITOR_PID" ]; then kill "$EDITOR_PID" 2>/dev/null || true; fi; xvfb_stop' EXIT

opens_at_scale 2
if grep -q -- "--scale" "$XVFB_TMP/window.log"; then
  echo "the fitting scale was reported as if asked for:" >&2
  cat "$XVFB_TMP/window.log" >&2
  exit 1
fi
opens_at_scale 2 --scale 3
expected="tavix-edit: --scale 3 makes the window larger than the screen; it opens at scale 2"
if ! grep -qxF -- "$expected" <(tr -d '\r' <"$XVFB_TMP/window.log"); then
  echo "expected the message \"$expected\", the editor wrote:" >&2
  cat "$XVFB_TMP/window.log" >&2
  exit 1
fi
opens_at_scale 1 --scale 1
if grep -q -- "--scale" "$XVFB_TMP/window.log"; then
  echo "a --scale that fits was reported:" >&2
  cat "$XVFB_TMP/window.log" >&2
  exit 1
fi
echo "window scale: ok"
