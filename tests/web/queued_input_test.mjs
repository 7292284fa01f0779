// Input that queues up faster than the editor takes it (a held key, a burst of events): the page
// works through it without waiting for display frames, and ends on the native editor's screen.
import assert from "node:assert/strict";
import { cpSync } from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { launchChromium, runHeadless, scratchDir, serve } from "./browser.mjs";
import { EDIT, SAMPLE_DIR, SITE_DIR } from "./environment.mjs";
import { ARROW_KEYS, SCROLL_STEPS, burstFigures, queueKeysInPage } from "./scroll_steps.mjs";
import { PageSession, headlessScript, watchProblems } from "./session.mjs";


let work, server, browser, page, session, problems;

before(async () => {
  work = scratchDir("queued");
  const native = path.join(work, "native");
  cpSync(SAMPLE_DIR, native, { recursive: true });
  runHeadless(EDIT, native, work, headlessScript([...SCROLL_STEPS.map((key) => ({ key })), { shot: "scrolled" }]));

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
  assert.deepEqual(problems, []);
});
