"""The include check on a small tree: it must pass allowed edges and name forbidden ones."""
import unittest

from check_includes import read_rules, violations

RULES = read_rules('''
<!-- include rules -->
| Code | May include |
|---|---|
| `model` | |
| `editor/base` | `model` |
| `editor/level` | `editor/base`, `model` |
| `editor/shell` | `editor/level`, `editor/base`, `model` |
| `host` | `editor/shell`, `SDL` |
<!-- end of include rules -->
''')


def check(sources):
    tree = {
        'src/model/globals.cpp': '#include "model/globals.h"\n',
        'src/model/globals.h': '#include <vector>\n',
        'src/editor/base/mouse_interface.h': '',
        'src/editor/shell/commands.h': '',
    }
    tree.update(sources)
    return list(violations(tree, RULES))


class IncludeCheckTest(unittest.TestCase):
    def test_allowed_edges_pass(self):
        self.assertEqual(check({
            'src/editor/level/level_file.cpp':
                '#include "model/globals.h"\n#include "editor/base/mouse_interface.h"\n'
                '#include "level_file.h"\n',
            'src/editor/level/level_file.h': '',
            'src/host/window.cpp': '#include <SDL.h>\n#include "editor/shell/commands.h"\n',
        }), [])

    def test_an_upward_edge_is_named(self):
        found = check({'src/model/globals.h': '#include "editor/shell/commands.h"\n'})
        self.assertEqual(found, ['src/model/globals.h (model) includes src/editor/shell/commands.h '
                                 '(editor/shell)'])

    def test_each_subsystem_of_the_editor_is_a_unit_of_its_own(self):
        found = check({'src/editor/level/level_file.cpp': '#include "editor/shell/commands.h"\n'})
        self.assertEqual(found, ['src/editor/level/level_file.cpp (editor/level) includes '
                                 'src/editor/shell/commands.h (editor/shell)'])

    def test_a_file_moved_into_a_lower_folder_is_named(self):
        # The mouse interface moved back into the shell: its callers below now run upwards.
        found = check({'src/editor/shell/mouse_interface.h': '',
                       'src/editor/level/level_file.cpp': '#include "editor/shell/mouse_interface.h"\n'})
        self.assertEqual(found, ['src/editor/level/level_file.cpp (editor/level) includes '
                                 'src/editor/shell/mouse_interface.h (editor/shell)'])

    def test_a_window_api_outside_the_host_is_named(self):
        found = check({'src/editor/shell/main_loop.cpp': '#include <SDL2/SDL.h>\n#include <windows.h>\n',
                       'src/host/dialogs.cpp': '#include <windows.h>\n#include <unistd.h>\n'})
        self.assertEqual(found, ['src/editor/shell/main_loop.cpp: editor/shell may not include <SDL2/SDL.h>',
                                 'src/editor/shell/main_loop.cpp: editor/shell may not include <windows.h>',
                                 'src/host/dialogs.cpp: host may not include <windows.h>'])

    def test_unknown_includes_and_units_are_named(self):
        found = check({'src/editor/level/a.cpp': '#include "editor/level/missing.h"\n',
                       'src/editor/pickers/b.cpp': ''})
        self.assertEqual(found, ['src/editor/level/a.cpp: "editor/level/missing.h" is no file of the tree',
                                 'src/editor/pickers/b.cpp: unit editor/pickers has no row in the include rules'])


if __name__ == '__main__':
    unittest.main()
