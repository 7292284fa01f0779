#!/usr/bin/env bash
# tavix-edit's exit statuses and messages from the console build (tavix-edit.com) under
# wine: the same check as the native build's tests/scripts/exit_status.sh.
# Usage: exit_status.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/wine_lib.bash"
wine_setup "$@"
export TAVIX_RUNNER="$WINE_RUN"
export TAVIX_EDIT="$WIN_BUILD/src/host/tavix-edit.com"
exec bash "$(dirname "$0")/../scripts/exit_status.sh" "$NATIVE_BUILD"
