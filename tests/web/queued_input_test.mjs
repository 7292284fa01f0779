// Input that queues up faster than the editor takes it (a held key, a burst of events): the page
// works through it without waiting for display frames, and ends on the native editor's screen.
import assert from "node:assert/strict";
import { cpSync } from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { launchChromium, runHeadless, scratchDir, serve } from "./browser.mjs";
import { EDIT, SAMPLE_DIR, SITE_DIR } from "./environment.mjs";
import { PageSession, headlessScript, watchProblems } from "./session.mjs";

// 1,001 scroll steps over the level, right and down more often than back, so that the view
// ends away from where it began.
const DIRECTIONS = ["right", "down", "right", "left", "down", "up", "right"];
export const STEPS = Array.from({ length: 1001 }, (_, i) => DIRECTIONS[i % DIRECTIONS.length]);
const BROWSER_KEYS = { up: "ArrowUp", down: "ArrowDown", left: "ArrowLeft", right: "ArrowRight" };

let work, server, browser, page, session, problems;

before(async () => {
  work = scratchDir("queued");
  const native = path.join(work, "native");
  cpSync(SAMPLE_DIR, native, { recursive: true });
  runHeadless(EDIT, native, work, headlessScript([...STEPS.map((key) => ({ key })), { shot: "scrolled" }]));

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

test("1,001 queued scroll steps: no wait while keys wait, and the native screen after them", async () => {
  await page.goto(server.url + "index.html?sample");
  await session.settle();
  // All the keys at once, in one task: the editor finds them all queued.
  const waitsBefore = await page.evaluate((keys) => {
    const { state } = window.tavixPage;
    const waits = state.waits;
    state.burstStart = performance.now();
    for (const key of keys) window.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true }));
    return waits;
  }, STEPS.map((step) => BROWSER_KEYS[step]));
  await session.settle();
  const { waits, milliseconds } = await page.evaluate(() => {
    const { state } = window.tavixPage;
    return { waits: state.waitsToIdle, milliseconds: state.idleSince - state.burstStart };
  });
  // A figure to report, not a pass mark: the bench's script keeps the record.
  console.log(`# 1,001 queued steps in the page: ${milliseconds.toFixed(0)} ms`);
  // At most the wait for the display to show the last picture before the editor is idle.
  assert.ok(waits - waitsBefore <= 1, `the editor waited ${waits - waitsBefore} times while keys were queued`);
  await session.assertScreenIs("scrolled");
});

test("the page logged no errors", () => {
  assert.deepEqual(problems, []);
});
