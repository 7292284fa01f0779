#!/usr/bin/env python3
"""Fails when docs/design.md's table of folders and libraries disagrees with the build.

The table between the "folder libraries" markers maps each folder to the one library built
from it; a folder's subfolders belong to it unless they have a row of their own. The build
writes which library each source file goes into (library_sources.txt). Every file must lie
in its library's folder, and every library of the build must have a row. (A row may name a
library that this build leaves out, such as the Tiled library of the Windows build.) The
row's third column names the project's libraries the library links itself (the "links" lines
of library_sources.txt); both must be the same.
"""
import argparse
import os
import re
import sys

ROW = re.compile(r'^\|\s*`([^`]+)`\s*\|\s*`([^`]+)`\s*\|(?:([^|]*)\|)?')


def read_table(design_text):
    """{folder: library}"""
    return {folder: library for folder, (library, _) in read_rows(design_text).items()}


def read_links(design_text):
    """{library: set of the libraries it links}"""
    return {library: links for library, links in read_rows(design_text).values()}


def read_rows(design_text):
    start = design_text.find('<!-- folder libraries -->')
    end = design_text.find('<!-- end of folder libraries -->')
    if start < 0 or end < start:
        raise ValueError('no folder table in the design overview')
    table = {}
    for line in design_text[start:end].splitlines():
        m = ROW.match(line.strip())
        if m:
            table[m.group(1).rstrip('/')] = (m.group(2), set(re.findall(r'`([^`]+)`', m.group(3) or '')))
    return table


def folder_of(path, table):
    """The table's folder that holds path: the longest row that is a prefix of it."""
    best = None
    for folder in table:
        if path.startswith(folder + '/') and (best is None or len(folder) > len(best)):
            best = folder
    return best


def disagreements(sources, table):
    """sources: [(library, path)]. Yields one message per disagreement."""
    built = set()
    for library, path in sorted(sources, key=lambda s: s[1]):
        built.add(library)
        folder = folder_of(path, table)
        if folder is None:
            yield f'{path} ({library}) is in no folder of the table'
        elif table[folder] != library:
            yield f'{path} is built into {library}, but the table gives {folder} to {table[folder]}'
    for library in sorted(built - set(table.values())):
        yield f'{library} has no folder in the table'


def link_disagreements(built_links, table_links):
    """built_links: {library: set}. Yields one message per library whose links differ."""
    for library in sorted(built_links):
        wanted = table_links.get(library)
        if wanted is None:
            continue  # no row: named by disagreements()
        built = built_links[library]
        for extra in sorted(built - wanted):
            yield f'{library} links {extra}, which its row does not name'
        for missing in sorted(wanted - built):
            yield f'{library} does not link {missing}, which its row names'


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--source', required=True, help='the source tree')
    parser.add_argument('--libraries', required=True, help='the library_sources.txt the build writes')
    args = parser.parse_args()
    with open(os.path.join(args.source, 'docs', 'design.md')) as f:
        design_text = f.read()
    table = read_table(design_text)
    sources, built_links = [], {}
    with open(args.libraries) as f:
        for line in f:
            words = line.split()
            if words and words[0] == 'links':
                built_links[words[1]] = set(words[2:])
            elif words:
                sources.append(tuple(words))
    found = list(disagreements(sources, table)) + list(link_disagreements(built_links, read_links(design_text)))
    for message in found:
        print(message)
    print(f'{len(sources)} files of {len(set(s[0] for s in sources))} libraries checked, '
          f'{len(found)} disagreements with the folder table')
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
