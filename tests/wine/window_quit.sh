#!/usr/bin/env bash
# The Win32 window host under wine: the help page opens and closes, Esc and "Y" end the
# program with status 0: the same check as the native build's tests/scripts/window_quit.sh.
# Usage: window_quit.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/wine_lib.bash"
wine_window_check window_quit "$@"
