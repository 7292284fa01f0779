"""The list of faults judged invisible: how it is read, and which planted faults it names."""
import importlib.machinery
import importlib.util
import tempfile
import unittest
from pathlib import Path

_loader = importlib.machinery.SourceFileLoader("mutate", str(Path(__file__).with_name("mutate")))
_spec = importlib.util.spec_from_loader("mutate", _loader)
mutate = importlib.util.module_from_spec(_spec)
_loader.exec_module(mutate)


def read(text):
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "list.txt"
        path.write_text(text)
        return mutate.read_invisible(path)


def fault(line, before, after, kind="operator", code="if (a < b) return;", path="src/x.cpp", nth=1):
    return mutate.Mutant(path, line, 6, before, after, kind, code, nth)


ENTRY = """# a comment
file: src/x.cpp
code: if (a < b) return;
fault: '<' -> '<='
why: a and b are never equal here:
why: b is always a + 2
"""


class InvisibleListTest(unittest.TestCase):
    def test_an_entry_is_read_with_its_reason_joined(self):
        entries, problems = read(ENTRY + "\nfile: src/y.cpp\ncode: x = 0;\nfault: '0' -> '1'\nline: 12\nwhy: overwritten\n")
        self.assertEqual(problems, [])
        self.assertEqual([(e.path, e.fault, e.line) for e in entries],
                         [("src/x.cpp", "'<' -> '<='", 0), ("src/y.cpp", "'0' -> '1'", 12)])
        self.assertEqual(entries[0].why, "a and b are never equal here: b is always a + 2")

    def test_an_entry_starts_at_its_file_also_without_a_blank_line(self):
        entries, problems = read(ENTRY + ENTRY.replace("src/x.cpp", "src/y.cpp"))
        self.assertEqual(problems, [])
        self.assertEqual([e.path for e in entries], ["src/x.cpp", "src/y.cpp"])

    def test_faulty_entries_are_named_by_their_line(self):
        cases = [
            ("file: src/x.cpp\ncode: x;\nfault: deleted: x;\n", "list.txt:1: the entry has no why"),
            ("file: src/x.cpp\nwhere: here\n", "list.txt:2: expected 'file:', 'code:', 'fault:', 'why:', 'line:' or 'nth:'"),
            ("file: a\ncode: b\nfault: c\nwhy: d\nnth: 0\n", "list.txt:1: 'nth:' is not a count from 1: 0"),
            ("file: a\ncode: b\nfault: c\ncode: e\nwhy: d\n", "list.txt:4: a second 'code:' in the entry"),
            ("\n\nfile: a\ncode: b\nfault: c\nwhy: d\nline: ten\n", "list.txt:3: 'line:' is not a line number: ten"),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                entries, problems = read(text)
                self.assertIn(expected, problems)
                self.assertEqual(entries, [])

    def test_an_entry_names_only_its_own_fault(self):
        entries, _ = read(ENTRY)
        cases = [
            (fault(3, " < ", " <= "), True),
            (fault(3, " < ", " <= ", path="src/z.cpp"), False),            # another file
            (fault(3, " < ", " <= ", code="if (a < c) return;"), False),   # another line of code
            (fault(3, " == ", " != "), False),                             # another fault
            (fault(3, " < ", " <= ", nth=2), False),                       # the same fault further right
        ]
        for mutant, named in cases:
            with self.subTest(mutant=mutant):
                self.assertEqual(mutate.invisible_entry(entries, mutant) is not None, named)

    def test_the_same_fault_twice_in_a_line_is_told_apart(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "x.cpp").write_text("int f(int a) {\n  return a > 0 ? a : 0;\n}\n")
            root, mutate.ROOT = mutate.ROOT, Path(folder)
            try:
                found = [m for m in mutate.mutants_in("x.cpp") if m.before == "0"]
            finally:
                mutate.ROOT = root
        self.assertEqual([(m.line, m.nth) for m in found], [(2, 1), (2, 2)])

    def test_a_line_number_narrows_an_entry_to_that_line(self):
        entries, _ = read(ENTRY + "line: 7\n")
        self.assertIsNone(mutate.invisible_entry(entries, fault(3, " < ", " <= ")))
        self.assertIsNotNone(mutate.invisible_entry(entries, fault(7, " < ", " <= ")))


if __name__ == "__main__":
    unittest.main()
