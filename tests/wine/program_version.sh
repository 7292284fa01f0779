#!/usr/bin/env bash
# --version and --help of the Windows programs under wine: the native check's
# tests/scripts/program_version.sh.
# Usage: program_version.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/wine_lib.bash"
wine_setup "$@"
export TAVIX_RUNNER="$WINE_RUN"
export TAVIX_EDIT="$WIN_BUILD/src/host/tavix-edit.com"
export TAVIX_LEVEL="$WIN_BUILD/tools/leveltool/tavix-level.exe"
export TAVIX_SAMPLEDATA="$WIN_BUILD/tools/sampledata/tavix-sampledata.exe"
exec bash "$(dirname "$0")/../scripts/program_version.sh" "$NATIVE_BUILD"
