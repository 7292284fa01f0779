// The editor saves a file by writing a spare one and renaming it over the old. In the page the
// rename first lets the page put the new contents into the real folder (when it has one), so
// a folder that refuses the write fails the save, as a full disk would, and the page's copy
// and the folder both keep the old file.
mergeInto(LibraryManager.library, {
  __syscall_rename__deps: ["$SYSCALLS", "$FS", "$PATH_FS", "$Asyncify"],
  __syscall_rename: function (old_path, new_path) {
    const from = PATH_FS.resolve(SYSCALLS.getStr(old_path));
    const to = PATH_FS.resolve(SYSCALLS.getStr(new_path));
    // The page's own folders (recovery copies, backups) have no real folder behind them: renamed
    // at once, never waiting, so the copy can be written while the editor waits (the page hidden).
    if (to.startsWith("/user/")) {
      try {
        FS.rename(from, to);
        return 0;
      } catch (e) {
        if (!(e instanceof FS.ErrnoError)) throw e;
        return -e.errno;
      }
    }
    return Asyncify.handleAsync(async () => {
      try {
        if (Module.tavix && !(await Module.tavix.beforeReplace(from, to))) return -{{{ cDefine("EIO") }}};
        FS.rename(from, to);
        return 0;
      } catch (e) {
        if (!(e instanceof FS.ErrnoError)) throw e;
        return -e.errno;
      }
    });
  },
});
