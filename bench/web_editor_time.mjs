// The editor's own time for a fixed script in the web page against the native build: 1,001
// queued scroll steps (a redraw each). Native: the headless editor's run with the steps less
// its run without them. In the page: from queuing the keys to the editor's first idle wait,
// less the time it handed to the browser (a wait for a display frame, a turn while busy) and
// the time putting pictures on the page took (at most one a display frame; the headless
// editor makes none). Best of several runs each. Run with `make bench-web`; bench/web-editor-time.md keeps the
// record.
import { performance } from "node:perf_hooks";
import { openSitePage, runHeadless, scratchDir } from "../tests/web/browser.mjs";
import { EDIT, SAMPLE_DIR } from "../tests/web/environment.mjs";
import { ARROW_KEYS, SCROLL_STEPS, burstFigures, queueKeysInPage } from "../tests/web/scroll_steps.mjs";

const RUNS = 9;

function bestNativeMs(script) {
  const work = scratchDir("bench-native");
  let best = Infinity;
  for (let run = 0; run < RUNS; run++) {
    const start = performance.now();
    runHeadless(EDIT, SAMPLE_DIR, work, script);
    best = Math.min(best, performance.now() - start);
  }
  return best;
}

function nativeMs() {
  const steps = SCROLL_STEPS.map((step) => `key ${step}`).join("\n");
  return bestNativeMs(`wait 10\n${steps}\nwait 10\n`) - bestNativeMs("wait 10\nwait 10\n");
}

async function pageMs() {
  const { url, page, session, close } = await openSitePage();
  try {
    await page.goto(url + "index.html?sample");
    await session.settle();
    const keys = SCROLL_STEPS.map((step) => ARROW_KEYS[step]);
    let best = { editorMs: Infinity };
    for (let run = 0; run < RUNS; run++) {
      await page.evaluate(queueKeysInPage, keys);
      await session.settle();
      const figures = await page.evaluate(burstFigures);
      if (figures.editorMs < best.editorMs) best = figures;
    }
    return best;
  } finally {
    await close();
  }
}

const native = nativeMs();
const inPage = await pageMs();
const line = (label, ms) => `${label.padEnd(34)} ${ms.toFixed(1).padStart(8)} ms ${(1000 * ms / SCROLL_STEPS.length).toFixed(0).padStart(6)} us a step`;
console.log(`${SCROLL_STEPS.length} queued scroll steps, best of ${RUNS}`);
console.log(line("native (headless)", native));
console.log(line("page, editor's own time", inPage.editorMs));
console.log(line("page, putting pictures on the page", inPage.presentingMs));
console.log(line("page, queued to idle", inPage.totalMs));
console.log(`page / native, editor's own time: ${(inPage.editorMs / native).toFixed(2)}`);
