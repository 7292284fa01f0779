// A fixed burst of input for the queued-input test and the page-against-native bench: 1,001
// scroll steps over the level in a round of ten that never meets the level's sides, so that
// where the view ends depends on every step having been taken.
const DIRECTIONS = ["right", "down", "left", "up", "right", "right", "down", "left", "left", "up"];
export const SCROLL_STEPS = Array.from({ length: 1001 }, (_, i) => DIRECTIONS[i % DIRECTIONS.length]);
export const ARROW_KEYS = { up: "ArrowUp", down: "ArrowDown", left: "ArrowLeft", right: "ArrowRight" };

// Run in the page: queues all the steps' keys in one task, so that the editor finds them all
// waiting, and notes where the page's counters stood.
export function queueKeysInPage(keys) {
  const { state } = window.tavixPage;
  for (const key of keys) window.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true }));
  // The editor starts on them once this task is done; a wait in progress counts from here on.
  state.burstStart = performance.now();
  state.waitsAtBurst = state.waits;
  state.awayAtBurst = state.awayMs + (state.awaySince ? state.burstStart - state.awaySince : 0);
  state.presentingAtBurst = state.presentingMs;
}

// Run in the page once the editor is idle again: the burst's figures. The editor's own time
// leaves out the browser's turns and putting the pictures on the page, which the native
// headless editor has no counterpart of.
export function burstFigures() {
  const { state } = window.tavixPage;
  const totalMs = state.idleSince - state.burstStart;
  const presentingMs = state.presentingToIdle - state.presentingAtBurst;
  const editorMs = totalMs - (state.awayToIdle - state.awayAtBurst) - presentingMs;
  return { waits: state.waitsToIdle - state.waitsAtBurst, totalMs, editorMs, presentingMs };
}
