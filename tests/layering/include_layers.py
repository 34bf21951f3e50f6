#!/usr/bin/env python3
"""Holds a tree's includes to the folder list of its README.md.

usage: include_layers.py ROOT TREE

TREE (relative to ROOT, e.g. comp/oskayuq2) has a README.md whose first table after "Each folder
uses only itself and the folders above it" lists its folders, top first. A file of a listed folder
may include from its own folder and from folders above it, never from one further down, and no
file of the tree includes from tools/ or from the stand-ins of the host (host/standin/,
host/print/standin/), which only the command-line host and the tests build on. Tests (any test/
folder) are apart. Every failure is named
by file and line; the exit code is 1 when there is one.
"""

import os
import re
import sys

LIST_SENTENCE = "Each folder uses only itself and the folders above it"
ROW = re.compile(r"^\|\s*`([^`/]+)/`\s*\|")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cc", ".cpp", ".inc", ".def", ".ipp")
TESTS = "test"
# Folders no file of a tree includes from, with the reason the fault names.
OUT_OF_REACH = (
    (("tools",), "the libraries never reach into tools/"),
    (("host", "standin"), "the libraries never include the stand-in host"),
    (("host", "print", "standin"), "the libraries never include the stand-in print engine"),
)


def folder_list(readme):
    """The folder names of the README's list, top first; empty when it has none."""
    with open(readme, encoding="utf-8") as f:
        lines = f.read().splitlines()
    start = next((i for i, line in enumerate(lines) if LIST_SENTENCE in line), None)
    if start is None:
        return []
    folders = []
    in_table = False
    for line in lines[start + 1:]:
        if line.startswith("|"):
            in_table = True
            match = ROW.match(line)
            if match:
                folders.append(match.group(1))
        elif in_table:
            break
    return folders


def source_files(root, tree):
    """Every source file of the tree outside test folders, relative to root, sorted."""
    found = []
    for directory, subdirs, files in os.walk(os.path.join(root, tree)):
        subdirs[:] = sorted(d for d in subdirs if d != TESTS)
        for name in files:
            if name.endswith(SOURCE_SUFFIXES):
                found.append(os.path.relpath(os.path.join(directory, name), root))
    return sorted(found)


def included_path(root, source, text):
    """The included file relative to root: relative to the including file when it lies there,
    otherwise as written (the project includes from its root)."""
    beside = os.path.normpath(os.path.join(os.path.dirname(source), text))
    if os.path.exists(os.path.join(root, beside)):
        return beside
    return os.path.normpath(text)


def out_of_reach(path):
    """Why the included path is out of every tree's reach, or None."""
    parts = tuple(path.split(os.sep))
    return next((why for folder, why in OUT_OF_REACH if parts[:len(folder)] == folder), None)


def folder_in_tree(tree, path):
    """The first folder below the tree, or None when the path is not inside a folder of it."""
    parts = os.path.relpath(path, tree).split(os.sep)
    return parts[0] if len(parts) > 1 and parts[0] != os.pardir else None


def check(root, tree):
    readme = os.path.join(tree, "README.md")
    folders = folder_list(os.path.join(root, readme))
    if not folders:
        return [f"{readme}: no folder list after \"{LIST_SENTENCE}\""]
    rank = {name: i for i, name in enumerate(folders)}
    faults = []
    unlisted = set()
    for source in source_files(root, tree):
        own = folder_in_tree(tree, source)
        if own not in rank and own not in unlisted:
            unlisted.add(own)
            where = f"folder {own}/" if own else "the tree's top"
            faults.append(f"{source}: {where} is in no line of {readme}'s list")
        with open(os.path.join(root, source), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = included_path(root, source, match.group(1))
                why = out_of_reach(target)
                if why:
                    faults.append(f"{source}:{number}: includes {target}: {why}")
                    continue
                other = folder_in_tree(tree, target)
                if own not in rank or other is None or other == own:
                    continue
                if other not in rank:
                    faults.append(f"{source}:{number}: includes {target} from {other}/, which is in no line of "
                                  f"{readme}'s list")
                elif rank[other] > rank[own]:
                    faults.append(f"{source}:{number}: includes {target}: {other}/ stands below {own}/ in "
                                  f"{readme}'s list")
    return faults


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    root, tree = sys.argv[1], os.path.normpath(sys.argv[2])
    faults = check(root, tree)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s) against the list of {tree}/README.md")
        return 1
    print(f"{tree}: every include keeps to the list of its README.md")
    return 0


if __name__ == "__main__":
    sys.exit(main())
