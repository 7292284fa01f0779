// Input that queues up faster than the editor takes it (a held key, a burst of events): the page
// works through it without waiting for display frames, and ends on the native editor's screen.
import assert from "node:assert/strict";
import { cpSync } from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { openSitePage, runHeadless, scratchDir } from "./browser.mjs";
import { EDIT, SAMPLE_DIR } from "./environment.mjs";
import { ARROW_KEYS, SCROLL_STEPS, burstFigures, queueKeysInPage } from "./scroll_steps.mjs";
import { headlessScript } from "./session.mjs";

let opened, page, session;

before(async () => {
  const work = scratchDir("queued");
  const native = path.join(work, "native");
  cpSync(SAMPLE_DIR, native, { recursive: true });
  runHeadless(EDIT, native, work, headlessScript([...SCROLL_STEPS.map((key) => ({ key })), { shot: "scrolled" }]));

  opened = await openSitePage(work);
  ({ page, session } = opened);
});

after(async () => {
  if (opened) await opened.close();
});

test("1,001 queued scroll steps: no wait while keys wait, and the native screen after them", async () => {
  await page.goto(opened.url + "index.html?sample");
  await session.settle();
  // All the keys at once, in one task: the editor finds them all queued.
  await page.evaluate(queueKeysInPage, SCROLL_STEPS.map((step) => ARROW_KEYS[step]));
  await session.settle();
  const { waits, totalMs } = await page.evaluate(burstFigures);
  // A figure to report, not a pass mark: the bench's script keeps the record.
  console.log(`# 1,001 queued steps in the page: ${totalMs.toFixed(0)} ms`);
  // At most the wait for the display to show the last picture before the editor is idle.
  assert.ok(waits <= 1, `the editor waited ${waits} times while keys were queued`);
  await session.assertScreenIs("scrolled");
});

test("the page logged no errors", () => {
  assert.deepEqual(opened.problems, []);
});
