// The editor's own time for a fixed script in the web page against the native build: 1,001
// queued scroll steps (a redraw each). Native: the headless editor's run with the steps less
// its run without them, by the time it took and by processor time. In the page: from queuing
// the keys to the editor's first idle wait, less the time it handed to the browser (a wait for a display frame, a turn while busy) and
// the time putting pictures on the page took (at most one a display frame; the headless
// editor makes none). Best of several runs each. Run with `make bench-web`; bench/web-editor-time.md keeps the
// record.
import { spawnSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import path from "node:path";
import { performance } from "node:perf_hooks";
import { openSitePage, runHeadless, scratchDir } from "../tests/web/browser.mjs";
import { EDIT, SAMPLE_DIR } from "../tests/web/environment.mjs";
import { ARROW_KEYS, SCROLL_STEPS, burstFigures, queueKeysInPage } from "../tests/web/scroll_steps.mjs";

const RUNS = 9;

// The processor time (user and system) of one headless run, in milliseconds: unlike the time it
// took, the same on a busy machine as on a quiet one.
// The run ends with status 3 when its script has run out, as these do.
const CPU_MS = "import resource, subprocess, sys\n" +
  "if subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL).returncode not in (0, 3): sys.exit(1)\n" +
  "usage = resource.getrusage(resource.RUSAGE_CHILDREN)\n" +
  "print(1000 * (usage.ru_utime + usage.ru_stime))";

function nativeRunCpuMs(work, script) {
  const scriptFile = path.join(work, "script.txt");
  writeFileSync(scriptFile, script);
  const run = spawnSync("python3", ["-c", CPU_MS, EDIT, "--dir", SAMPLE_DIR, "--headless", "--script", scriptFile],
                        { cwd: work, encoding: "utf8" });
  if (run.status !== 0) throw new Error(`the headless run failed: ${run.stderr}`);
  return Number(run.stdout);
}

function bestNative(script) {
  const work = scratchDir("bench-native");
  let best = { wallMs: Infinity, cpuMs: Infinity };
  for (let run = 0; run < RUNS; run++) {
    const start = performance.now();
    runHeadless(EDIT, SAMPLE_DIR, work, script);
    best.wallMs = Math.min(best.wallMs, performance.now() - start);
    best.cpuMs = Math.min(best.cpuMs, nativeRunCpuMs(work, script));
  }
  return best;
}

function nativeMs() {
  const steps = SCROLL_STEPS.map((step) => `key ${step}`).join("\n");
  const withSteps = bestNative(`wait 10\n${steps}\nwait 10\n`), without = bestNative("wait 10\nwait 10\n");
  return { wallMs: withSteps.wallMs - without.wallMs, cpuMs: withSteps.cpuMs - without.cpuMs };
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
console.log(line("native (headless)", native.wallMs));
console.log(line("native (headless), processor time", native.cpuMs));
console.log(line("page, editor's own time", inPage.editorMs));
console.log(line("page, putting pictures on the page", inPage.presentingMs));
console.log(line("page, queued to idle", inPage.totalMs));
console.log(`page / native, editor's own time: ${(inPage.editorMs / native.wallMs).toFixed(2)} ` +
            `(against the native processor time ${(inPage.editorMs / native.cpuMs).toFixed(2)})`);
console.log(`page / native, queued to idle: ${(inPage.totalMs / native.wallMs).toFixed(2)} ` +
            `(against the native processor time ${(inPage.totalMs / native.cpuMs).toFixed(2)})`);
