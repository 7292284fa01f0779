// A game folder as copied from the game's disks, every name in upper case, opened in the page
// through the File System Access API and through the file input: the editor starts on it as
// the native build does on the same folder, and a save lands in the folder's own A1.MNI, with
// no second file beside it.
import assert from "node:assert/strict";
import { copyFileSync, readFileSync, readdirSync } from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { openSitePage, openThroughFileInput, runHeadless, scratchDir } from "./browser.mjs";
import { EDIT, SAMPLE_DIR } from "./environment.mjs";
import { changedFiles, filesOf, headlessScript } from "./session.mjs";

// A block of tiles picked and stamped, then saved.
const SAVE = [
  { shot: "start" },
  { key: "1" }, { mouse: [170, 50] }, { mouse: [170, 50, "r"] }, { mouse: [170, 50] },
  { mouse: [300, 200] }, { mouse: [300, 200, "l"] }, { mouse: [300, 200] },
  { key: "S" }, { key: "y" }, { key: "enter" }, { key: "space" }, { shot: "saved" },
];

const SAMPLE_NAMES = readFileSync(path.join(SAMPLE_DIR, "files.txt"), "utf8").split("\n").filter(Boolean);

let work, upper, opened, browser, page, session, problems, saved;

before(async () => {
  work = scratchDir("case");
  upper = scratchDir("UPPER");
  for (const name of SAMPLE_NAMES) copyFileSync(path.join(SAMPLE_DIR, name), path.join(upper, name.toUpperCase()));
  const native = scratchDir("native");
  for (const name of readdirSync(upper)) copyFileSync(path.join(upper, name), path.join(native, name));
  runHeadless(EDIT, native, work, headlessScript(SAVE));
  saved = changedFiles(filesOf(upper), filesOf(native));
  assert.deepEqual([...filesOf(native).keys()].sort(), [...filesOf(upper).keys()].sort(),
                   "the native save made a file of another name");
  opened = await openSitePage(work);
  ({ browser, page, session, problems } = opened);
});

after(async () => {
  if (opened) await opened.close();
});

test("an upper-case folder opens and its save replaces the folder's own file", async () => {
  await page.goto(opened.url + "index.html");
  await page.evaluate(async (names) => {
    const root = await navigator.storage.getDirectory();
    await root.removeEntry("GAME", { recursive: true }).catch(() => {});
    const folder = await root.getDirectoryHandle("GAME", { create: true });
    for (const name of names) {
      const writable = await (await folder.getFileHandle(name.toUpperCase(), { create: true })).createWritable();
      await writable.write(await (await fetch("sample/" + name)).arrayBuffer());
      await writable.close();
    }
    window.showDirectoryPicker = async () => folder;
  }, SAMPLE_NAMES);
  await page.click("#open-folder");
  await session.settle();
  await session.play(SAVE);
  await page.evaluate(() => window.tavixPage.settled());
  assert.ok(saved.has("A1.MNI"), "the native session saved no A1.MNI");
  const inFolder = await page.evaluate(async () => {
    const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle("GAME");
    const names = [];
    for await (const name of folder.keys()) names.push(name);
    const bytes = new Uint8Array(await (await (await folder.getFileHandle("A1.MNI")).getFile()).arrayBuffer());
    return { names: names.sort(), a1: Array.from(bytes) };
  });
  assert.deepEqual(inFolder.names, SAMPLE_NAMES.map((name) => name.toUpperCase()).sort(),
                   "the folder's names are as they were");
  assert.ok(Buffer.from(inFolder.a1).equals(saved.get("A1.MNI")), "the folder's A1.MNI is the native save");
  assert.ok((await session.fileInPage("A1.MNI")).equals(saved.get("A1.MNI")), "the page's A1.MNI");
});

test("without the API an upper-case folder is read through the file input", async () => {
  const { page: plain, session: plainSession, problems: plainProblems } =
    await openThroughFileInput(browser, opened.url, upper, work);
  await plainSession.assertScreenIs("start");
  assert.ok((await plainSession.fileInPage("TILES.MNI")).equals(readFileSync(path.join(upper, "TILES.MNI"))));
  await plain.close();
  assert.deepEqual(plainProblems, []);
});

test("the page logged no errors", () => {
  assert.deepEqual(problems, []);
});
