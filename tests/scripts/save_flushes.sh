#!/usr/bin/env bash
# A save reaches the disk before it is reported done: the new file's data is flushed before it
# is renamed over the old one, and the folder after the rename, so that a power cut right after
# "Level Saved" leaves the old level or the new one, never an empty or half-written file. The
# system calls of a save by the editor and by tavix-level, as strace records them.
# Usage: save_flushes.sh BUILD_DIR
set -euo pipefail
BUILD_DIR=$(cd "${1:?usage: save_flushes.sh BUILD_DIR}" && pwd)
if ! command -v strace >/dev/null 2>&1; then
  echo "skipped: strace is not installed"
  exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/tavix-save-flushes.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$BUILD_DIR/tools/sampledata/tavix-sampledata" "$work/data" >/dev/null
if ! strace -o /dev/null true 2>/dev/null; then
  echo "skipped: strace may not trace here"
  exit 77
fi
CALLS=openat,fsync,fdatasync,rename,renameat,renameat2,close

# Fails unless the trace shows, for the save of `name`: its temporary file flushed while open,
# then renamed to `name`, then a folder opened and flushed.
check_flushed() { # trace name what
  awk -v name="$2" -v what="$3" '
    function fd_of(line) { sub(/.*= /, "", line); return line + 0 }
    /openat\(.*tavix-save", O_WRONLY/ { temp = fd_of($0); flushed = 0; next }
    temp != "" && $0 ~ "fsync\\(" temp "\\) += 0" { flushed = 1; next }
    /rename/ && index($0, "/" name "\"") { renamed = 1; before = flushed; temp = ""; next }
    renamed && /O_DIRECTORY/ && !/= -1/ { folder = fd_of($0); next }
    renamed && folder != "" && $0 ~ "fsync\\(" folder "\\) += 0" { folder_flushed = 1 }
    END {
      if (!renamed) { print what ": no rename onto " name; exit 1 }
      if (!before) { print what ": renamed before its data was flushed"; exit 1 }
      if (!folder_flushed) { print what ": the folder was not flushed after the rename"; exit 1 }
    }' "$1"
}

cd "$work/data"
strace -f -e trace=$CALLS -o "$work/level.trace" \
  "$BUILD_DIR/tools/leveltool/tavix-level" replace A1.mni --tile 1=2 -o B9.mni >/dev/null
check_flushed "$work/level.trace" B9.mni "tavix-level replace"

printf 'wait 10\nmouse 300 200 l\nwait 4\nmouse 300 200\nwait 4\nkey s\nline y\nwait 10\n' >"$work/save.script"
status=0
strace -f -e trace=$CALLS -o "$work/editor.trace" \
  "$BUILD_DIR/src/host/tavix-edit" --headless --script "$work/save.script" --dir "$work/data" >/dev/null 2>&1 || status=$?
[ "$status" -eq 3 ] || { echo "the editor's run ended with status $status, not 3 (the script ran out)"; exit 1; }
check_flushed "$work/editor.trace" A1.mni "the editor's save"
echo "both saves flushed their data before the rename and their folder after it"
