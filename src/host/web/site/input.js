// The page's keyboard and mouse as the machine's: a queue of events the editor's polls take.
// The numbers of the kinds are the ones the host's poll reads.
const KIND = { key: 1, move: 2, buttons: 3, inside: 4, drop: 5 };
export const SCREEN_WIDTH = 640;
export const SCREEN_HEIGHT = 480;

// The browser's names of the keys that give no text, as the editor's key names.
const NAMED_KEYS = {
  Escape: "esc", Enter: "enter", Backspace: "backspace", Tab: "tab",
  ArrowUp: "up", ArrowDown: "down", ArrowLeft: "left", ArrowRight: "right",
  Home: "home", End: "end", PageUp: "pgup", PageDown: "pgdn", Insert: "ins", Delete: "del",
  F1: "f1", F2: "f2", F3: "f3", F4: "f4", F5: "f5", F6: "f6", F7: "f7", F8: "f8", F9: "f9",
  F10: "f10",
};

// Ctrl+Z and Ctrl+Y (undo and redo) are the editor's; the PC gives them as control characters.
const CONTROL_KEYS = { z: "ctrl+z", y: "ctrl+y" };

// The machine's keyboard gives printable ASCII and the named keys; anything else held with
// Ctrl, Alt or Meta stays the browser's (reload, closing the tab, ...).
export function keyName(event) {
  const plainCtrl = event.ctrlKey && !event.altKey && !event.metaKey;
  if (plainCtrl && event.key.toLowerCase() in CONTROL_KEYS) return CONTROL_KEYS[event.key.toLowerCase()];
  if (event.ctrlKey || event.altKey || event.metaKey) return null;
  if (event.key in NAMED_KEYS) return NAMED_KEYS[event.key];
  if (event.key.length === 1) {
    const code = event.key.charCodeAt(0);
    if (code >= 0x20 && code < 0x7f) return event.key;
  }
  return null;
}

export class Input {
  constructor(stage, screen) {
    this.stage = stage;
    this.screen = screen;
    this.queue = [];
    this.received = 0; // events so far, for tests to know theirs arrived
    this.wake = null;
    this.buttons = 0;
    this.inside = false;
    this.active = false;
    this.listen();
  }

  push(event) {
    this.received++;
    const last = this.queue[this.queue.length - 1];
    if (event.kind === KIND.move && last && last.kind === KIND.move) {
      this.queue[this.queue.length - 1] = event; // only where the pointer ended matters
    } else {
      this.queue.push(event);
    }
    if (this.wake) this.wake(true);
  }

  take() { return this.queue.shift() || null; }

  // A file dropped on the page; ofThisFolder: it is the open folder's file of that name.
  drop(name, ofThisFolder) { this.push({ kind: KIND.drop, a: ofThisFolder ? 1 : 0, name }); }

  // Resolves when an event is queued (true), or after the timeout or an interruption (false).
  wait(timeoutMs) {
    if (this.queue.length > 0) return Promise.resolve(true);
    return new Promise((resolve) => {
      const wake = (woken) => {
        clearTimeout(timer);
        if (this.wake === wake) this.wake = null;
        resolve(woken);
      };
      const timer = setTimeout(() => wake(false), timeoutMs);
      this.wake = wake;
    });
  }

  // Ends the wait in progress early, as its timeout would.
  interrupt() {
    if (this.wake) this.wake(false);
  }

  screenPoint(event) {
    const box = this.screen.getBoundingClientRect();
    const x = Math.floor((event.clientX - box.left) * SCREEN_WIDTH / box.width);
    const y = Math.floor((event.clientY - box.top) * SCREEN_HEIGHT / box.height);
    return {
      x: Math.min(Math.max(x, 0), SCREEN_WIDTH - 1),
      y: Math.min(Math.max(y, 0), SCREEN_HEIGHT - 1),
    };
  }

  move(event) {
    const { x, y } = this.screenPoint(event);
    this.push({ kind: KIND.move, a: x, b: y });
  }

  setInside(inside) {
    if (inside === this.inside) return;
    this.inside = inside;
    this.push({ kind: KIND.inside, a: inside ? 1 : 0 });
  }

  setButtons(buttons) {
    // Bits 0, 1 and 2 are left, right and middle, in the browser as in the mouse driver.
    buttons &= 7;
    if (buttons === this.buttons) return;
    this.buttons = buttons;
    this.push({ kind: KIND.buttons, a: buttons });
  }

  listen() {
    window.addEventListener("keydown", (event) => {
      // A focused button or link of the page keeps its own keys (Enter, Space, Tab).
      if (!this.active || (event.target instanceof Element && event.target.closest("button, a, input"))) return;
      const name = keyName(event);
      if (name === null) return;
      event.preventDefault(); // no scrolling, going back, help or focus moves
      this.push({ kind: KIND.key, name });
    });
    this.stage.addEventListener("contextmenu", (event) => event.preventDefault());
    this.stage.addEventListener("mouseleave", () => this.setInside(false));
    this.stage.addEventListener("mousemove", (event) => {
      this.setInside(true);
      this.move(event);
    });
    this.stage.addEventListener("mousedown", (event) => {
      event.preventDefault(); // no text selection or middle-button scrolling
      this.move(event);
      this.setButtons(event.buttons);
    });
    // A release outside the canvas must not leave a button down.
    window.addEventListener("mouseup", (event) => {
      if (this.stage.contains(event.target)) this.move(event);
      this.setButtons(event.buttons);
    });
    window.addEventListener("blur", () => this.setButtons(0));
  }
}
