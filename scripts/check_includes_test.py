"""The include check on a small tree: it must pass allowed edges and name forbidden ones."""
import unittest

from check_includes import read_rules, violations

RULES = read_rules('''
<!-- include rules -->
| Code | May include |
|---|---|
| `model` | |
| `level` | `model`, `editor/mouse_interface.h` |
| `editor` | `level`, `model` |
| `host` | `editor`, `SDL` |
<!-- end of include rules -->
''')

# The model library holds globals.cpp, and through it globals.h.
LIBRARIES = {'src/app/globals.cpp': 'model'}


def check(sources):
    tree = {
        'src/app/globals.cpp': '#include "app/globals.h"\n',
        'src/app/globals.h': '#include <vector>\n',
        'src/editor/mouse_interface.h': '',
        'src/editor/prompts.h': '',
    }
    tree.update(sources)
    return list(violations(tree, LIBRARIES, RULES))


class IncludeCheckTest(unittest.TestCase):
    def test_allowed_edges_pass(self):
        self.assertEqual(check({
            'src/level/level_file.cpp': '#include "app/globals.h"\n#include "level/level_file.h"\n',
            'src/level/level_file.h': '',
            'src/host/window.cpp': '#include <SDL.h>\n#include "editor/prompts.h"\n',
        }), [])

    def test_an_upward_edge_is_named(self):
        found = check({'src/app/globals.h': '#include "editor/prompts.h"\n'})
        self.assertEqual(found, ['src/app/globals.h (model) includes src/editor/prompts.h (editor)'])

    def test_only_the_sanctioned_header_of_a_higher_folder_passes(self):
        found = check({'src/level/level_file.cpp':
                       '#include "editor/mouse_interface.h"\n#include "editor/prompts.h"\n'})
        self.assertEqual(found, ['src/level/level_file.cpp (level) includes src/editor/prompts.h (editor)'])

    def test_a_window_api_outside_the_host_is_named(self):
        found = check({'src/editor/main_loop.cpp': '#include <SDL2/SDL.h>\n#include <windows.h>\n',
                       'src/host/dialogs.cpp': '#include <windows.h>\n#include <unistd.h>\n'})
        self.assertEqual(found, ['src/editor/main_loop.cpp: editor may not include <SDL2/SDL.h>',
                                 'src/editor/main_loop.cpp: editor may not include <windows.h>',
                                 'src/host/dialogs.cpp: host may not include <windows.h>'])

    def test_unknown_includes_and_units_are_named(self):
        found = check({'src/level/a.cpp': '#include "level/missing.h"\n', 'src/pickers/b.cpp': ''})
        self.assertEqual(found, ['src/level/a.cpp: "level/missing.h" is no file of the tree',
                                 'src/pickers/b.cpp: unit pickers has no row in the include rules'])


if __name__ == '__main__':
    unittest.main()
