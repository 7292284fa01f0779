// The choice of "V" (the brush's outline under the pointer) outlives the page: after a reload,
// and in another game folder, the outline stays as the user left it, as the desktop window
// keeps it beside its game-folder setting.
import assert from "node:assert/strict";
import { cpSync } from "node:fs";
import { after, before, test } from "node:test";
import { openSitePage, openThroughFileInput, runHeadless, scratchDir } from "./browser.mjs";
import { EDIT, SAMPLE_DIR } from "./environment.mjs";
import { headlessScript } from "./session.mjs";

// A block of tiles picked (a brush of more than one cell), the pointer back over the level.
const PICK = [
  { key: "1" }, { mouse: [170, 50] }, { mouse: [170, 50, "r"] }, { mouse: [190, 60, "r"] },
  { mouse: [190, 60] }, { mouse: [216, 208] },
];

let work, opened, other;

before(async () => {
  work = scratchDir("outline");
  const native = scratchDir("native");
  cpSync(SAMPLE_DIR, native, { recursive: true });
  // "V" only stops drawing the outline: the screen is the one a visit with it off shows.
  runHeadless(EDIT, native, work, headlessScript([...PICK, { shot: "outlined" }, { key: "V" }, { shot: "plain" }]));
  opened = await openSitePage(work);
});

after(async () => {
  if (opened) await opened.close();
});

// The page's storage has every change the editor made so far.
async function kept(page) {
  await page.evaluate(() => window.tavixPage.settled());
}

async function visitSample() {
  await opened.page.goto(opened.url + "index.html?sample");
  await opened.session.settle();
}

test("the outline turned off stays off after a reload", async () => {
  await visitSample();
  await opened.session.play([...PICK, { shot: "outlined" }, { key: "V" }, { shot: "plain" }]);
  await kept(opened.page);
  await opened.page.reload();
  await opened.session.settle();
  await opened.session.play([...PICK, { shot: "plain" }]);
});

test("the choice is the user's in every folder, and turned on again in one it is on in the other", async () => {
  const folder = scratchDir("folder");
  cpSync(SAMPLE_DIR, folder, { recursive: true });
  other = await openThroughFileInput(opened.browser, opened.url, folder, work);
  await other.session.play([...PICK, { shot: "plain" }, { key: "V" }, { shot: "outlined" }]);
  await kept(other.page);
  await other.page.close();
  await visitSample();
  await opened.session.play([...PICK, { shot: "outlined" }]);
});

test("the pages logged no errors", () => {
  assert.deepEqual(opened.problems, []);
  assert.deepEqual(other.problems, []);
});
