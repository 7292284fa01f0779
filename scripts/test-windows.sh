#!/usr/bin/env bash
# Runs the Windows build's tests under wine, with a wine prefix made for this run in the
# temporary directory and removed afterwards.
# Usage: test-windows.sh WINDOWS_BUILD_DIR JOBS
set -euo pipefail
BUILD_DIR=${1:?usage: test-windows.sh WINDOWS_BUILD_DIR JOBS}
JOBS=${2:-2}
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tavix-wine.XXXXXX")
export WINEPREFIX
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
cd "$BUILD_DIR"
ctest --output-on-failure -j "$JOBS"
