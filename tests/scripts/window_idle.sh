#!/usr/bin/env bash
# A window left open on a level, with nothing touched, must use next to no processor time:
# over 10 s the editor's process may use at most 1 % of a core. So must a page that waits for
# a key after a click on it (the help page): the click waits there for a mouse query that does
# not come. The figure comes from the process's ticks in /proc; on a busy machine a
# measurement above the limit is taken once more before the check fails.
# Usage: window_idle.sh BUILD_DIR
set -euo pipefail

BUILD_DIR=$(cd "${1:?usage: window_idle.sh BUILD_DIR}" && pwd)
source "$(dirname "$0")/xvfb_lib.bash"

xvfb_window_check "$BUILD_DIR" Xvfb xdotool
LIMIT=1 # per cent of a core
SECONDS_MEASURED=10
xvfb_start
xvfb_open_editor --scale 1 --dir "$XVFB_TMP/data"
if ! title=$(xvfb_wait_for_title "$WINDOW" "Tavix Edit - A1.mni"); then
  echo "the window is titled \"$title\", not showing A1.mni" >&2
  exit 1
fi
# The process that owns the window: under an emulator the one started may only have started it.
OWNER=$(xdotool getwindowpid "$WINDOW" 2>/dev/null || echo "$EDITOR_PID")
sleep 2 # the first frames and the start-up are not idling

# User and system ticks the process has used so far.
ticks() { awk '{ print $14 + $15 }' "/proc/$OWNER/stat"; }

measure() { # prints the per cent of a core used over the measured seconds, to a tenth
  local before after
  before=$(ticks)
  sleep "$SECONDS_MEASURED"
  after=$(ticks)
  awk -v used=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$SECONDS_MEASURED" \
    'BEGIN { printf "%.1f", 100 * used / (hz * s) }'
}

# Passes when the window stays within the limit in one of two measurements; $1 says what it shows.
check_idle() {
  local attempt used
  for attempt in 1 2; do
    if ! kill -0 "$OWNER" 2>/dev/null; then
      echo "the editor ended while idle" >&2
      cat "$XVFB_TMP/window.log" >&2
      exit 1
    fi
    used=$(measure)
    if awk -v used="$used" -v limit="$LIMIT" 'BEGIN { exit !(used <= limit) }'; then
      echo "$1: ${used} % of a core over ${SECONDS_MEASURED} s (limit ${LIMIT} %)"
      return 0
    fi
    echo "$1, measurement $attempt: ${used} % of a core over ${SECONDS_MEASURED} s (limit ${LIMIT} %)"
  done
  exit 1
}

check_idle "idle window"
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
xdotool key --window "$WINDOW" h
sleep 1
xdotool mousemove --window "$WINDOW" 300 300 click 1
sleep 1
check_idle "help page after a click"
