// How the page lays itself out: the first page alone, without scroll bars; a folder the browser
// will not open said so; and the screen's pixels all the same whole number of device pixels at
// any device-pixel ratio, reachable by scrolling when the window is narrower than the screen.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { openSitePage } from "./browser.mjs";
import { readPng } from "./png.mjs";

const SCREEN = { width: 640, height: 480 };

let opened, page, session, problems;

before(async () => {
  opened = await openSitePage();
  ({ page, session, problems } = opened);
});

after(async () => {
  if (opened) await opened.close();
});

const scrollRoom = () => page.evaluate(() => {
  const root = document.documentElement;
  return { across: root.scrollWidth - root.clientWidth, down: root.scrollHeight - root.clientHeight };
});

test("the first page shows no editor and no scroll bar, its footer in view", async () => {
  for (const [width, height] of [[1400, 1100], [1024, 600], [800, 480]]) {
    await page.setViewport({ width, height });
    await page.goto(opened.url + "index.html");
    const shown = await page.evaluate(() => ({
      editor: document.getElementById("editor").getBoundingClientRect().height,
      footer: document.getElementById("licence").getBoundingClientRect().bottom,
    }));
    assert.equal(shown.editor, 0, `${width} x ${height}: the editor's stage takes room`);
    assert.ok(shown.footer <= height, `${width} x ${height}: the footer is below the window`);
    assert.deepEqual(await scrollRoom(), { across: 0, down: 0 }, `${width} x ${height}`);
  }
});

test("a folder the browser refuses to open is said so on the first page", async () => {
  await page.setViewport({ width: 1024, height: 768 });
  const logged = problems.length;
  for (const [name, said] of [["AbortError", /No folder was opened/], ["NotAllowedError", /could not be opened.*denied/]]) {
    await page.evaluateOnNewDocument((errorName) => {
      window.showDirectoryPicker = () => Promise.reject(new DOMException("Permission denied", errorName));
    }, name);
    await page.goto(opened.url + "index.html");
    await page.click("#open-folder");
    await page.waitForFunction(() => document.getElementById("folder-note").textContent !== "", { timeout: 5000 });
    assert.match(await page.$eval("#folder-note", (note) => note.textContent), said, name);
    assert.equal(await page.$eval("#first", (first) => first.hidden), false, name);
  }
  problems.splice(logged); // the page logs the failed open on purpose
});

// The canvas's pixels as the page shows them, from a screenshot of the window in device pixels.
// Its size is in 64ths of a CSS pixel, which a screen pixel of 2/3 of a device pixel (ratio
// 1.5) is not: the nearest device pixel within one of them.
async function shownPixels(ratio) {
  const box = await page.evaluate(() => {
    const rect = document.getElementById("screen").getBoundingClientRect();
    return { left: rect.left, top: rect.top, width: rect.width, height: rect.height };
  });
  const shot = readPng(Buffer.from(await page.screenshot({ encoding: "base64" }), "base64"));
  const device = Object.fromEntries(Object.entries(box).map(([key, value]) => [key, value * ratio]));
  for (const side of ["width", "height"]) {
    const whole = Math.round(device[side]);
    if (Math.abs(device[side] - whole) <= ratio / 64) device[side] = whole;
  }
  return { shot, device };
}

test("every screen pixel is the same whole number of device pixels at any window size and device-pixel ratio", async () => {
  for (const [width, height] of [[1400, 1100], [1000, 700], [701, 555], [1366, 768]]) for (const ratio of [1, 1.25, 1.5, 2]) {
    const at = `${width} x ${height} at ratio ${ratio}`;
    await page.setViewport({ width, height, deviceScaleFactor: ratio });
    await page.goto(opened.url + "index.html?sample");
    await session.settle();
    const canvas = await session.canvasPixels();
    const { shot, device } = await shownPixels(ratio);
    const scale = device.width / SCREEN.width;
    assert.ok(Number.isInteger(scale) && scale >= 1, `${at}: ${scale} device pixels a screen pixel`);
    assert.equal(device.height, SCREEN.height * scale, at);
    // The largest that fits: the page keeps 72 CSS pixels under the screen for its controls.
    assert.ok(SCREEN.width * (scale + 1) > width * ratio || SCREEN.height * (scale + 1) > (height - 72) * ratio,
              `${at}: ${scale} could be larger`);
    for (const edge of ["left", "top"]) {
      assert.ok(Math.abs(device[edge] - Math.round(device[edge])) < 1e-6, `${at}: ${edge} ${device[edge]}`);
    }
    // Each device pixel shows the canvas pixel it covers.
    let differing = 0, first = null;
    for (let y = 0; y < device.height; y++) {
      for (let x = 0; x < device.width; x++) {
        const shown = 4 * ((Math.round(device.top) + y) * shot.width + Math.round(device.left) + x);
        const from = 4 * (Math.floor(y / scale) * SCREEN.width + Math.floor(x / scale));
        if (shot.rgba.readUInt32BE(shown) !== canvas.readUInt32BE(from)) {
          differing++;
          first = first || [x, y];
        }
      }
    }
    assert.equal(differing, 0, `${at}: ${differing} device pixels differ, the first at ${first}`);
  }
});

test("a window narrower than the screen scrolls to all of it", async () => {
  await page.setViewport({ width: 500, height: 400 });
  await page.goto(opened.url + "index.html?sample");
  await session.settle();
  await page.evaluate(() => window.scrollTo(document.documentElement.scrollWidth, document.documentElement.scrollHeight));
  const { left, right, bottom, room } = await page.evaluate(() => {
    const rect = document.getElementById("screen").getBoundingClientRect();
    return { left: rect.left + window.scrollX, right: rect.right, bottom: rect.bottom,
             room: [document.documentElement.clientWidth, document.documentElement.clientHeight] };
  });
  assert.ok(left >= 0, `the screen starts ${-left} pixels left of the page`);
  assert.ok(right <= room[0] && bottom <= room[1], "the screen's far corner cannot be scrolled to");
});

test("the page logged no errors", () => {
  assert.deepEqual(problems, []);
});
