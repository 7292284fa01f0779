"""The folder-table check on a small tree: it must pass a true table and name each lie."""
import unittest

from check_folders import disagreements, read_table

TABLE = read_table('''
<!-- folder libraries -->
| Folder | Library |
|---|---|
| `src/model` | `tavix_model` |
| `src/editor` | `tavix_editor` |
| `src/editor/special` | `tavix_special` |
<!-- end of folder libraries -->
''')

TRUE_TREE = [
    ('tavix_model', 'src/model/globals.cpp'),
    ('tavix_editor', 'src/editor/shell/main_loop.cpp'),
    ('tavix_special', 'src/editor/special/thing.cpp'),
]


def check(sources):
    return list(disagreements(sources, TABLE))


class FolderTableTest(unittest.TestCase):
    def test_a_true_table_passes(self):
        self.assertEqual(check(TRUE_TREE), [])

    def test_a_file_built_into_another_folders_library_is_named(self):
        found = check(TRUE_TREE + [('tavix_model', 'src/editor/video/tile_store.cpp')])
        self.assertEqual(found, ['src/editor/video/tile_store.cpp is built into tavix_model, '
                                 'but the table gives src/editor to tavix_editor'])

    def test_a_subfolder_with_a_row_of_its_own_is_not_its_parents(self):
        found = check(TRUE_TREE + [('tavix_editor', 'src/editor/special/other.cpp')])
        self.assertEqual(found, ['src/editor/special/other.cpp is built into tavix_editor, '
                                 'but the table gives src/editor/special to tavix_special'])

    def test_files_and_libraries_the_table_lacks_are_named(self):
        found = check(TRUE_TREE + [('tavix_host', 'src/host/main.cpp')])
        self.assertEqual(found, ['src/host/main.cpp (tavix_host) is in no folder of the table',
                                 'tavix_host has no folder in the table'])


if __name__ == '__main__':
    unittest.main()
