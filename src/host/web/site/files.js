// The game folder's files: read from the chosen folder (or the sample set) into the page's file
// system, and every file the editor changes kept in IndexedDB for that folder, downloadable,
// and written back into the folder where the browser allows it.

// Every file keeps the name the folder gives it (TILES.MNI from the game's disks): the editor's
// own lookup finds it in any letter case, and its saves come back here under that name.
// Only the folder's own files: the editor names plain files, never paths.
const PLAIN_NAME = /^(?!\.\.?$)[^/\\]+$/;

async function readFolderHandle(handle) {
  const files = new Map();
  for await (const entry of handle.values()) {
    if (entry.kind !== "file" || !PLAIN_NAME.test(entry.name)) continue;
    const file = await entry.getFile();
    files.set(entry.name, new Uint8Array(await file.arrayBuffer()));
  }
  return files;
}

// A folder from the File System Access API: saves can go back into it.
export async function pickFolder() {
  const handle = await window.showDirectoryPicker({ id: "game-folder", mode: "readwrite" });
  return { key: "folder:" + handle.name, name: handle.name, handle, files: await readFolderHandle(handle) };
}

// A folder from the file input (browsers without the API): changes stay in the page.
export async function folderFromInput(fileList) {
  const files = new Map();
  let name = "folder";
  for (const file of fileList) {
    const parts = file.webkitRelativePath.split("/");
    if (parts.length !== 2) continue; // files in subfolders are not the game's
    name = parts[0];
    files.set(parts[1], new Uint8Array(await file.arrayBuffer()));
  }
  return { key: "folder:" + name, name, handle: null, files };
}

export async function sampleFolder() {
  const list = await fetch("sample/files.txt").then((response) => {
    if (!response.ok) throw new Error("the sample levels are missing from this site");
    return response.text();
  });
  // All at once: one after another, the fetches alone would hold up the first screen.
  const names = list.split("\n").filter((line) => PLAIN_NAME.test(line));
  const contents = await Promise.all(names.map(async (name) => {
    const response = await fetch("sample/" + encodeURIComponent(name));
    if (!response.ok) throw new Error("cannot fetch sample file " + name);
    return new Uint8Array(await response.arrayBuffer());
  }));
  const files = new Map(names.map((name, i) => [name, contents[i]]));
  return { key: "sample", name: "sample levels", handle: null, files };
}

function request(operation) {
  return new Promise((resolve, reject) => {
    operation.onsuccess = () => resolve(operation.result);
    operation.onerror = () => reject(operation.error);
  });
}

// A short fingerprint of a file's bytes, to tell whether the folder's file is still the one a
// kept change was made over ("" for a file that was not there).
export function fingerprint(bytes) {
  if (!bytes) return "";
  let hash = 0x811c9dc5;
  for (const byte of bytes) hash = Math.imul(hash ^ byte, 0x01000193) >>> 0;
  return `${bytes.length}:${hash.toString(16)}`;
}

export function sameBytes(a, b) {
  if (!a || !b || a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
  return true;
}

// Changed files by folder and name.
export class ChangeStore {
  static async open() {
    const opening = indexedDB.open("tavix-edit", 2);
    opening.onupgradeneeded = () => {
      // Changed game files, and the user's own files (recovery copies, backups), by folder.
      for (const [name, key] of [["changed", "name"], ["user", "path"]]) {
        if (opening.result.objectStoreNames.contains(name)) continue;
        const store = opening.result.createObjectStore(name, { keyPath: ["folder", key] });
        store.createIndex("folder", "folder");
      }
    };
    return new ChangeStore(await request(opening));
  }

  constructor(db) { this.db = db; }

  async changedFiles(folderKey) {
    const store = this.db.transaction("changed").objectStore("changed");
    return request(store.index("folder").getAll(folderKey));
  }

  async userFiles(folderKey) {
    const store = this.db.transaction("user").objectStore("user");
    return request(store.index("folder").getAll(folderKey));
  }

  // Puts (bytes) or removes (null) one of the user's files kept for the folder.
  async keepUserFile(folderKey, path, bytes) {
    // Strict: on the disk before it counts as kept, for a browser killed right after.
    const transaction = this.db.transaction("user", "readwrite", { durability: "strict" });
    const store = transaction.objectStore("user");
    if (bytes) store.put({ folder: folderKey, path, bytes });
    else store.delete([folderKey, path]);
    await new Promise((resolve, reject) => {
      transaction.oncomplete = resolve;
      transaction.onerror = () => reject(transaction.error);
    });
  }

  // base: the fingerprint of the folder's file the change was made over.
  async keep(folderKey, name, bytes, base) {
    const transaction = this.db.transaction("changed", "readwrite");
    transaction.objectStore("changed").put({ folder: folderKey, name, bytes, base, when: Date.now() });
    await new Promise((resolve, reject) => {
      transaction.oncomplete = resolve;
      transaction.onerror = () => reject(transaction.error);
      transaction.onabort = () => reject(transaction.error);
    });
  }
}

// Watches the page's copy of the folder for files the editor wrote. It is looked at while the
// editor waits for input, so a save (written to a spare name, then renamed over) is whole.
export class FolderSync {
  constructor(fs, directory, folder, store, onChange, onProblem) {
    this.fs = fs;
    this.directory = directory;
    this.folder = folder;
    this.store = store;
    this.onChange = onChange;
    this.onProblem = onProblem;
    this.seen = new Map();
    this.inFolder = new Map(); // what was last written into the real folder, by name
    this.latest = new Map(); // the last contents seen of each changed file
    this.looks = 0;
    this.writing = Promise.resolve();
    this.snapshot();
  }

  // What tells one version of a file from another: its node, time and length. A file written
  // in the very millisecond of the look could be written again unseen within it, so its stamp
  // matches no other and it is read again the next time.
  stamps() {
    const now = Date.now();
    this.looks++;
    const stamps = new Map();
    for (const name of this.fs.readdir(this.directory)) {
      if (name === "." || name === "..") continue;
      const stat = this.fs.stat(this.directory + "/" + name);
      if (!this.fs.isFile(stat.mode)) continue;
      const time = stat.mtime.getTime();
      stamps.set(name, time < now ? `${stat.ino}:${time}:${stat.size}` : `writing:${this.looks}`);
    }
    return stamps;
  }

  snapshot() { this.seen = this.stamps(); }

  scan() {
    const now = this.stamps();
    for (const [name, stamp] of now) {
      if (this.seen.get(name) === stamp) continue;
      const bytes = this.fs.readFile(this.directory + "/" + name);
      if (sameBytes(bytes, this.latest.get(name) || this.folder.files.get(name))) continue;
      this.latest.set(name, bytes);
      this.writing = this.writing.then(() => this.keep(name, bytes));
    }
    this.seen = now;
  }

  // The editor saves by renaming a spare file over the old one; before the rename the new
  // contents go into the real folder. False (the save fails) when the folder refused them.
  async beforeReplace(from, to) {
    const name = to.slice(this.directory.length + 1);
    if (!this.folder.handle || !to.startsWith(this.directory + "/") || !PLAIN_NAME.test(name)) return true;
    const refusal = await this.writeBack(name, this.fs.readFile(from));
    if (refusal) this.onProblem(`${name} could not be written into the folder (${refusal}); it keeps its old ${name}.`);
    return !refusal;
  }

  async keep(name, bytes) {
    try {
      await this.store.keep(this.folder.key, name, bytes, this.folder.bases.get(name) || "");
    } catch (error) {
      this.onProblem(`${name} could not be kept in this browser (${error.message}); download it.`);
    }
    this.onChange(name, bytes);
    if (!this.folder.handle || sameBytes(this.inFolder.get(name), bytes)) return;
    const refusal = await this.writeBack(name, bytes);
    if (refusal) {
      this.onProblem(`${name} could not be written into the folder (${refusal}); ` +
                     "it is kept in this browser and can be downloaded.");
    }
  }

  // The reason the folder refused the bytes, or null when they are in it.
  async writeBack(name, bytes) {
    try {
      // The browser writes to a spare file and puts it in place on close, so a failed write
      // leaves the folder's old contents.
      const file = await this.folder.handle.getFileHandle(name, { create: true });
      const writable = await file.createWritable();
      await writable.write(bytes);
      await writable.close();
      this.inFolder.set(name, bytes);
      return null;
    } catch (error) {
      return error.message || String(error);
    }
  }

  // Resolves when every change seen so far is kept (and written back).
  settled() { return this.writing; }
}

// What the settings are kept under: no game folder's key ("sample", "folder:NAME").
const EVERY_FOLDER = "every folder";

// The user's own files under `root` in the page's file system (the recovery copies and the
// backups the editor writes there), kept in the browser's storage for the folder: put back
// before the editor starts, and every change and removal kept when the editor waits or the
// page is hidden. The settings (root/config: whether the brush is outlined) are the user's in
// every folder, as the desktop's are, so they are kept for every folder alike.
export class UserFileSync {
  constructor(fs, root, folderKey, store) {
    this.fs = fs;
    this.root = root;
    this.folderKey = folderKey;
    this.store = store;
    this.seen = new Map();
    this.writing = Promise.resolve();
  }

  keyOf(path) { return path.startsWith(this.root + "/config/") ? EVERY_FOLDER : this.folderKey; }

  async restore() {
    const files = [...await this.store.userFiles(this.folderKey), ...await this.store.userFiles(EVERY_FOLDER)];
    for (const kept of files) {
      const parts = kept.path.split("/").slice(1, -1);
      let at = "";
      for (const part of parts) {
        at += "/" + part;
        if (!this.fs.analyzePath(at).exists) this.fs.mkdir(at);
      }
      this.fs.writeFile(kept.path, kept.bytes);
    }
    this.seen = this.files();
  }

  // Every file below the root, by path, with what tells one version from another.
  files(at = this.root, found = new Map()) {
    if (!this.fs.analyzePath(at).exists) return found;
    for (const name of this.fs.readdir(at)) {
      if (name === "." || name === "..") continue;
      const path = at + "/" + name;
      const stat = this.fs.stat(path);
      if (this.fs.isDir(stat.mode)) this.files(path, found);
      else if (this.fs.isFile(stat.mode)) found.set(path, `${stat.ino}:${stat.mtime.getTime()}:${stat.size}`);
    }
    return found;
  }

  scan() {
    const now = this.files();
    for (const [path, stamp] of now) {
      if (this.seen.get(path) === stamp) continue;
      const bytes = this.fs.readFile(path);
      this.writing = this.writing.then(() => this.store.keepUserFile(this.keyOf(path), path, bytes));
    }
    for (const path of this.seen.keys()) {
      if (!now.has(path)) this.writing = this.writing.then(() => this.store.keepUserFile(this.keyOf(path), path, null));
    }
    this.seen = now;
  }

  // The backups, as files for a download: their path below the backups folder and bytes.
  backups() {
    const folder = this.root + "/data/tavix-edit/backups";
    return [...this.files(folder).keys()].sort().map(
      (path) => ({ name: path.slice(folder.length + 1), bytes: this.fs.readFile(path) }));
  }

  settled() { return this.writing; }
}

export function download(name, bytes) {
  const url = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}
