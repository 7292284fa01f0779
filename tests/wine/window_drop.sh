#!/usr/bin/env bash
# Files dropped on the Win32 window under wine (wine turns the XDND drop into WM_DROPFILES): the
# same check as the native build's tests/scripts/window_drop.sh.
# Usage: window_drop.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/wine_lib.bash"
wine_window_check window_drop "$@"
