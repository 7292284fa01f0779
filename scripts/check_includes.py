#!/usr/bin/env python3
"""Fails on any #include edge that docs/design.md does not allow.

Each file belongs to the unit its folder names: src/model is "model", each subsystem of
the editor one of its own (src/editor/video is "editor/video"), tools/leveltool is
"tools/leveltool", tests/... is "tests". The table between the "include rules" markers in
docs/design.md says which units each unit may include. A windowing or browser API's headers
count as the units SDL, Win32 and emscripten.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
ROW = re.compile(r'^\|\s*`([^`]+)`\s*\|(.*)\|\s*$')


def read_rules(design_text):
    start = design_text.find('<!-- include rules -->')
    end = design_text.find('<!-- end of include rules -->')
    if start < 0 or end < start:
        raise ValueError('no include rules table in the design overview')
    rules = {}
    for line in design_text[start:end].splitlines():
        m = ROW.match(line.strip())
        if m:
            rules[m.group(1)] = set(re.findall(r'`([^`]+)`', m.group(2)))
    return rules


def unit_of(path):
    """path is relative to the source tree, with forward slashes."""
    parts = path.split('/')
    if parts[0] == 'src' and len(parts) > 3 and parts[1] == 'editor':
        return 'editor/' + parts[2]
    if parts[0] == 'src' and len(parts) > 2:
        return parts[1]
    if parts[0] == 'tools' and len(parts) > 2:
        return 'tools/' + parts[1]
    return parts[0]


def resolve(include, including, exists):
    here = os.path.dirname(including)
    for base in (here, 'src', 'tools', 'tests'):
        candidate = os.path.normpath(os.path.join(base, include)).replace(os.sep, '/')
        if exists(candidate):
            return candidate
    return None


def window_api(include):
    """The windowing or browser API a system header belongs to, or None."""
    name = include.lower()
    if name.startswith('sdl'):
        return 'SDL'
    if name in ('windows.h', 'shobjidl.h', 'shlobj.h', 'commdlg.h') or name.startswith('winuser'):
        return 'Win32'
    if name.startswith('emscripten'):
        return 'emscripten'
    return None


def violations(sources, rules):
    """sources: {path: text}. Yields one message per forbidden or unknown edge."""
    exists = sources.__contains__
    for path in sorted(sources):
        unit = unit_of(path)
        allowed = rules.get(unit)
        if allowed is None:
            yield f'{path}: unit {unit} has no row in the include rules'
            continue
        for bracket, include in INCLUDE.findall(sources[path]):
            if bracket == '<':
                api = window_api(include)
                if api and api not in allowed:
                    yield f'{path}: {unit} may not include <{include}>'
                continue
            target = resolve(include, path, exists)
            if target is None:
                if not include.endswith('font_glyphs.h'):
                    yield f'{path}: "{include}" is no file of the tree'
                continue
            target_unit = unit_of(target)
            if target_unit != unit and target_unit not in allowed:
                yield f'{path} ({unit}) includes {target} ({target_unit})'


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--source', required=True, help='the source tree')
    args = parser.parse_args()
    with open(os.path.join(args.source, 'docs', 'design.md')) as f:
        rules = read_rules(f.read())
    sources = {}
    for folder in ('src', 'tools', 'tests', 'fuzz', 'bench'):
        for base, _, files in os.walk(os.path.join(args.source, folder)):
            for name in files:
                if name.endswith(('.cpp', '.h')):
                    full = os.path.join(base, name)
                    rel = os.path.relpath(full, args.source).replace(os.sep, '/')
                    with open(full, encoding='utf-8', errors='replace') as f:
                        sources[rel] = f.read()
    found = list(violations(sources, rules))
    for message in found:
        print(message)
    print(f'{len(sources)} files checked, {len(found)} include edges not allowed')
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
