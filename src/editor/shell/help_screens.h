#pragma once
#include <functional>

namespace tavix {

void DISPLAYHELP();
void ENDTEXT();
// F1: every key the editor takes, on one page; any key goes back.
void show_key_list();
// A page of text in the view's place, as the help page is: the pointer hidden, the screen
// cleared, the page printed; any key brings back the text line and the view.
void show_text_page(const std::function<void()>& print);

} // namespace tavix
