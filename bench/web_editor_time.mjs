// The editor's own time for a fixed script in the web page against the native build: 1,001
// queued scroll steps (a redraw each). Native: the headless editor's run with the steps less
// its run without them, by the time it took and by processor time. In the page: from queuing
// the keys to the editor's first idle wait, less the time it handed to the browser (a wait for
// a display frame, a turn while busy) and the time putting pictures on the page took (the
// headless editor makes none); and the same span whole, queued to idle.
//
// The machine is shared, so the two are measured in turns, round by round; a round's figure
// is the best of its runs (a run another program broke into says little) and each figure the
// median of its rounds, so that a busy spell slows both alike and one round does not decide.
// Every burst in the page starts where the native run starts, at the level's start: a step
// back undoes the burst's one step left over. The page's first bursts run while the browser
// still compiles the program's hot parts; they are shown apart, not counted. Run with
// `make bench-web`; bench/web-editor-time.md keeps the record.
import { spawnSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import path from "node:path";
import { openSitePage, scratchDir } from "../tests/web/browser.mjs";
import { EDIT, SAMPLE_DIR } from "../tests/web/environment.mjs";
import { ARROW_KEYS, SCROLL_STEPS, burstFigures, queueKeysInPage } from "../tests/web/scroll_steps.mjs";

const ROUNDS = 9;
const RUNS_A_ROUND = 3;
const WARM_UP_BURSTS = 3;

// One headless run: the time it took and its processor time (user and system), in
// milliseconds. The run ends with status 3 when its script has run out, as these do.
const TIMED_RUN = "import resource, subprocess, sys, time\n" +
  "start = time.perf_counter()\n" +
  "if subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL).returncode not in (0, 3): sys.exit(1)\n" +
  "wall = time.perf_counter() - start\n" +
  "usage = resource.getrusage(resource.RUSAGE_CHILDREN)\n" +
  "print(1000 * wall, 1000 * (usage.ru_utime + usage.ru_stime))";

function nativeRun(work, scriptFile) {
  const run = spawnSync("python3", ["-c", TIMED_RUN, EDIT, "--dir", SAMPLE_DIR, "--headless", "--script", scriptFile],
                        { cwd: work, encoding: "utf8" });
  if (run.status !== 0) throw new Error(`the headless run failed: ${run.stderr}`);
  const [wallMs, cpuMs] = run.stdout.trim().split(" ").map(Number);
  return { wallMs, cpuMs };
}

// The steps' share of the headless runs of one round: the best of RUNS_A_ROUND runs with them
// less the best of as many without, the two taking turns.
function nativeRound(work) {
  const best = { with: { wallMs: Infinity, cpuMs: Infinity }, without: { wallMs: Infinity, cpuMs: Infinity } };
  for (let run = 0; run < 2 * RUNS_A_ROUND; run++) {
    const kind = run % 2 === 0 ? "with" : "without";
    const figures = nativeRun(work, path.join(work, `${kind}.txt`));
    best[kind].wallMs = Math.min(best[kind].wallMs, figures.wallMs);
    best[kind].cpuMs = Math.min(best[kind].cpuMs, figures.cpuMs);
  }
  return { wallMs: best.with.wallMs - best.without.wallMs, cpuMs: best.with.cpuMs - best.without.cpuMs };
}

const median = (values) => {
  const sorted = [...values].sort((x, y) => x - y);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 === 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const work = scratchDir("bench-native");
writeFileSync(path.join(work, "with.txt"), `wait 10\n${SCROLL_STEPS.map((step) => `key ${step}`).join("\n")}\nwait 10\n`);
writeFileSync(path.join(work, "without.txt"), "wait 10\nwait 10\n");
// The burst's one step left over, undone.
const [leftOver] = SCROLL_STEPS.slice(-1);
const UNDO = { right: "left", left: "right", up: "down", down: "up" };
if (SCROLL_STEPS.filter((step) => step === leftOver).length - SCROLL_STEPS.filter((step) => step === UNDO[leftOver]).length !== 1)
  throw new Error("the burst should end one step from where it started");

const { url, page, session, close } = await openSitePage();
const keys = SCROLL_STEPS.map((step) => ARROW_KEYS[step]);
const burst = async () => {
  await page.evaluate(queueKeysInPage, keys);
  await session.settle();
  const figures = await page.evaluate(burstFigures);
  await page.evaluate(queueKeysInPage, [ARROW_KEYS[UNDO[leftOver]]]);
  await session.settle();
  return figures;
};
// Each figure the best of the round's bursts.
const pageRound = async () => {
  const best = { editorMs: Infinity, presentingMs: Infinity, totalMs: Infinity, waits: Infinity };
  for (let run = 0; run < RUNS_A_ROUND; run++) {
    const figures = await burst();
    for (const name of Object.keys(best)) best[name] = Math.min(best[name], figures[name]);
  }
  return best;
};
const native = [], inPage = [], warmUp = [];
try {
  await page.goto(url + "index.html?sample");
  await session.settle();
  nativeRound(work); // the files into the system's cache
  for (let run = 0; run < WARM_UP_BURSTS; run++) warmUp.push(await burst());
  for (let round = 0; round < ROUNDS; round++) {
    native.push(nativeRound(work));
    inPage.push(await pageRound());
  }
} finally {
  await close();
}

const nativeMs = median(native.map((round) => round.wallMs));
const nativeCpuMs = median(native.map((round) => round.cpuMs));
const ownMs = median(inPage.map((round) => round.editorMs));
const totalMs = median(inPage.map((round) => round.totalMs));
const spread = (values, digits = 1) => `${Math.min(...values).toFixed(digits)}-${Math.max(...values).toFixed(digits)}`;
const line = (label, values) => `${label.padEnd(36)} ${median(values).toFixed(1).padStart(7)} ms ` +
  `${(1000 * median(values) / SCROLL_STEPS.length).toFixed(0).padStart(4)} us a step  (rounds ${spread(values)})`;
console.log(`${SCROLL_STEPS.length} queued scroll steps: medians of ${ROUNDS} rounds, each the best of ` +
            `${RUNS_A_ROUND}, native and page in turns`);
console.log(line("native (headless)", native.map((round) => round.wallMs)));
console.log(line("native (headless), processor time", native.map((round) => round.cpuMs)));
console.log(line("page, editor's own time", inPage.map((round) => round.editorMs)));
console.log(line("page, putting pictures on the page", inPage.map((round) => round.presentingMs)));
console.log(line("page, queued to idle", inPage.map((round) => round.totalMs)));
console.log(`page, fewest waits while keys were queued, round by round: ${spread(inPage.map((round) => round.waits), 0)}`);
console.log(`page, first bursts (not counted), own / queued to idle: ` +
            warmUp.map((figures) => `${figures.editorMs.toFixed(1)} / ${figures.totalMs.toFixed(1)}`).join(", ") + " ms");
const ratios = (pageMs) => inPage.map((round, i) => pageMs(round) / native[i].wallMs);
console.log(`page / native, editor's own time: ${(ownMs / nativeMs).toFixed(2)} ` +
            `(against the native processor time ${(ownMs / nativeCpuMs).toFixed(2)}; round by round ` +
            `${spread(ratios((round) => round.editorMs), 2)})`);
console.log(`page / native, queued to idle: ${(totalMs / nativeMs).toFixed(2)} ` +
            `(against the native processor time ${(totalMs / nativeCpuMs).toFixed(2)}; round by round ` +
            `${spread(ratios((round) => round.totalMs), 2)})`);
