// Unsaved work in the page outlives the browser: killed with a changed level, the browser
// opened again on the same profile asks to recover it, as the native editor does, and "Y"
// brings back exactly that level.
import assert from "node:assert/strict";
import { cpSync } from "node:fs";
import { after, before, test } from "node:test";
import { launchChromium, runHeadless, scratchDir, serve } from "./browser.mjs";
import { EDIT, SAMPLE_DIR, SITE_DIR } from "./environment.mjs";
import { PageSession, changedFiles, filesOf, headlessScript, watchProblems } from "./session.mjs";

// A block of tiles picked and stamped: the level now differs from its file.
const EDIT_LEVEL = [
  { key: "1" }, { mouse: [170, 50] }, { mouse: [170, 50, "r"] }, { mouse: [170, 50] },
  { mouse: [300, 200] }, { mouse: [300, 200, "l"] }, { mouse: [300, 200] },
];
const RECOVER = [{ key: "y" }, { key: "enter" }];
const SAVE = [{ key: "S" }, { key: "y" }, { key: "enter" }, { key: "space" }];

let work, profile, saved, server, opened;

before(() => {
  work = scratchDir("recovery");
  profile = scratchDir("profile");
  const native = scratchDir("native");
  cpSync(SAMPLE_DIR, native, { recursive: true });
  // The first run ends with the level unsaved; the second is asked, recovers and saves.
  runHeadless(EDIT, native, work, headlessScript(EDIT_LEVEL));
  runHeadless(EDIT, native, work, headlessScript([{ shot: "asked" }, ...RECOVER, ...SAVE]));
  saved = changedFiles(filesOf(SAMPLE_DIR), filesOf(native));
  assert.deepEqual([...saved.keys()], ["A1.mni"]);
});

after(async () => {
  if (opened) await opened.browser.close();
  if (server) server.stop();
});

// One browser on the profile, on the page of the one server (the page's storage is its origin's).
async function openPage() {
  const browser = await launchChromium(profile);
  const page = await browser.newPage();
  const problems = watchProblems(page);
  await page.setViewport({ width: 1400, height: 1100 });
  await page.goto(server.url + "index.html?sample");
  const session = new PageSession(page, work);
  await session.settle();
  return { browser, page, problems, session };
}

test("a browser killed with unsaved work is asked to recover it when opened again, and Y restores it", async () => {
  server = await serve(SITE_DIR);
  const first = await openPage();
  await first.session.play(EDIT_LEVEL);
  assert.equal(await first.page.title(), "Tavix Edit - A1.mni *");
  // The copy is written at the first poll after the change and kept while the editor waits.
  await first.page.waitForFunction(async () => {
    await window.tavixPage.settled();
    const db = await new Promise((resolve) => {
      const opening = indexedDB.open("tavix-edit");
      opening.onsuccess = () => resolve(opening.result);
    });
    const kept = await new Promise((resolve) => {
      const getting = db.transaction("user").objectStore("user").getAll();
      getting.onsuccess = () => resolve(getting.result);
    });
    return kept.some((file) => file.path.endsWith(".recovery"));
  }, { polling: 100, timeout: 10000 });
  first.browser.process().kill("SIGKILL");
  await first.browser.close().catch(() => {});

  opened = await openPage();
  const { page, session } = opened;
  await session.play([{ shot: "asked" }, ...RECOVER]);
  assert.equal(await page.title(), "Tavix Edit - A1.mni *", "recovered as unsaved work");
  await session.play(SAVE);
  assert.deepEqual(await session.fileInPage("A1.mni"), saved.get("A1.mni"));
});

test("the page logged no errors", () => {
  assert.deepEqual(opened.problems, []);
});
