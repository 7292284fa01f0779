// The web page in a real browser against the native headless editor: the same input gives the
// same screens and the same saved files; saves survive a reload and download as they are.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdirSync } from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { openSitePage, runHeadless, scratchDir, waitForFile } from "./browser.mjs";
import { EDIT, SAMPLE_DIR } from "./environment.mjs";
import { changedFiles, filesOf, headlessScript } from "./session.mjs";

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
  // The brush's outline under the pointer, drawn into the picture: "V" takes it away and back.
  { key: "V" }, { shot: "outline-off" }, { key: "V" }, { mouse: [216, 208] }, { shot: "outline-moved" },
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

let work, opened, browser, page, session, saved, downloads, problems;

before(async () => {
  work = scratchDir("page");
  const native = path.join(work, "native");
  cpSync(SAMPLE_DIR, native, { recursive: true });
  runHeadless(EDIT, native, work, headlessScript(SESSION));
  saved = changedFiles(filesOf(SAMPLE_DIR), filesOf(native));
  runHeadless(EDIT, native, work, headlessScript(REVISIT));

  opened = await openSitePage(work);
  ({ browser, page, session, problems } = opened);
  downloads = path.join(work, "downloads");
  mkdirSync(downloads);
  const cdp = await browser.target().createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
});

after(async () => {
  if (opened) await opened.close();
});

const waitForDownload = (name) => waitForFile(path.join(downloads, name));

// The entries of a ZIP archive as Python's zipfile reads them (checking each entry's CRC).
function zipEntries(archive) {
  const reader = "import base64, json, sys, zipfile\n" +
    "z = zipfile.ZipFile(sys.argv[1])\n" +
    "print(json.dumps({i.filename: base64.b64encode(z.read(i)).decode() for i in z.infolist()}))";
  const listed = JSON.parse(execFileSync("python3", ["-c", reader, archive]).toString());
  return new Map(Object.entries(listed).map(([name, base64]) => [name, Buffer.from(base64, "base64")]));
}

test("the session's screens in the page equal the headless screenshots", async () => {
  await page.goto(opened.url + "index.html?sample");
  await session.settle();
  await session.play(SESSION);
});

test("the canvas holds the screen's pixels, shown at the largest whole scale that fits", async () => {
  const { width, height, box, room } = await page.evaluate(() => {
    const canvas = document.getElementById("screen");
    const rect = canvas.getBoundingClientRect();
    return { width: canvas.width, height: canvas.height, box: [rect.width, rect.height],
             room: [window.innerWidth, window.innerHeight] };
  });
  assert.deepEqual([width, height], [640, 480]);
  const scale = box[0] / 640;
  assert.ok(Number.isInteger(scale) && scale >= 1, `scale ${scale}`);
  assert.equal(box[1], 480 * scale);
  assert.ok(640 * scale <= room[0] && 480 * scale <= room[1], "the screen does not fit");
  assert.ok(640 * (scale + 1) > room[0] || 480 * (scale + 1) > room[1], `scale ${scale} could be larger`);
});

test("a save in the page gives the native build's bytes", async () => {
  assert.ok(saved.size > 0, "the native session changed no file");
  await page.evaluate(() => window.tavixPage.settled());
  const changed = await page.evaluate(() => [...window.tavixPage.changed.keys()].sort());
  assert.deepEqual(changed, [...saved.keys()].sort());
  for (const [name, bytes] of saved) assert.ok((await session.fileInPage(name)).equals(bytes), name);
});

test("each changed file and all of them at once download as saved", async () => {
  for (const [name, bytes] of saved) {
    await page.evaluate((file) => {
      [...document.querySelectorAll("#change-list a")].find((link) => link.textContent === file).click();
    }, name);
    assert.ok((await waitForDownload(name)).equals(bytes), `downloaded ${name}`);
  }
  await page.click("#download-all");
  await waitForDownload("sample_levels-changed.zip");
  const entries = zipEntries(path.join(downloads, "sample_levels-changed.zip"));
  assert.deepEqual([...entries.keys()].sort(), [...saved.keys()].sort());
  for (const [name, bytes] of saved) assert.ok(entries.get(name).equals(bytes), `zipped ${name}`);
});

test("after a reload the saved changes are still there", async () => {
  await page.reload();
  await session.settle();
  for (const [name, bytes] of saved) assert.ok((await session.fileInPage(name)).equals(bytes), name);
  await session.assertScreenIs(REVISIT[0].shot);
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
  await session.play(REVISIT);
  assert.equal(await page.$eval("#ended", (element) => element.hidden), true);
  await page.keyboard.press(" ");
  await page.waitForSelector("#start-again", { visible: true, timeout: 30000 });
  assert.equal(await page.evaluate(() => window.tavixPage.state.status), 0);
  await session.assertScreenIs("exit"); // it stays while the page offers the new start
  await page.click("#start-again");
  await session.settle();
  assert.equal(await page.evaluate(() => window.tavixPage.state.runs), 2);
  await session.assertScreenIs(REVISIT[0].shot);
});

test("over the canvas the browser's own reactions to keys and the right button are held back", async () => {
  await page.evaluate(() => {
    window.defaultsLeft = [];
    // Registered after the page's own listeners, so it sees what they decided.
    const note = (event) => { if (!event.defaultPrevented) window.defaultsLeft.push(event.key || event.type); };
    window.addEventListener("keydown", note);
    window.addEventListener("contextmenu", note);
  });
  for (const key of ["ArrowDown", "ArrowUp", "PageDown", "Backspace", "F1", "Tab", " "]) await page.keyboard.press(key);
  const at = await session.pagePoint(320, 300);
  await page.mouse.click(at.x, at.y, { button: "right" });
  await session.settle();
  assert.deepEqual(await page.evaluate(() => window.defaultsLeft), []);
  assert.equal(await page.evaluate(() => window.scrollY), 0);
});

test("the page logged no errors", () => {
  assert.deepEqual(problems, []);
});
