// The page: the first screen, the editor's canvas and the files around it.
import { Input, SCREEN_HEIGHT, SCREEN_WIDTH } from "./input.js";
import { ChangeStore, FolderSync, UserFileSync, download, fingerprint, folderFromInput, pickFolder, sameBytes,
         sampleFolder } from "./files.js";
import { zipStored } from "./zip.js";

// Where the editor finds the folder's files; it plays the machine's current directory.
const GAME_DIRECTORY = "/game";
// The user's own folders (recovery copies, backups); the web host points the editor there.
const USER_DIRECTORY = "/user";
// Room kept under the screen for the buttons and the list of changed files.
const CONTROLS_HEIGHT = 72;

const $ = (id) => document.getElementById(id);
const stage = $("stage");
const screen = $("screen");
const pointer = $("pointer");
const screenContext = screen.getContext("2d");
const input = new Input(stage, screen);

// What the editor's host and the tests look at.
// resting is true while the editor waits with nothing pending (all input taken, all it drew
// shown, several polls in a row with nothing new); timeouts counts the waits that ended with no event; waits all the waits begun. idleSince is
// when the editor went idle after the last event it took (the first wait with nothing
// pending since; 0 until then), waitsToIdle the waits begun by then. awayMs is the time the
// editor has handed to the browser (waits and turns while busy) up to its last return,
// awaySince when the present one began (0 while the editor runs), awayToIdle awayMs by idleSince.
// presentingMs is the time spent putting pictures on the page (in the host and here),
// presentingToIdle that by idleSince. firstIdleSince is the first idleSince of the page: the
// first screen is whole then, in milliseconds after navigation.
const state = { resting: false, timeouts: 0, waits: 0, idleSince: 0, firstIdleSince: 0, waitsToIdle: 0, awayMs: 0,
                awaySince: 0, awayToIdle: 0, presentingMs: 0, presentingToIdle: 0, runs: 0,
                status: null, running: false, unsaved: false };

// Around each time the editor hands the browser a turn.
function away(start) {
  state.awaySince = start;
  return () => {
    state.awayMs += performance.now() - start;
    state.awaySince = 0;
  };
}
let sync = null;
let userSync = null;
let folder = null;
// Whether the editor may have written into its folder since the page last looked: a look
// reads every file's stamp, too much for every wait of an editor at rest.
let written = false;

// Calls onWrite whenever the file system is asked to change a file's contents or names.
function watchWrites(fs, onWrite) {
  const O_ACCMODE = 3, O_CREAT = 0o100, O_TRUNC = 0o1000;
  for (const name of ["write", "rename", "unlink", "truncate", "ftruncate"]) {
    const original = fs[name];
    fs[name] = function (...args) {
      onWrite();
      return original.apply(this, args);
    };
  }
  const open = fs.open;
  fs.open = function (path, flags, ...rest) {
    const bits = typeof flags === "string" ? fs.modeStringToFlags(flags) : flags;
    if ((bits & O_ACCMODE) !== 0 || (bits & (O_CREAT | O_TRUNC)) !== 0) onWrite();
    return open.call(this, path, flags, ...rest);
  };
}
const changed = new Map();

// The largest whole number of device pixels per screen pixel that fits, so that every screen
// pixel comes out the same size at any device-pixel ratio; the stage starts on a whole device
// pixel, centred, or at the page's left edge (where the page scrolls to all of it) when narrower.
function fitScale() {
  const ratio = window.devicePixelRatio || 1;
  const width = document.documentElement.clientWidth;
  const scale = Math.max(1, Math.floor(Math.min(width * ratio / SCREEN_WIDTH,
                                                (window.innerHeight - CONTROLS_HEIGHT) * ratio / SCREEN_HEIGHT)));
  stage.style.setProperty("--pixel", `${scale / ratio}px`);
  const spare = exactlyPlaced(Math.max(0, Math.floor((width * ratio - SCREEN_WIDTH * scale) / 2)), ratio);
  stage.style.marginLeft = `${spare / ratio}px`;
}

// A stage whose left edge falls between two whole CSS pixels is drawn a fraction of a device
// pixel aside, or resampled, its pixels blended with their neighbours or the page's; the
// browser lays the page out in 64ths of a CSS pixel. So the stage starts on the nearest device
// pixel to the left of `spare` that is a whole CSS pixel (every fifth at ratio 1.25, every third
// at 1.5), else a whole 64th of one, else on `spare` itself where neither is near.
function exactlyPlaced(spare, ratio) {
  for (const parts of [1, 64]) {
    for (let left = spare; left >= 0 && left > spare - 64; left--) {
      const cssParts = left / ratio * parts;
      if (Math.abs(cssParts - Math.round(cssParts)) < 1e-6) return left;
    }
  }
  return spare;
}
window.addEventListener("resize", fitScale);
fitScale();

// The editor presents at most one picture a display frame: after one, the next waits for the
// browser to have drawn it.
const frames = {
  open: true,
  onOpen: null,
  presented() {
    this.open = false;
    requestAnimationFrame(() => {
      this.open = true;
      const onOpen = this.onOpen;
      this.onOpen = null;
      if (onOpen) onOpen();
    });
  },
};

// Leaving or reloading with unsaved changes asks first, as closing the desktop window would.
window.addEventListener("beforeunload", (event) => {
  if (!state.running || !state.unsaved) return;
  event.preventDefault();
  event.returnValue = "";
});

// Hidden or left: the recovery copy of unsaved work is written and kept at once.
function keepUnsavedWork() {
  if (!state.running || !userSync) return;
  window.Module._web_keep_unsaved_work();
  userSync.scan();
}
window.addEventListener("pagehide", keepUnsavedWork);
document.addEventListener("visibilitychange", () => {
  if (document.visibilityState === "hidden") keepUnsavedWork();
});

function problem(text) {
  console.warn(text);
  $("change-note").textContent = text;
}

// The host's side of the bridge (see the web host's poll).
let picture = null; // the canvas's pixels, kept from one picture to the next
const bridge = {
  takeEvent() {
    const event = input.take();
    if (event) state.idleSince = 0;
    return event;
  },
  present(rgba, width, height, startedMs) {
    if (!picture || picture.width !== width || picture.height !== height) picture = new ImageData(width, height);
    picture.data.set(rgba);
    screenContext.putImageData(picture, 0, 0);
    frames.presented();
    state.presentingMs += performance.now() - startedMs;
  },
  frameOpen: () => frames.open,
  setTitle(title, unsaved) {
    document.title = title;
    state.unsaved = unsaved;
  },
  setPointerImage(rgba, width, height) {
    pointer.width = width;
    pointer.height = height;
    pointer.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
  },
  showPointer(shown, x, y) {
    pointer.hidden = !shown;
    pointer.style.left = `calc(${x} * var(--pixel))`;
    pointer.style.top = `calc(${y} * var(--pixel))`;
  },
  async yieldToBrowser() {
    const back = away(performance.now());
    await new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve();
      channel.port2.postMessage(null);
    });
    back();
  },
  beforeReplace: (from, to) => (sync ? sync.beforeReplace(from, to) : Promise.resolve(true)),
  async waitForEvent(timeoutMs, nothingPending, untilFrame) {
    const start = performance.now();
    const back = away(start);
    if (nothingPending && !state.idleSince) {
      state.idleSince = start;
      state.firstIdleSince = state.firstIdleSince || start;
      state.waitsToIdle = state.waits;
      state.awayToIdle = state.awayMs;
      state.presentingToIdle = state.presentingMs;
    }
    state.waits++;
    if (written) {
      written = false;
      if (sync) sync.scan();
      if (userSync) userSync.scan();
    }
    const waiting = input.wait(timeoutMs);
    if (untilFrame) {
      if (frames.open) input.interrupt();
      else frames.onOpen = () => input.interrupt();
    }
    state.resting = nothingPending;
    const woken = await waiting;
    state.resting = false;
    frames.onOpen = null;
    back();
    if (!woken) state.timeouts++;
  },
};

const runtimeReady = new Promise((resolve) => {
  window.Module = {
    tavix: bridge,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onRuntimeInitialized: resolve,
  };
});
const script = document.createElement("script");
script.src = "tavix-edit.js";
document.body.append(script);

function downloadLink(name, bytes) {
  const link = document.createElement("a");
  link.href = "#";
  link.textContent = name;
  link.title = "Download " + name;
  link.addEventListener("click", (event) => {
    event.preventDefault();
    download(name, bytes());
    link.blur(); // the keys are the editor's again
  });
  return link;
}

function showChange(name, bytes) {
  changed.set(name, bytes);
  const list = $("change-list");
  list.replaceChildren(...[...changed.keys()].sort().map(
    (changedName) => downloadLink(changedName, () => changed.get(changedName))));
  $("changes").hidden = false;
}

$("download-backups").addEventListener("click", () => {
  const backups = userSync ? userSync.backups() : [];
  if (backups.length > 0) download(folder.name.replace(/[^A-Za-z0-9._-]/g, "_") + "-backups.zip", zipStored(backups));
  else problem("No backups yet: each save keeps the version it replaces.");
  $("download-backups").blur();
});

$("download-all").addEventListener("click", () => {
  const files = [...changed.keys()].sort().map((name) => ({ name, bytes: changed.get(name) }));
  download(folder.name.replace(/[^A-Za-z0-9._-]/g, "_") + "-changed.zip", zipStored(files));
  $("download-all").blur();
});

async function run() {
  $("ended").hidden = true;
  if (document.activeElement instanceof HTMLElement) document.activeElement.blur(); // keys to the editor
  input.active = true;
  state.running = true;
  state.runs++;
  state.status = await window.Module.ccall("web_run", "number", ["string", "number"],
                                          [GAME_DIRECTORY, 1], { async: true });
  state.running = false;
  input.active = false;
  sync.scan(); // the last thing the editor did may have been a save
  userSync.scan();
  $("ended").hidden = false;
  $("start-again").focus();
}
$("start-again").addEventListener("click", () => run());

// A level dropped on the page opens as "L" would open it, when it is the open folder's own file;
// the editor says why not for anything else. Nothing dropped is written into the folder.
window.addEventListener("dragover", (event) => {
  if (!state.running) return;
  event.preventDefault();
  event.dataTransfer.dropEffect = "copy";
});
window.addEventListener("drop", async (event) => {
  if (!state.running) return;
  event.preventDefault();
  const file = event.dataTransfer.files[0];
  if (!file) return;
  const bytes = new Uint8Array(await file.arrayBuffer());
  const path = GAME_DIRECTORY + "/" + file.name;
  const fs = window.Module.FS;
  const held = fs.analyzePath(path).exists ? fs.readFile(path) : null;
  input.drop(file.name, sameBytes(held, bytes));
});

// Changes kept from an earlier visit stand over the folder's files, as long as the folder's file
// is still the one they were made over (or already is the change). A folder changed since, or
// another folder of the same name, keeps its own file.
async function takeKeptChanges(store, folder) {
  folder.bases = new Map([...folder.files].map(([name, bytes]) => [name, fingerprint(bytes)]));
  const passedOver = [];
  for (const kept of await store.changedFiles(folder.key)) {
    const current = folder.files.get(kept.name);
    if (!sameBytes(current, kept.bytes) && fingerprint(current) !== kept.base) {
      passedOver.push(kept);
      continue;
    }
    folder.files.set(kept.name, kept.bytes);
    folder.bases.set(kept.name, kept.base);
    showChange(kept.name, kept.bytes);
  }
  if (passedOver.length > 0) {
    problem(`${passedOver.map((kept) => kept.name).join(", ")} changed in the folder since this ` +
            "browser kept its changes; the folder's files are used. This browser's copies: ");
    $("change-note").append(...passedOver.map((kept) => downloadLink(kept.name, () => kept.bytes)));
  }
}

async function start(loading) {
  $("first").hidden = true;
  folder = await loading;
  const store = await ChangeStore.open();
  await takeKeptChanges(store, folder);
  await runtimeReady;
  const fs = window.Module.FS;
  fs.mkdir(GAME_DIRECTORY);
  for (const [name, bytes] of folder.files) fs.writeFile(GAME_DIRECTORY + "/" + name, bytes);
  sync = new FolderSync(fs, GAME_DIRECTORY, folder, store, showChange, problem);
  watchWrites(fs, () => { written = true; });
  userSync = new UserFileSync(fs, USER_DIRECTORY, folder.key, store);
  await userSync.restore();
  $("editor").hidden = false;
  fitScale(); // the first page's scroll bar, if any, is gone
  screen.focus();
  await run();
}

function failed(error) {
  console.error(error);
  $("first").hidden = false;
  $("folder-note").textContent = "The folder could not be opened: " + String(error.message || error);
}

$("open-folder").addEventListener("click", () => {
  if (window.showDirectoryPicker) {
    $("folder-note").textContent = "";
    pickFolder().then((picked) => start(Promise.resolve(picked))).catch((error) => {
      // The browser says no more than this when the choice was cancelled or it refuses the
      // folder (one of the system's, say).
      if (error.name === "AbortError") {
        $("folder-note").textContent = "No folder was opened: the choice was cancelled, or the " +
                                       "browser refused that folder. Try another one.";
      } else {
        failed(error);
      }
    });
  } else {
    $("folder-input").click();
  }
});
$("folder-input").addEventListener("change", (event) => {
  start(folderFromInput(event.target.files)).catch(failed);
});
$("try-sample").addEventListener("click", () => start(sampleFolder()).catch(failed));

// For tests and links: ?sample starts on the sample levels at once.
window.tavixPage = {
  state,
  changed,
  queueLength: () => input.queue.length,
  eventsReceived: () => input.received,
  fs: () => window.Module.FS,
  settled: () => Promise.all([sync ? sync.settled() : null, userSync ? userSync.settled() : null]),
  folderLooks: () => (sync ? sync.looks : 0),
  directory: GAME_DIRECTORY,
};
if (new URLSearchParams(window.location.search).has("sample")) {
  start(sampleFolder()).catch(failed);
} else {
  $("first").hidden = false;
  if (!window.showDirectoryPicker) {
    $("folder-note").textContent = "This browser cannot write into a folder: changed files are " +
                                   "kept in the page and can be downloaded.";
  }
}
