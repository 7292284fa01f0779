# Helpers for the Windows build's checks under wine. Sourced, not run as a test.
# Each check takes the Windows build directory and the native build directory beside it.

WINE_RUN="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/wine-run.sh"

# Sets WIN_BUILD and NATIVE_BUILD from the arguments, or exits with 77 (skipped) when wine
# or the native build is not there.
wine_setup() {
  WIN_BUILD=$(cd "${1:?usage: $0 WINDOWS_BUILD_DIR NATIVE_BUILD_DIR}" && pwd)
  if [ -z "${2:-}" ] || [ ! -x "$2/src/host/tavix-edit" ]; then
    echo "skipped: no native build to compare with (configure with -DTAVIX_NATIVE_BUILD_DIR=...)"
    exit 77
  fi
  NATIVE_BUILD=$(cd "$2" && pwd)
  if ! command -v wine >/dev/null 2>&1 && ! command -v wine64 >/dev/null 2>&1; then
    echo "skipped: wine is not installed"
    exit 77
  fi
}

# Gives this check a wine prefix of its own, removed at exit: its programs need the virtual X
# display, which programs of other checks sharing a prefix do not have.
wine_own_prefix() {
  WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tavix-wine-prefix.XXXXXX")
  export WINEPREFIX
  trap 'WINEPREFIX="$WINEPREFIX" wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
}

# Runs one of the native build's checks of the programs on a console (tests/scripts/NAME.sh)
# on the Windows build's console programs under wine: tavix-edit.com, tavix-level.exe and
# tavix-sampledata.exe.
wine_console_check() {
  local name="$1"
  shift
  wine_setup "$@"
  export TAVIX_RUNNER="$WINE_RUN"
  export TAVIX_EDIT="$WIN_BUILD/src/host/tavix-edit.com"
  export TAVIX_LEVEL="$WIN_BUILD/tools/leveltool/tavix-level.exe"
  export TAVIX_SAMPLEDATA="$WIN_BUILD/tools/sampledata/tavix-sampledata.exe"
  exec bash "$(dirname "${BASH_SOURCE[0]}")/../scripts/$name.sh" "$NATIVE_BUILD"
}

# Runs one of the native build's window checks (tests/scripts/NAME.sh) on the Win32 window
# host under wine, in a prefix of its own.
wine_window_check() {
  local name="$1"
  shift
  wine_setup "$@"
  export TAVIX_RUNNER="$WINE_RUN"
  export TAVIX_EDIT="$WIN_BUILD/src/host/tavix-edit.exe"
  # Wine binds its desktop to the display the first program of a session saw: the headless
  # pictures come from the native program (same_as_native.sh checks that both give the same
  # ones), and every Windows program here starts a session of its own.
  export TAVIX_REFERENCE_EDIT="$NATIVE_BUILD/src/host/tavix-edit"
  export TAVIX_WINE_OWN_SESSION=1
  wine_own_prefix
  bash "$(dirname "${BASH_SOURCE[0]}")/../scripts/$name.sh" "$NATIVE_BUILD"
}
