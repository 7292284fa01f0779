#!/usr/bin/env bash
# The Win32 window host under wine takes the largest whole scale that fits the work area, as
# the native build's tests/scripts/window_scale.sh checks.
# Usage: window_scale.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/wine_lib.bash"
wine_window_check window_scale "$@"
