# Helpers for the window-host checks under a virtual X display. Sourced, not run as a test.

XVFB_PID=""
XVFB_TMP=""

# Exits with 77 (skipped) unless every named program is installed.
xvfb_require() {
  local program
  for program in "$@"; do
    if ! command -v "$program" >/dev/null 2>&1; then
      echo "skipped: $program is not installed"
      exit 77
    fi
  done
}

# Exits with 77 (skipped) when the program the arguments run was built without the window
# host: its --help offers only --headless.
xvfb_require_window_host() {
  if "$@" --help | grep -q "only --headless"; then
    echo "skipped: built without the window host"
    exit 77
  fi
}

# Sets EDITOR to the window program under test: the build's tavix-edit, or another one that
# TAVIX_RUNNER (an emulator) and TAVIX_EDIT name, as the Windows build's checks under wine do.
# Exits with 77 (skipped) when it is missing or was built without the window host.
xvfb_window_program() {
  local build_dir=$1
  EDITOR=(${TAVIX_RUNNER:+"$TAVIX_RUNNER"} "${TAVIX_EDIT:-$build_dir/src/host/tavix-edit}")
  if [ ! -x "${EDITOR[-1]}" ]; then
    echo "skipped: built without the window host"
    exit 77
  fi
  xvfb_require_window_host "${EDITOR[@]}"
}

# Sets REFERENCE to the program that makes the headless pictures: the one the arguments run,
# or the one TAVIX_REFERENCE_EDIT names. Its recovery copies go to a state folder of its own,
# so the window run on the same folder is not asked to recover what a picture's run left.
XVFB_REFERENCE_STATE="${TMPDIR:-/tmp}/tavix-reference-state.$$"
xvfb_reference_program() {
  REFERENCE=("$@")
  if [ -n "${TAVIX_REFERENCE_EDIT:-}" ]; then REFERENCE=("$TAVIX_REFERENCE_EDIT"); fi
  REFERENCE=(env "XDG_STATE_HOME=$XVFB_REFERENCE_STATE" "${REFERENCE[@]}")
}

# A scratch directory removed with the display at exit.
xvfb_scratch() {
  XVFB_TMP=$(mktemp -d "${TMPDIR:-/tmp}/tavix-xvfb.XXXXXX")
}

# The prologue every window check shares: needs the programs named, sets EDITOR and REFERENCE
# (above) from the build directory, makes the scratch directory and writes the sample data
# into $XVFB_TMP/data.
xvfb_window_check() {
  local build_dir=$1
  shift
  xvfb_require "$@"
  xvfb_window_program "$build_dir"
  xvfb_reference_program "${EDITOR[@]}"
  xvfb_scratch
  "$build_dir/tools/sampledata/tavix-sampledata" "$XVFB_TMP/data" >/dev/null
}

xvfb_stop() {
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  fi
  if [ -n "$XVFB_TMP" ]; then
    rm -rf "$XVFB_TMP"
    XVFB_TMP=""
  fi
  rm -rf "$XVFB_REFERENCE_STATE"
}

# Starts Xvfb on the first free display from :91 and exports DISPLAY, with the pointer in
# the screen's bottom-right corner, away from any window. The screen is 1280 x 1024 unless
# $1 gives another WIDTHxHEIGHT; further arguments go to Xvfb (-fp built-ins: a server
# with only its built-in fonts). The server is stopped, and the scratch directory removed,
# when the script exits.
xvfb_start() {
  local number size="${1:-1280x1024}"
  shift || true
  local corner_x=$((${size%x*} - 1)) corner_y=$((${size#*x} - 1))
  trap 'xvfb_stop' EXIT
  for number in $(seq 91 140); do
    # A lock whose server is gone (killed, so it could not remove it) frees the number: the
    # server clears such a lock and its socket itself.
    if [ -e "/tmp/.X${number}-lock" ]; then
      if kill -0 "$(tr -d ' \n' 2>/dev/null <"/tmp/.X${number}-lock")" 2>/dev/null; then continue; fi
    elif [ -e "/tmp/.X11-unix/X${number}" ]; then
      continue
    fi
    Xvfb ":${number}" -screen 0 "${size}x24" -nolisten tcp -noreset "$@" >"$XVFB_TMP/xvfb.log" 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":${number}"
    local tries
    for tries in $(seq 1 100); do
      if ! kill -0 "$XVFB_PID" 2>/dev/null; then
        break # lost the race for this display number: try the next one
      fi
      # The display must be our server's (its lock holds its pid), not that of a script that
      # started on the same number a moment earlier.
      if [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X${number}-lock")" = "$XVFB_PID" ] &&
        xdotool getdisplaygeometry >/dev/null 2>&1; then
        xdotool mousemove "$corner_x" "$corner_y"
        return 0
      fi
      sleep 0.1
    done
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  done
  echo "cannot start Xvfb" >&2
  cat "$XVFB_TMP/xvfb.log" >&2
  return 1
}

# Prints the id of the first window named $1 once it is mapped; fails after 20 s.
xvfb_wait_window() {
  timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

# Writes the client area of window $1 (640 x 480 at scale 1) as a PNG to $2.
xvfb_capture_client() {
  local window=$1 out=$2 X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "png24:$out" 2>/dev/null
}

# The number of pixels that differ between two pictures ("" when they cannot be compared).
xvfb_pixels_differing() {
  compare -metric AE "$1" "$2" null: 2>&1 >/dev/null | cut -d' ' -f1
}

# Captures window $1 until it shows exactly the picture $2 (true) or 10 s have passed (false).
# The capture is left in $3.
# Waits up to 10 s for window $1 to be titled exactly $2; prints the title it has otherwise.
xvfb_wait_for_title() {
  local window=$1 expected=$2 title="" tries
  for tries in $(seq 1 50); do
    title=$(xdotool getwindowname "$window" 2>/dev/null || true)
    if [ "$title" = "$expected" ]; then
      return 0
    fi
    sleep 0.2
  done
  echo "$title"
  return 1
}

xvfb_wait_for_picture() {
  local window=$1 expected=$2 capture=$3 tries
  for tries in $(seq 1 50); do
    if xvfb_capture_client "$window" "$capture" && [ "$(xvfb_pixels_differing "$capture" "$expected")" = "0" ]; then
      return 0
    fi
    sleep 0.2
  done
  return 1
}

# Fails the script unless window $1 comes to show exactly the picture $2 (as xvfb_wait_for_picture
# waits for it); says what $3 names and keeps both pictures in $4 for a look afterwards.
xvfb_expect_picture() {
  local window=$1 expected=$2 what=$3 keep=$4 capture
  capture="$(dirname "$expected")/window-$(basename "$expected")"
  if ! xvfb_wait_for_picture "$window" "$expected" "$capture"; then
    echo "$what: the window shows $(xvfb_pixels_differing "$capture" "$expected") pixels unlike the headless picture"
    mkdir -p "$keep"
    cp "$expected" "$capture" "$keep/"
    exit 1
  fi
}

# Starts the window program under test with the arguments given (its output in
# $XVFB_TMP/window.log), stopped with the display at exit, and waits for its window: sets
# EDITOR_PID and WINDOW, or fails the script when no window comes.
xvfb_open_editor() {
  timeout 120 "${EDITOR[@]}" "$@" >"$XVFB_TMP/window.log" 2>&1 &
  EDITOR_PID=$!
  trap 'kill "$EDITOR_PID" 2>/dev/null || true; xvfb_stop' EXIT
  WINDOW=$(xvfb_wait_window "Tavix Edit" || true)
  if [ -z "$WINDOW" ]; then
    echo "no editor window" >&2
    cat "$XVFB_TMP/window.log" >&2
    exit 1
  fi
}
