// The page at rest costs next to nothing: the editor waits for events, wakes once a
// second at most, does not look through its folder unless it wrote into it, and a key the loop of the
// moment leaves unread (Esc in the tile picker, which reads only the mouse) does not make it wake
// at every display frame. The first screen is whole soon after navigation.
import assert from "node:assert/strict";
import { cpSync } from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { openSitePage, runHeadless, scratchDir } from "./browser.mjs";
import { EDIT, SAMPLE_DIR } from "./environment.mjs";
import { headlessScript } from "./session.mjs";

// A timeout of the idle wait a second, and perhaps the one under way; a frame's wait would make sixty.
const MOST_WAKES_A_SECOND = 2;

let opened, page, session;

before(async () => {
  const work = scratchDir("rest");
  const native = path.join(work, "native");
  cpSync(SAMPLE_DIR, native, { recursive: true });
  runHeadless(EDIT, native, work, headlessScript([{ shot: "start" }]));
  opened = await openSitePage(work);
  ({ page, session } = opened);
});

after(async () => {
  if (opened) await opened.close();
});

// The editor's waits and looks through the folder during a second of the page's own time.
const restingSecond = () => page.evaluate(() => new Promise((resolve) => {
  const { state, folderLooks } = window.tavixPage;
  const waits = state.waits, looks = folderLooks();
  setTimeout(() => resolve({ waits: state.waits - waits, looks: folderLooks() - looks }), 1000);
}));

// The main thread's busy milliseconds over two seconds, as the browser counts them.
async function busyMs() {
  const cdp = await page.createCDPSession();
  await cdp.send("Performance.enable");
  const taskMs = async () => {
    const { metrics } = await cdp.send("Performance.getMetrics");
    return 1000 * metrics.find((metric) => metric.name === "TaskDuration").value;
  };
  const before = await taskMs();
  await new Promise((resolve) => setTimeout(resolve, 2000));
  const busy = (await taskMs()) - before;
  await cdp.detach();
  return busy;
}

test("the first screen, level and text line, is the native one", async () => {
  // The first visit compiles the program; the second finds it in the browser's cache.
  for (const visit of ["first", "second"]) {
    await page.goto(opened.url + "index.html?sample");
    await page.waitForFunction(() => window.tavixPage && window.tavixPage.state.firstIdleSince > 0,
                               { polling: 10, timeout: 30000 });
    const firstMs = await page.evaluate(() => window.tavixPage.state.firstIdleSince);
    // A figure to report, not a pass mark.
    console.log(`# ${visit} visit: the first screen whole ${firstMs.toFixed(0)} ms after navigation`);
    await session.settle();
    await session.assertScreenIs("start");
  }
});

test("at rest the editor wakes once a second and leaves its folder alone", async () => {
  await page.goto(opened.url + "index.html?sample");
  await session.settle();
  const { waits, looks } = await restingSecond();
  assert.ok(waits <= MOST_WAKES_A_SECOND, `${waits} waits in a second`);
  assert.equal(looks, 0, "the page looked through the folder of an editor that wrote nothing");
  const resting = await busyMs();
  await page.goto("about:blank");
  const blank = await busyMs();
  console.log(`# main thread busy over 2 s: the resting editor ${resting.toFixed(1)} ms, a blank page ` +
              `${blank.toFixed(1)} ms`);
});

test("a key the tile picker leaves unread does not wake the page at every frame", async () => {
  await page.goto(opened.url + "index.html?sample");
  await session.settle();
  await session.play([{ key: "1" }]);
  await page.keyboard.press("Escape");
  // The picker reads only the mouse: the key stays in the buffer.
  await page.waitForFunction(() => window.tavixPage.queueLength() === 0, { polling: 10, timeout: 30000 });
  await session.settle();
  const { waits } = await restingSecond();
  assert.ok(waits <= MOST_WAKES_A_SECOND, `${waits} waits in a second with a key unread`);
  const resting = await busyMs();
  console.log(`# main thread busy over 2 s with a key unread in the tile picker: ${resting.toFixed(1)} ms`);
});

test("the page logged no errors", () => {
  assert.deepEqual(opened.problems, []);
});
