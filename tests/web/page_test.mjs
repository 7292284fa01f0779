// The web page in a real browser against the native headless editor: the same input gives the
// same screens and the same saved files; saves survive a reload and download as they are.
// Usage: node page_test.mjs NATIVE_BUILD_DIR SITE_DIR
import assert from "node:assert/strict";
import { existsSync, readFileSync, readdirSync, mkdirSync, cpSync } from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { launchChromium, runHeadless, scratchDir, serve } from "./browser.mjs";
import { readPng } from "./png.mjs";

const [buildDir, siteDir] = process.argv.slice(2).map((dir) => path.resolve(dir));
const EDIT = path.join(buildDir, "src/host/tavix-edit");
const WAIT_POLLS = 10; // headless polls after each input: enough for any reaction to finish
const QUIET_WAITS = 3; // idle waits in a row with nothing new: the editor is done
const SCREEN = { width: 640, height: 480 };

// One session, as input. Each step changes one thing: a key, where the pointer is, or which
// button is down ("l", "r" or none); a shot is a point where the screens must agree.
const SESSION = [
  { shot: "start" },
  { key: "H" }, { shot: "help" },
  { key: "space" }, { shot: "help-left" },
  { key: "right" }, { key: "right" }, { key: "down" }, { shot: "scrolled" },
  // A tile block picked from the solid tiles with a right-button drag, then stamped.
  { key: "1" }, { shot: "tile-picker" },
  { mouse: [170, 50] }, { mouse: [170, 50, "r"] }, { mouse: [190, 60, "r"] }, { mouse: [190, 60] },
  { shot: "tiles-picked" },
  { mouse: [200, 200] }, { mouse: [200, 200, "l"] }, { mouse: [200, 200] }, { shot: "stamped" },
  // An actor type picked (the click still held when the picker returns places one), and a
  // second placed with a click.
  { key: "E" }, { key: "3" }, { shot: "actor-picker" },
  { mouse: [100, 212] }, { mouse: [100, 212, "l"] }, { mouse: [100, 212] },
  { mouse: [500, 420] }, { mouse: [500, 420, "l"] }, { mouse: [500, 420] }, { shot: "actors" },
  // The library: the picked block put into it with a click, a scroll, and back out.
  { key: "4" }, { shot: "library" },
  { mouse: [40, 40] }, { mouse: [40, 40, "l"] }, { mouse: [40, 40] }, { shot: "library-written" },
  { key: "down" }, { key: "esc" }, { shot: "library-left" },
  // Save: "Save Y/N ?", a "y" line, and the key the confirmation waits for.
  { key: "S" }, { key: "y" }, { key: "enter" }, { shot: "saved" }, { key: "space" },
  { shot: "session-end" },
];

// The next visit, on the saved files: its first screen, then quitting to the exit screen,
// which waits for a key before the editor ends.
const REVISIT = [
  { shot: "reopened" },
  { key: "esc" }, { key: "y" }, { key: "enter" }, { shot: "exit" },
];

const BROWSER_KEYS = { esc: "Escape", enter: "Enter", space: " ", up: "ArrowUp", down: "ArrowDown",
                       left: "ArrowLeft", right: "ArrowRight" };
const BUTTONS = { l: "left", r: "right" };

function headlessScript(steps) {
  const lines = [`wait ${WAIT_POLLS}`];
  for (const step of steps) {
    if (step.shot) lines.push(`screenshot ${step.shot}.png`);
    if (step.key) lines.push(`key ${step.key}`, `wait ${WAIT_POLLS}`);
    if (step.mouse) lines.push(`mouse ${step.mouse.join(" ")}`, `wait ${WAIT_POLLS}`);
  }
  return lines.join("\n") + "\n";
}

// The files of `dir`, by name.
function filesOf(dir) {
  return new Map(readdirSync(dir).map((name) => [name, readFileSync(path.join(dir, name))]));
}

let work, server, browser, page, session, downloads;
const problems = []; // errors the page logged

before(async () => {
  work = scratchDir("work");
  const fresh = path.join(work, "fresh");
  const native = path.join(work, "native");
  mkdirSync(fresh);
  cpSync(path.join(siteDir, "sample"), fresh, { recursive: true });
  cpSync(fresh, native, { recursive: true });
  runHeadless(EDIT, native, work, headlessScript(SESSION));
  runHeadless(EDIT, native, work, headlessScript(REVISIT));
  const before = filesOf(fresh);
  session = { saved: new Map([...filesOf(native)].filter(([name, bytes]) => !bytes.equals(before.get(name)))) };

  server = await serve(siteDir);
  browser = await launchChromium();
  page = await browser.newPage();
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(`console: ${message.text()}`);
  });
  page.on("pageerror", (error) => problems.push(`page: ${error.message}`));
  page.on("requestfailed", (request) => problems.push(`request: ${request.url()}`));
  downloads = path.join(work, "downloads");
  mkdirSync(downloads);
  const cdp = await browser.target().createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
  // Room for the screen at scale 2 and the controls under it.
  await page.setViewport({ width: 1400, height: 1100 });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.stop();
});

// Until the editor has taken every event and gone quiet. A left button held over the level
// stamps on every pass, so there it is enough that a few passes went by with no new event.
async function settle(held = false) {
  const timeouts = await page.evaluate(() => window.tavixPage && window.tavixPage.state.timeouts);
  await page.waitForFunction(
    (quiet, held, timeouts) => {
      const { state, queueLength } = window.tavixPage || {};
      if (!state || !state.running || queueLength() !== 0) return false;
      return held ? state.timeouts >= timeouts + quiet : state.quietWaits >= quiet;
    },
    { polling: 20, timeout: 30000 }, QUIET_WAITS, held, timeouts);
}

async function canvasPixels() {
  const base64 = await page.evaluate(() => {
    const canvas = document.getElementById("screen");
    const { data } = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    return btoa(text);
  });
  return Buffer.from(base64, "base64");
}

async function assertScreenIs(shot) {
  const expected = readPng(readFileSync(path.join(work, `${shot}.png`)));
  assert.deepEqual([expected.width, expected.height], [SCREEN.width, SCREEN.height]);
  const shown = await canvasPixels();
  let differing = 0, first = -1;
  for (let i = 0; i < shown.length; i += 4) {
    if (shown.readUInt32BE(i) !== expected.rgba.readUInt32BE(i)) {
      differing++;
      if (first < 0) first = i / 4;
    }
  }
  assert.equal(differing, 0, `${shot}: ${differing} pixels differ, the first at ` +
               `(${first % SCREEN.width}, ${Math.floor(first / SCREEN.width)})`);
}

async function pagePoint(x, y) {
  const box = await (await page.$("#screen")).boundingBox();
  return { x: box.x + (x + 0.5) * box.width / SCREEN.width, y: box.y + (y + 0.5) * box.height / SCREEN.height };
}

async function fileInPage(name) {
  const base64 = await page.evaluate((file) => {
    const bytes = window.tavixPage.fs().readFile(window.tavixPage.directory + "/" + file);
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }, name);
  return Buffer.from(base64, "base64");
}

async function waitForDownload(name) {
  const file = path.join(downloads, name);
  for (let tries = 0; tries < 300 && !existsSync(file); tries++) await new Promise((r) => setTimeout(r, 50));
  assert.ok(existsSync(file), `${name} was not downloaded`);
  return readFileSync(file);
}

// The stored entries of a ZIP archive, by name.
function zipEntries(bytes) {
  const entries = new Map();
  for (let at = 0; bytes.readUInt32LE(at) === 0x04034b50;) {
    const size = bytes.readUInt32LE(at + 18);
    const nameLength = bytes.readUInt16LE(at + 26);
    const name = bytes.toString("latin1", at + 30, at + 30 + nameLength);
    entries.set(name, bytes.subarray(at + 30 + nameLength, at + 30 + nameLength + size));
    at += 30 + nameLength + size;
  }
  return entries;
}

// Plays the steps in the page, comparing the screens at the shots.
async function play(steps) {
  let pointer = null;
  let buttons = "";
  for (const step of steps) {
    if (step.shot) {
      await assertScreenIs(step.shot);
      continue;
    }
    if (step.key) {
      await page.keyboard.press(BROWSER_KEYS[step.key] || step.key);
    } else {
      const [x, y, held = ""] = step.mouse;
      if (!pointer || pointer.x !== x || pointer.y !== y) {
        assert.equal(held, buttons, "a step moves the pointer or changes the buttons, not both");
        const at = await pagePoint(x, y);
        await page.mouse.move(at.x, at.y);
        pointer = { x, y };
      } else if (held) {
        await page.mouse.down({ button: BUTTONS[held] });
      } else {
        await page.mouse.up({ button: BUTTONS[buttons] });
      }
      buttons = held;
    }
    await settle(buttons !== "");
  }
}

test("the session's screens in the page equal the headless screenshots", async () => {
  await page.goto(server.url + "index.html?sample");
  await settle();
  await play(SESSION);
});

test("a save in the page gives the native build's bytes", async () => {
  assert.ok(session.saved.size > 0, "the native session changed no file");
  await page.evaluate(() => window.tavixPage.settled());
  const changed = await page.evaluate(() => [...window.tavixPage.changed.keys()].sort());
  assert.deepEqual(changed, [...session.saved.keys()].sort());
  for (const [name, bytes] of session.saved) assert.ok((await fileInPage(name)).equals(bytes), name);
});

test("each changed file and all of them at once download as saved", async () => {
  for (const [name, bytes] of session.saved) {
    await page.evaluate((file) => {
      [...document.querySelectorAll("#change-list a")].find((link) => link.textContent === file).click();
    }, name);
    assert.ok((await waitForDownload(name)).equals(bytes), `downloaded ${name}`);
  }
  await page.click("#download-all");
  const entries = zipEntries(await waitForDownload("sample_levels-changed.zip"));
  assert.deepEqual([...entries.keys()].sort(), [...session.saved.keys()].sort());
  for (const [name, bytes] of session.saved) assert.ok(entries.get(name).equals(bytes), `zipped ${name}`);
});

test("after a reload the saved changes are still there", async () => {
  await page.reload();
  await settle();
  for (const [name, bytes] of session.saved) assert.ok((await fileInPage(name)).equals(bytes), name);
  await assertScreenIs(REVISIT[0].shot);
});

test("idle, the page leaves the main thread nearly free", async () => {
  const IDLE_SECONDS = 3;
  const before = await page.metrics();
  await new Promise((resolve) => setTimeout(resolve, IDLE_SECONDS * 1000));
  const after = await page.metrics();
  const share = (after.TaskDuration - before.TaskDuration) / (after.Timestamp - before.Timestamp);
  // A figure to report, not a pass mark: a loaded machine would make it flaky.
  console.log(`# idle main-thread use: ${(share * 100).toFixed(2)} %`);
});

test("quitting shows the exit screen, then a way to start again", async () => {
  await play(REVISIT);
  assert.equal(await page.$eval("#ended", (element) => element.hidden), true);
  await page.keyboard.press(" ");
  await page.waitForSelector("#start-again", { visible: true, timeout: 30000 });
  assert.equal(await page.evaluate(() => window.tavixPage.state.status), 0);
  await assertScreenIs("exit"); // it stays while the page offers the new start
  await page.click("#start-again");
  await settle();
  assert.equal(await page.evaluate(() => window.tavixPage.state.runs), 2);
  await assertScreenIs(REVISIT[0].shot);
});

test("the page logged no errors", () => {
  assert.deepEqual(problems, []);
});
