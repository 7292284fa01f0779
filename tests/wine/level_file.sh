#!/usr/bin/env bash
# Level files on the console build's command line under wine, as a drop on the program or
# "Open with" passes them: the native check's tests/scripts/level_file.sh.
# Usage: level_file.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/wine_lib.bash"
wine_setup "$@"
export TAVIX_RUNNER="$WINE_RUN"
export TAVIX_EDIT="$WIN_BUILD/src/host/tavix-edit.com"
exec bash "$(dirname "$0")/../scripts/level_file.sh" "$NATIVE_BUILD"
