#!/usr/bin/env bash
# The Win32 window host under wine lets go of a held button when it loses the focus, as the
# native build's tests/scripts/window_focus.sh checks.
# Usage: window_focus.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/wine_lib.bash"
wine_window_check window_focus "$@"
