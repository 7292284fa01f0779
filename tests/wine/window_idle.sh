#!/usr/bin/env bash
# The Win32 window host under wine, left open on a level, stays near idle, as the native
# build's tests/scripts/window_idle.sh checks.
# Usage: window_idle.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/wine_lib.bash"
wine_window_check window_idle "$@"
