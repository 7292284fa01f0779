// A fixed burst of input for the queued-input test and the page-against-native bench: 1,001
// scroll steps over the level, right and down more often than back, so that the view ends
// away from where it began.
const DIRECTIONS = ["right", "down", "right", "left", "down", "up", "right"];
export const SCROLL_STEPS = Array.from({ length: 1001 }, (_, i) => DIRECTIONS[i % DIRECTIONS.length]);
export const ARROW_KEYS = { up: "ArrowUp", down: "ArrowDown", left: "ArrowLeft", right: "ArrowRight" };

// Run in the page: queues all the steps' keys in one task, so that the editor finds them all
// waiting, and notes where the page's counters stood.
export function queueKeysInPage(keys) {
  const { state } = window.tavixPage;
  state.burstStart = performance.now();
  state.waitsAtBurst = state.waits;
  state.awayAtBurst = state.awayMs;
  for (const key of keys) window.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true }));
}

// Run in the page once the editor is idle again: the burst's figures.
export function burstFigures() {
  const { state } = window.tavixPage;
  const total = state.idleSince - state.burstStart;
  return { waits: state.waitsToIdle - state.waitsAtBurst, totalMs: total,
           editorMs: total - (state.awayToIdle - state.awayAtBurst) };
}
