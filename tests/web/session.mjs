// Input sessions played in the page and, as a script, in the native headless editor, with the
// page's screen compared to the headless screenshots.
import assert from "node:assert/strict";
import { readFileSync, readdirSync } from "node:fs";
import path from "node:path";
import { readPng } from "./png.mjs";

export const WAIT_POLLS = 10; // headless polls after each input: enough for any reaction to finish
const HELD_TIMEOUTS = 3; // waits for a frame that timed out, with a button held: passes went by
const SCREEN = { width: 640, height: 480 };
const BROWSER_KEYS = { esc: "Escape", enter: "Enter", space: " ", up: "ArrowUp", down: "ArrowDown",
                       left: "ArrowLeft", right: "ArrowRight" };
const BUTTONS = { l: "left", r: "right" };

// A session is a list of steps, each changing one thing: a key ({ key: "H" }, or a script's
// key name), where the pointer is ({ mouse: [x, y] }) or which button is down
// ({ mouse: [x, y, "l"] }, "r"); { shot: NAME } is a point where the screens must agree.
export function headlessScript(steps) {
  const lines = [`wait ${WAIT_POLLS}`];
  for (const step of steps) {
    // The page draws the brush's outline into its picture, as the window hosts do.
    if (step.shot) lines.push(`screenshot ${step.shot}.png brush`);
    if (step.key) lines.push(`key ${step.key}`, `wait ${WAIT_POLLS}`);
    if (step.mouse) lines.push(`mouse ${step.mouse.join(" ")}`, `wait ${WAIT_POLLS}`);
  }
  return lines.join("\n") + "\n";
}

// The files of `dir`, by name.
export function filesOf(dir) {
  return new Map(readdirSync(dir).map((name) => [name, readFileSync(path.join(dir, name))]));
}

// The files of `after` whose bytes are not those in `before`.
export function changedFiles(before, after) {
  return new Map([...after].filter(([name, bytes]) => !before.has(name) || !bytes.equals(before.get(name))));
}

// Errors the page reports: console errors, uncaught exceptions, failed requests.
export function watchProblems(page) {
  const problems = [];
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(`console: ${message.text()}`);
  });
  page.on("pageerror", (error) => problems.push(`page: ${error.message}`));
  page.on("requestfailed", (request) => problems.push(`request: ${request.url()}`));
  return problems;
}

const BYTES_AS_BASE64 = `(bytes) => {
  let text = "";
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(text);
}`;

export class PageSession {
  // shotsDir holds the headless screenshots NAME.png.
  constructor(page, shotsDir) {
    this.page = page;
    this.shotsDir = shotsDir;
    this.pointer = null;
    this.buttons = "";
  }

  // Until the editor has taken every event and rests (waits with nothing pending). A left button
  // held over the level stamps on every pass, so there it is enough that a few passes went by
  // with no new event.
  async settle(held = false) {
    const timeouts = await this.page.evaluate(() => window.tavixPage && window.tavixPage.state.timeouts);
    await this.page.waitForFunction(
      (passes, held, timeouts) => {
        const { state, queueLength } = window.tavixPage || {};
        if (!state || !state.running || queueLength() !== 0) return false;
        return held ? state.timeouts >= timeouts + passes : state.resting;
      },
      { polling: 20, timeout: 30000 }, HELD_TIMEOUTS, held, timeouts);
  }

  async canvasPixels() {
    const base64 = await this.page.evaluate(`(${BYTES_AS_BASE64})((() => {
      const canvas = document.getElementById("screen");
      return canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    })())`);
    return Buffer.from(base64, "base64");
  }

  // The page's copy of a file of the game folder.
  async fileInPage(name) {
    const base64 = await this.page.evaluate(`(${BYTES_AS_BASE64})(
      window.tavixPage.fs().readFile(window.tavixPage.directory + "/" + ${JSON.stringify(name)}))`);
    return Buffer.from(base64, "base64");
  }

  // where(x, y) names the place of the first differing pixel (x, y) in a failure's message.
  async assertScreenIs(shot, where = null) {
    const expected = readPng(readFileSync(path.join(this.shotsDir, `${shot}.png`)));
    assert.deepEqual([expected.width, expected.height], [SCREEN.width, SCREEN.height]);
    const shown = await this.canvasPixels();
    let differing = 0, first = -1;
    for (let i = 0; i < shown.length; i += 4) {
      if (shown.readUInt32BE(i) !== expected.rgba.readUInt32BE(i)) {
        differing++;
        if (first < 0) first = i / 4;
      }
    }
    const [x, y] = [first % SCREEN.width, Math.floor(first / SCREEN.width)];
    assert.equal(differing, 0, `${shot}: ${differing} pixels differ, the first at (${x}, ${y})` +
                 (where ? ` ${where(x, y)}` : ""));
  }

  async pagePoint(x, y) {
    const box = await (await this.page.$("#screen")).boundingBox();
    return { x: box.x + (x + 0.5) * box.width / SCREEN.width,
             y: box.y + (y + 0.5) * box.height / SCREEN.height };
  }

  // Plays the steps with the page's real keyboard and mouse, comparing the screens at shots.
  async play(steps) {
    for (const step of steps) {
      if (step.shot) {
        await this.assertScreenIs(step.shot);
        continue;
      }
      const received = await this.page.evaluate(() => window.tavixPage.eventsReceived());
      if (step.key) {
        await this.page.keyboard.press(BROWSER_KEYS[step.key] || step.key);
      } else {
        const [x, y, held = ""] = step.mouse;
        if (!this.pointer || this.pointer.x !== x || this.pointer.y !== y) {
          assert.equal(held, this.buttons, "a step moves the pointer or changes the buttons, not both");
          const at = await this.pagePoint(x, y);
          await this.page.mouse.move(at.x, at.y);
          this.pointer = { x, y };
        } else if (held) {
          await this.page.mouse.down({ button: BUTTONS[held] });
        } else {
          await this.page.mouse.up({ button: BUTTONS[this.buttons] });
        }
        this.buttons = held;
      }
      await this.page.waitForFunction((before) => window.tavixPage.eventsReceived() > before,
                                      { polling: 10, timeout: 30000 }, received);
      await this.settle(this.buttons !== "");
    }
  }
}
