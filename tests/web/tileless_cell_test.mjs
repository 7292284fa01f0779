// A level whose view has cells naming no tile second in a group of four, where the page's
// redraw copies a view row four tiles at a time (the 128-bit path): the page's screens are the
// native editor's, drawn one tile at a time, pixel for pixel. A tile-less cell keeps what the
// screen showed there, so after a scroll it shows the tile the view had there before, which
// differs from every neighbour's and from anything a copy from a wrong source would show.
import assert from "node:assert/strict";
import { cpSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { openSitePage, openThroughFileInput, runHeadless, scratchDir } from "./browser.mjs";
import { EDIT, SAMPLE_DIR } from "./environment.mjs";
import { headlessScript } from "./session.mjs";

const WIDTH = 512; // map cells across; 64 rows
const MAP_CELLS = 32767;
const FIRST_VIEW_ROW = 2; // screen cell row of view row 0
const SCROLL_STEP = 20; // columns a scroll to the right moves the view
// Values naming no tile: past the last masked tile, and the first value beyond it.
const TILELESS = [65535, 16000 + 40 * 1000];
// View columns 21 and 41 at the start, 1 and 21 after a scroll right: second in a group of four.
const TILELESS_COLUMNS = [21, 41];

// Solid tiles, each differing from its neighbours across and down, the tile-less cells in
// every row; no actors.
function levelFile(sampleLevel) {
  const bytes = Buffer.alloc(6 + 2 * MAP_CELLS);
  bytes[0] = sampleLevel[0]; // the backdrop and the music of the sample level
  bytes[1] = sampleLevel[1];
  bytes.writeUInt16LE(WIDTH, 2);
  bytes.writeUInt16LE(0, 4);
  for (let cell = 0; cell < MAP_CELLS; cell++) {
    const x = cell % WIDTH, y = Math.floor(cell / WIDTH);
    const tileless = TILELESS_COLUMNS.includes(x);
    const value = tileless ? TILELESS[y % TILELESS.length] : 8 * ((7 * x + 13 * y) % 2000);
    bytes.writeUInt16LE(value, 6 + 2 * cell);
  }
  return bytes;
}

const SESSION = [{ shot: "opened" }, { key: "right" }, { shot: "scrolled" }, { key: "left" }, { shot: "back" }];
// Where the view starts at each shot, to name the map cell of a pixel.
const VIEW_X = { opened: 0, scrolled: SCROLL_STEP, back: 0 };

let work, folder, opened;

before(async () => {
  work = scratchDir("tileless");
  folder = scratchDir("tileless-folder");
  cpSync(SAMPLE_DIR, folder, { recursive: true });
  writeFileSync(path.join(folder, "A1.mni"), levelFile(readFileSync(path.join(SAMPLE_DIR, "A1.mni"))));
  // The reference copies every tile on its own: no processor path of the block copies is used.
  const native = scratchDir("tileless-native");
  cpSync(folder, native, { recursive: true });
  runHeadless(EDIT, native, work, headlessScript(SESSION), { env: { TAVIX_PROCESSOR_PATHS: "plain" } });
  opened = await openSitePage(work);
});

after(async () => {
  if (opened) await opened.close();
});

test("cells naming no tile second in a group of four draw as the native editor draws them", async () => {
  const { page, session, problems } = await openThroughFileInput(opened.browser, opened.url, folder, work);
  for (const step of SESSION) {
    if (!step.shot) {
      await session.play([step]);
      continue;
    }
    await session.assertScreenIs(step.shot, (x, y) => {
      const column = Math.floor(x / 8), row = Math.floor(y / 8) - FIRST_VIEW_ROW;
      if (row < 0) return "on the text line";
      return `in view cell (${column}, ${row}), map cell (${VIEW_X[step.shot] + column}, ${row})`;
    });
  }
  await page.close();
  assert.deepEqual(problems, []);
});
