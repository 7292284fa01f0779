// The page: the first screen, the editor's canvas and the files around it.
import { Input, SCREEN_HEIGHT, SCREEN_WIDTH } from "./input.js";
import { ChangeStore, FolderSync, download, fingerprint, folderFromInput, pickFolder, sameBytes,
         sampleFolder } from "./files.js";
import { zipStored } from "./zip.js";

// Where the editor finds the folder's files; it plays the machine's current directory.
const GAME_DIRECTORY = "/game";
// Room kept under the screen for the buttons and the list of changed files.
const CONTROLS_HEIGHT = 72;

const $ = (id) => document.getElementById(id);
const stage = $("stage");
const screen = $("screen");
const pointer = $("pointer");
const screenContext = screen.getContext("2d");
const input = new Input(stage, screen);

// What the editor's host and the tests look at.
// quietWaits counts the idle waits in a row that ended with no event and nothing drawn;
// timeouts all the waits that ended with no event.
const state = { quietWaits: 0, timeouts: 0, runs: 0, status: null, running: false };
let sync = null;
let folder = null;
const changed = new Map();

function fitScale() {
  const scale = Math.max(1, Math.floor(Math.min(window.innerWidth / SCREEN_WIDTH,
                                                (window.innerHeight - CONTROLS_HEIGHT) / SCREEN_HEIGHT)));
  stage.style.setProperty("--scale", String(scale));
}
window.addEventListener("resize", fitScale);
fitScale();

function problem(text) {
  console.warn(text);
  $("change-note").textContent = text;
}

// The host's side of the bridge (see the web host's poll).
const bridge = {
  takeEvent: () => input.take(),
  present(rgba, width, height) {
    state.quietWaits = 0;
    screenContext.putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
  },
  setPointerImage(rgba, width, height) {
    pointer.width = width;
    pointer.height = height;
    pointer.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
  },
  showPointer(shown, x, y) {
    pointer.hidden = !shown;
    pointer.style.left = `calc(${x}px * var(--scale))`;
    pointer.style.top = `calc(${y}px * var(--scale))`;
  },
  beforeReplace: (from, to) => (sync ? sync.beforeReplace(from, to) : Promise.resolve(true)),
  async waitForEvent(timeoutMs, nothingPending) {
    if (sync) sync.scan();
    const woken = await input.wait(timeoutMs);
    state.quietWaits = nothingPending && !woken ? state.quietWaits + 1 : 0;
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
  $("ended").hidden = false;
  $("start-again").focus();
}
$("start-again").addEventListener("click", () => run());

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
  $("editor").hidden = false;
  screen.focus();
  await run();
}

function failed(error) {
  console.error(error);
  $("first").hidden = false;
  $("folder-note").textContent = String(error.message || error);
}

$("open-folder").addEventListener("click", () => {
  if (window.showDirectoryPicker) {
    pickFolder().then((picked) => start(Promise.resolve(picked))).catch((error) => {
      if (error.name !== "AbortError") failed(error);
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
  settled: () => (sync ? sync.settled() : Promise.resolve()),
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
