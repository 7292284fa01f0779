#pragma once

namespace tavix {

// Reads the mouse (MOUSEINFO) until no button is down. A modal screen that ends on a click
// calls it before returning, so the main loop never takes that click for an edit.
void wait_until_buttons_up();

} // namespace tavix
