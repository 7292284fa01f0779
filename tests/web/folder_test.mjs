// A game folder opened through the File System Access API (the browser's private file system
// stands in for the folder the picker would give): saves go into the folder before the editor
// counts them done, and a write the folder refuses fails the save, with the old file kept.
import assert from "node:assert/strict";
import { cpSync, readFileSync } from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { openSitePage, openThroughFileInput, runHeadless, scratchDir, waitForFile } from "./browser.mjs";
import { EDIT, SAMPLE_DIR } from "./environment.mjs";
import { changedFiles, filesOf, headlessScript } from "./session.mjs";

// A block of tiles picked and stamped, then a save that the folder refuses.
const REFUSED_SAVE = [
  { shot: "start" },
  { key: "1" }, { mouse: [170, 50] }, { mouse: [170, 50, "r"] }, { mouse: [170, 50] },
  { mouse: [300, 200] }, { mouse: [300, 200, "l"] }, { mouse: [300, 200] },
  { key: "S" }, { key: "y" }, { key: "enter" }, { shot: "save-failed" }, { key: "space" },
];
// The same save once the folder takes it.
const SAVE_AGAIN = [{ key: "S" }, { key: "y" }, { key: "enter" }, { key: "space" }, { shot: "saved-again" }];
// Small enough that a level (over 60 KB) cannot be written, large enough for the screenshots.
const FILE_SIZE_LIMIT = 32768;

let work, opened, browser, page, session, problems, saved;

before(async () => {
  work = scratchDir("folder");
  const native = scratchDir("native");
  cpSync(SAMPLE_DIR, native, { recursive: true });
  runHeadless(EDIT, native, work, headlessScript([...REFUSED_SAVE, ...SAVE_AGAIN]));
  saved = changedFiles(filesOf(SAMPLE_DIR), filesOf(native));
  // Run last, so that its screenshots are the ones of a failed save.
  const full = scratchDir("full");
  cpSync(SAMPLE_DIR, full, { recursive: true });
  runHeadless(EDIT, full, work, headlessScript(REFUSED_SAVE), { fileSizeLimit: FILE_SIZE_LIMIT });
  assert.equal(changedFiles(filesOf(SAMPLE_DIR), filesOf(full)).size, 0, "the limited save wrote a file");

  opened = await openSitePage(work);
  ({ browser, page, session, problems } = opened);
});

after(async () => {
  if (opened) await opened.close();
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

test("a save the folder refuses fails as on a full disk and leaves the old file", async () => {
  await page.goto(opened.url + "index.html");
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
    const write = FileSystemFileHandle.prototype.createWritable;
    window.allowWrites = () => { FileSystemFileHandle.prototype.createWritable = write; };
    FileSystemFileHandle.prototype.createWritable = async function refuse() {
      throw new DOMException("the disk is full", "QuotaExceededError");
    };
  });
  await page.click("#open-folder");
  await session.settle();
  await session.play(REFUSED_SAVE);
  await page.evaluate(() => window.tavixPage.settled());
  assert.ok(saved.size > 0, "the native session changed no file");
  for (const name of saved.keys()) {
    const old = readFileSync(path.join(SAMPLE_DIR, name));
    assert.ok((await fileInFolder(name)).equals(old), `the folder keeps the old ${name}`);
    assert.ok((await session.fileInPage(name)).equals(old), `the page keeps the old ${name}`);
  }
  const note = await page.$eval("#change-note", (element) => element.textContent);
  assert.match(note, /could not be written into the folder \(the disk is full\)/);
});

test("once the folder takes it, the save lands in the folder as the native build writes it", async () => {
  await page.evaluate(() => window.allowWrites());
  await session.play(SAVE_AGAIN);
  await page.evaluate(() => window.tavixPage.settled());
  for (const [name, bytes] of saved) {
    assert.ok((await fileInFolder(name)).equals(bytes), `the folder's ${name}`);
    assert.ok((await session.fileInPage(name)).equals(bytes), `the page's ${name}`);
  }
});

test("a kept change does not replace a folder file changed since", async () => {
  const [name, bytes] = [...saved][0];
  const changedElsewhere = Buffer.from(bytes);
  changedElsewhere[changedElsewhere.length - 1] ^= 0xff;
  await page.reload();
  await page.evaluate(async (file, base64) => {
    const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle("game");
    const writable = await (await folder.getFileHandle(file)).createWritable();
    await writable.write(Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)));
    await writable.close();
    window.showDirectoryPicker = async () => folder;
  }, name, changedElsewhere.toString("base64"));
  await page.click("#open-folder");
  await session.settle();
  assert.ok((await session.fileInPage(name)).equals(changedElsewhere), `the page has the folder's ${name}`);
  const note = await page.$eval("#change-note", (element) => element.textContent);
  assert.match(note, new RegExp(`${name} changed in the folder since`));
  // The change this browser kept is not lost: it can still be downloaded.
  const downloads = scratchDir("kept");
  const cdp = await browser.target().createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
  await page.evaluate((file) => {
    [...document.querySelectorAll("#change-note a")].find((link) => link.textContent === file).click();
  }, name);
  assert.ok((await waitForFile(path.join(downloads, name))).equals(bytes), `this browser's ${name}`);
});

test("without the API the folder's files are read through the file input", async () => {
  const { page: plain, session: plainSession, problems: plainProblems } =
    await openThroughFileInput(browser, opened.url, SAMPLE_DIR, work);
  await plainSession.assertScreenIs("start");
  const [name] = saved.keys();
  assert.ok((await plainSession.fileInPage(name)).equals(readFileSync(path.join(SAMPLE_DIR, name))));
  await plain.close();
  assert.deepEqual(plainProblems, []);
});

test("the page logged no errors", () => {
  assert.deepEqual(problems, []);
});
