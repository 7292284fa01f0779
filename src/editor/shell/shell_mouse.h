#pragma once
// What the editor shell does with the mouse beyond the driver's calls: the start's refusal
// without a driver, and the range the pointer keeps while editing.

namespace tavix {

// The pointer confined to the level view, below the text line: the range for editing.
void editing_range();
[[noreturn]] void NOMOUSE();

} // namespace tavix
