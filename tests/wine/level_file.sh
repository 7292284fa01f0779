#!/usr/bin/env bash
# Level files on the console build's command line under wine, as a drop on the program or
# "Open with" passes them: the native check's tests/scripts/level_file.sh.
# Usage: level_file.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/wine_lib.bash"
wine_console_check level_file "$@"
