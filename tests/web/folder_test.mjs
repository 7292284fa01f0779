// A game folder opened through the File System Access API (the browser's private file system
// stands in for the folder the picker would give): saves go back into it, and a write the
// folder refuses keeps the old contents there and tells the user.
import assert from "node:assert/strict";
import { cpSync } from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { launchChromium, runHeadless, scratchDir, serve } from "./browser.mjs";
import { EDIT, SAMPLE_DIR, SITE_DIR } from "./environment.mjs";
import { PageSession, changedFiles, filesOf, headlessScript, watchProblems } from "./session.mjs";

// A block of tiles picked, stamped and saved; then stamped somewhere else and saved again.
const FIRST_SAVE = [
  { shot: "start" },
  { key: "1" }, { mouse: [170, 50] }, { mouse: [170, 50, "r"] }, { mouse: [170, 50] },
  { mouse: [300, 200] }, { mouse: [300, 200, "l"] }, { mouse: [300, 200] },
  { key: "S" }, { key: "y" }, { key: "enter" }, { key: "space" }, { shot: "first-saved" },
];
const SECOND_SAVE = [
  { mouse: [400, 300] }, { mouse: [400, 300, "l"] }, { mouse: [400, 300] },
  { key: "S" }, { key: "y" }, { key: "enter" }, { key: "space" }, { shot: "second-saved" },
];

let work, server, browser, page, session, problems, firstSaved, secondSaved;

// Both saves as the native build makes them, each from a fresh copy of the sample files.
function nativeSaves(steps) {
  const native = scratchDir("native");
  cpSync(SAMPLE_DIR, native, { recursive: true });
  runHeadless(EDIT, native, work, headlessScript(steps));
  return changedFiles(filesOf(SAMPLE_DIR), filesOf(native));
}

before(async () => {
  work = scratchDir("folder");
  firstSaved = nativeSaves(FIRST_SAVE);
  secondSaved = nativeSaves([...FIRST_SAVE, ...SECOND_SAVE]);
  server = await serve(SITE_DIR);
  browser = await launchChromium();
  page = await browser.newPage();
  problems = watchProblems(page);
  await page.setViewport({ width: 1400, height: 1100 });
  session = new PageSession(page, work);
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.stop();
});

// The folder's file as it stands in the browser's private file system.
async function fileInFolder(name) {
  const base64 = await page.evaluate(async (file) => {
    const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle("game");
    const bytes = new Uint8Array(await (await (await folder.getFileHandle(file)).getFile()).arrayBuffer());
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }, name);
  return Buffer.from(base64, "base64");
}

test("a chosen folder's files open in the editor and its saves go back into the folder", async () => {
  await page.goto(server.url + "index.html");
  await page.evaluate(async () => {
    const root = await navigator.storage.getDirectory();
    await root.removeEntry("game", { recursive: true }).catch(() => {});
    const folder = await root.getDirectoryHandle("game", { create: true });
    const names = (await (await fetch("sample/files.txt")).text()).split("\n").filter(Boolean);
    for (const name of names) {
      const writable = await (await folder.getFileHandle(name, { create: true })).createWritable();
      await writable.write(await (await fetch("sample/" + name)).arrayBuffer());
      await writable.close();
    }
    window.showDirectoryPicker = async () => folder;
  });
  await page.click("#open-folder");
  await session.settle();
  await session.play(FIRST_SAVE);
  await page.evaluate(() => window.tavixPage.settled());
  assert.ok(firstSaved.size > 0, "the native session changed no file");
  for (const [name, bytes] of firstSaved) assert.ok((await fileInFolder(name)).equals(bytes), name);
});

test("a write the folder refuses keeps its old contents and is reported", async () => {
  await page.evaluate(() => {
    FileSystemFileHandle.prototype.createWritable = async function refuse() {
      throw new DOMException("the disk is full", "QuotaExceededError");
    };
  });
  await session.play(SECOND_SAVE);
  await page.evaluate(() => window.tavixPage.settled());
  for (const [name, bytes] of secondSaved) {
    assert.ok(!bytes.equals(firstSaved.get(name)), `the second save changed ${name}`);
    assert.ok((await session.fileInPage(name)).equals(bytes), `the page keeps the new ${name}`);
    assert.ok((await fileInFolder(name)).equals(firstSaved.get(name)), `the folder keeps the old ${name}`);
  }
  const note = await page.$eval("#change-note", (element) => element.textContent);
  assert.match(note, /could not be written into the folder/);
  assert.match(note, /the disk is full/);
});

test("the page logged no errors", () => {
  assert.deepEqual(problems, []);
});
