"""The folder-table check on a small tree: it must pass a true table and name each lie."""
import unittest

from check_folders import disagreements, link_disagreements, read_links, read_table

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


LINKS = read_links('''
<!-- folder libraries -->
| Folder | Library | Links |
|---|---|---|
| `src/model` | `tavix_model` | |
| `src/editor` | `tavix_editor` | `tavix_model` |
<!-- end of folder libraries -->
''')


class LinkColumnTest(unittest.TestCase):
    def test_the_links_a_row_names_are_the_links_built(self):
        self.assertEqual(list(link_disagreements({'tavix_model': set(), 'tavix_editor': {'tavix_model'}}, LINKS)), [])

    def test_a_link_more_or_less_is_named(self):
        found = list(link_disagreements({'tavix_model': {'tavix_editor'}, 'tavix_editor': set()}, LINKS))
        self.assertEqual(found, ['tavix_editor does not link tavix_model, which its row names',
                                 'tavix_model links tavix_editor, which its row does not name'])


if __name__ == '__main__':
    unittest.main()
