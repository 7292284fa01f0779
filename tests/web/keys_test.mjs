// The page's keys as the editor's key names: what the window host gives, and nothing that
// belongs to the browser.
import assert from "node:assert/strict";
import { test } from "node:test";
import { keyName } from "../../src/host/web/site/input.js";

const CASES = [
  // [what the browser reports, the editor's key name or null]
  [{ key: "a" }, "a"],
  [{ key: "H", shiftKey: true }, "H"],
  [{ key: " " }, " "],
  [{ key: "~" }, "~"],
  [{ key: "Escape" }, "esc"],
  [{ key: "Enter" }, "enter"],
  [{ key: "Backspace" }, "backspace"],
  [{ key: "Tab" }, "tab"],
  [{ key: "ArrowUp" }, "up"],
  [{ key: "ArrowLeft" }, "left"],
  [{ key: "PageDown" }, "pgdn"],
  [{ key: "Insert" }, "ins"],
  [{ key: "Delete" }, "del"],
  [{ key: "F1" }, "f1"],
  [{ key: "F10" }, "f10"],
  [{ key: "F11" }, null], // beyond the PC keys the editor knows: the browser's full screen
  [{ key: "r", ctrlKey: true }, null], // reload stays the browser's
  [{ key: "z", ctrlKey: true }, "ctrl+z"], // undo and redo are the editor's
  [{ key: "Y", ctrlKey: true, shiftKey: true }, "ctrl+y"],
  [{ key: "z", ctrlKey: true, altKey: true }, null],
  [{ key: "Tab", altKey: true }, null],
  [{ key: "c", metaKey: true }, null],
  [{ key: "é" }, null], // the machine's keyboard gives ASCII only
  [{ key: "Dead" }, null],
  [{ key: "Shift" }, null],
  [{ key: "Unidentified" }, null],
];

test("browser keys map to the editor's key names", () => {
  for (const [event, expected] of CASES) {
    assert.equal(keyName({ ctrlKey: false, altKey: false, metaKey: false, ...event }), expected,
                 JSON.stringify(event));
  }
});
