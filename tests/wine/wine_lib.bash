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
