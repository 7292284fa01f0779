#!/usr/bin/env bash
# Installs what the web build and its browser tests need: Debian's emscripten and chromium,
# the node packages the compiler reads, and the test tools from npm. Also lays a writable copy
# of emscripten's cache in BUILD_DIR/em-cache, since the packaged one may not be written.
# Usage: setup-web.sh BUILD_DIR
set -euo pipefail
BUILD_DIR=$1
bash "$(dirname "$0")/install-deps.sh" web

# Links to the packaged files are enough: only new entries (the lock, anything built) are
# written, and they land in the copy.
cache=$(em-config CACHE 2>/dev/null || echo /usr/share/emscripten/cache)
if [ ! -d "$BUILD_DIR/em-cache" ]; then
  mkdir -p "$BUILD_DIR"
  cp -rs "$cache" "$BUILD_DIR/em-cache.part"
  mv "$BUILD_DIR/em-cache.part" "$BUILD_DIR/em-cache"
fi

# The browser tests' driver; it must not fetch a browser of its own.
root=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -d "$root/node_modules/puppeteer-core" ]; then
  (cd "$root" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi
