// Unsaved work in the page: the tab's title marks it as the desktop window's does, and leaving
// or reloading the page with it asks the browser's own question first.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { openSitePage } from "./browser.mjs";

// A block of tiles picked and stamped: the level now differs from its file.
const EDIT_LEVEL = [
  { key: "1" }, { mouse: [170, 50] }, { mouse: [170, 50, "r"] }, { mouse: [170, 50] },
  { mouse: [300, 200] }, { mouse: [300, 200, "l"] }, { mouse: [300, 200] },
];
// Save: "Save Y/N ?", a "y" line, and the key the confirmation waits for.
const SAVE = [{ key: "S" }, { key: "y" }, { key: "enter" }, { key: "space" }];
const TITLE = "Tavix Edit - A1.mni";

let opened, page, session;
const questions = [];

before(async () => {
  opened = await openSitePage();
  ({ page, session } = opened);
  // Every question is answered "stay", so that a reload it guards does not happen.
  page.on("dialog", async (dialog) => {
    questions.push(dialog.type());
    await dialog.dismiss();
  });
});

after(async () => {
  if (opened) await opened.close();
});

async function openSample() {
  await page.goto(opened.url + "index.html?sample");
  await session.settle();
  // A mark of this page load: gone once the page has really been reloaded.
  await page.evaluate(() => { window.sameLoad = true; });
}

// Asks for a reload and reports whether the page stayed (the question was answered "stay").
async function tryReload() {
  const asked = questions.length;
  const reloaded = page.waitForNavigation({ timeout: 5000 }).then(() => true, () => false);
  await page.evaluate(() => { setTimeout(() => window.location.reload(), 0); });
  const stayed = !(await reloaded);
  return { stayed, asked: questions.slice(asked) };
}

test("with nothing changed the title names the level alone and a reload asks nothing", async () => {
  await openSample();
  assert.equal(await page.title(), TITLE);
  assert.deepEqual(await tryReload(), { stayed: false, asked: [] });
});

test("with the level changed the title marks it and leaving asks first", async () => {
  await openSample();
  await session.play(EDIT_LEVEL);
  assert.equal(await page.title(), TITLE + " *");
  assert.deepEqual(await tryReload(), { stayed: true, asked: ["beforeunload"] });
  assert.equal(await page.evaluate(() => window.sameLoad), true);
  assert.deepEqual(await page.evaluate(() => window.tavixPage.state.running), true);
});

test("once saved the mark goes and a reload asks nothing again", async () => {
  await session.play(SAVE);
  assert.equal(await page.title(), TITLE);
  assert.deepEqual(await tryReload(), { stayed: false, asked: [] });
});

test("the page logged no errors", () => {
  assert.deepEqual(opened.problems, []);
});
