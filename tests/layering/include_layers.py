#!/usr/bin/env python3
"""Holds includes to the order a README.md states.

usage: include_layers.py ROOT TREE | include_layers.py ROOT --libraries

With TREE (relative to ROOT, e.g. comp/oskayuq2): TREE's README.md has a first table after "Each
folder uses only itself and the folders above it" that lists its folders, lowest first. A file of a
listed folder may include from its own folder and from folders above it, never from one further
down.

With --libraries: ROOT's README.md has a first table after "The libraries stand lowest first"; the
first folder named in a row gives the row's library (its top folder: `rules-runtime/core/` and
`rules-runtime/meta/` are one library), the rows down to the first of `tools/` are the libraries,
lowest first. A library's file may include from its own library and from those above it, never from
one further down.

Either way no file includes from tools/ or from the stand-ins of the host (host/standin/,
host/print/standin/), which only the command-line host and the tests build on; the stand-ins
themselves and tests (any test/ folder) are apart. An include's path is read as the preprocessor
reads it: comments are blanked (a line comment continued by a backslash too) and continued lines
joined; a path named by a macro is read from a `#define` of the same file above it, and any other
include whose path the check cannot read (a macro defined in another file, one built by ## or
function-like) is refused. The check does not evaluate #if: an include under a condition that never
holds is held to the order all the same, and one the build adds by a compiler option (-include)
is not seen.
Every failure is named by file and line; the exit code is 1 when there is one.
"""

import os
import re
import sys

LIST_SENTENCE = "Each folder uses only itself and the folders above it"
LIBRARY_SENTENCE = "The libraries stand lowest first"
FIRST_NON_LIBRARY = "tools"
ROW = re.compile(r"^\|\s*`([^`/]+)/`\s*\|")
LIBRARY_ROW = re.compile(r"^\|\s*`([A-Za-z0-9_.-]+)/")
DIRECTIVE = re.compile(r"^\s*#\s*([A-Za-z_]+)\s*(.*?)\s*$")
PATH = re.compile(r'^(?:"([^"]+)"|<([^>]+)>)')
MACRO = re.compile(r"^([A-Za-z_][A-Za-z0-9_]*)$")
DEFINE = re.compile(r"^([A-Za-z_][A-Za-z0-9_]*)\s+(.*)$")
SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cc", ".cpp", ".inc", ".def", ".ipp")
TESTS = "test"
# Folders no file includes from, with the reason the fault names.
OUT_OF_REACH = (
    (("tools",), "the libraries never reach into tools/"),
    (("host", "standin"), "the libraries never include the stand-in host"),
    (("host", "print", "standin"), "the libraries never include the stand-in print engine"),
)


def table_after(readme, sentence):
    """The lines of the first table after the line holding `sentence`; empty when there is none."""
    with open(readme, encoding="utf-8") as f:
        lines = f.read().splitlines()
    start = next((i for i, line in enumerate(lines) if sentence in line), None)
    if start is None:
        return []
    rows = []
    for line in lines[start + 1:]:
        if line.startswith("|"):
            rows.append(line)
        elif rows:
            break
    return rows


def folder_list(readme):
    """The folder names of a tree README's list, lowest first; empty when it has none."""
    return [m.group(1) for m in map(ROW.match, table_after(readme, LIST_SENTENCE)) if m]


def library_list(readme):
    """The top folders of the libraries in the root README's table, lowest first, each once."""
    libraries = []
    for match in filter(None, map(LIBRARY_ROW.match, table_after(readme, LIBRARY_SENTENCE))):
        top = match.group(1)
        if top == FIRST_NON_LIBRARY:
            break
        if top not in libraries:
            libraries.append(top)
    return libraries


def blank_comments(text):
    """The text with its comments blanked to spaces, line breaks kept, as the preprocessor sees it:
    a line comment ends at a line break that no backslash continues."""
    out = list(text)
    i, quote = 0, None
    while i < len(text):
        c = text[i]
        if quote:
            if c == "\\":
                i += 1
            elif c == quote or c == "\n":
                quote = None
        elif c in "\"'":
            quote = c
        elif text.startswith("//", i):
            while i < len(text) and not (text[i] == "\n" and not continued(text, i)):
                if text[i] != "\n":
                    out[i] = " "
                i += 1
            continue
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = len(text) if end < 0 else end + 2
            for j in range(i, end):
                if text[j] != "\n":
                    out[j] = " "
            i = end
            continue
        i += 1
    return "".join(out)


def continued(text, newline):
    """Whether the line break at `newline` is continued by a backslash (blanks between allowed)."""
    j = newline - 1
    while j >= 0 and text[j] in " \t\r":
        j -= 1
    return j >= 0 and text[j] == "\\"


def logical_lines(text):
    """(first line number, text) of each logical line: continued lines joined, comments blanked."""
    number, pending, first = 0, [], 0
    for line in blank_comments(text).split("\n"):
        number += 1
        stripped = line.rstrip(" \t\r")
        if not pending:
            first = number
        if stripped.endswith("\\"):
            pending.append(stripped[:-1])
            continue
        pending.append(line)
        yield first, "".join(pending)
        pending = []
    if pending:
        yield first, "".join(pending)


def includes(text):
    """(line number, path or None, what was written) of each include; None where the path cannot
    be read: a macro that no #define of the file above names, or anything but a path."""
    macros = {}
    for number, line in logical_lines(text):
        directive = DIRECTIVE.match(line)
        if not directive:
            continue
        name, rest = directive.groups()
        if name == "define":
            definition = DEFINE.match(rest)
            if definition:
                macros[definition.group(1)] = definition.group(2).strip()
        elif name == "undef":
            macros.pop(rest, None)
        elif name in ("include", "include_next"):
            written = rest
            macro = MACRO.match(rest)
            if macro and macro.group(1) in macros:
                rest = macros[macro.group(1)]
            path = PATH.match(rest)
            yield number, (path.group(1) or path.group(2)) if path else None, written


def source_files(root, folder):
    """Every source file below the folder outside test folders and the stand-ins, relative to
    root, sorted."""
    found = []
    for directory, subdirs, files in os.walk(os.path.join(root, folder)):
        subdirs[:] = sorted(d for d in subdirs if d != TESTS)
        for name in files:
            path = os.path.relpath(os.path.join(directory, name), root)
            if name.endswith(SOURCE_SUFFIXES) and not out_of_reach(path):
                found.append(path)
    return sorted(found)


def included_path(root, source, text):
    """The included file relative to root: relative to the including file when it lies there,
    otherwise as written (the project includes from its root)."""
    beside = os.path.normpath(os.path.join(os.path.dirname(source), text))
    if os.path.exists(os.path.join(root, beside)):
        return beside
    return os.path.normpath(text)


def out_of_reach(path):
    """Why the path is out of every library's reach, or None."""
    parts = tuple(path.split(os.sep))
    return next((why for folder, why in OUT_OF_REACH if parts[:len(folder)] == folder), None)


def folder_in_tree(tree, path):
    """The first folder below the tree, or None when the path is not inside a folder of it."""
    parts = os.path.relpath(path, tree).split(os.sep)
    return parts[0] if len(parts) > 1 and parts[0] != os.pardir else None


def library_of(path):
    """The top folder of a path, or None for a file at the root."""
    parts = path.split(os.sep)
    return parts[0] if len(parts) > 1 else None


def held_includes(root, sources):
    """(source, line, included path, fault) of every include of the sources; the fault is set where
    the include is refused whatever the order (out of reach, or its path unreadable)."""
    for source in sources:
        with open(os.path.join(root, source), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for number, written, as_written in includes(text):
            where = f"{source}:{number}"
            if written is None:
                yield where, None, f"{where}: includes {as_written}, whose path the check cannot read (write it out)"
                continue
            target = included_path(root, source, written)
            why = out_of_reach(target)
            yield where, target, f"{where}: includes {target}: {why}" if why else None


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
        for where, target, fault in held_includes(root, [source]):
            if fault:
                faults.append(fault)
                continue
            other = folder_in_tree(tree, target)
            if own not in rank or other is None or other == own:
                continue
            if other not in rank:
                faults.append(f"{where}: includes {target} from {other}/, which is in no line of {readme}'s list")
            elif rank[other] > rank[own]:
                faults.append(f"{where}: includes {target}: {other}/ stands below {own}/ in {readme}'s list")
    return faults


def check_libraries(root):
    libraries = library_list(os.path.join(root, "README.md"))
    if not libraries:
        return [f"README.md: no library list after \"{LIBRARY_SENTENCE}\""]
    rank = {name: i for i, name in enumerate(libraries)}
    faults = []
    for library in libraries:
        for where, target, fault in held_includes(root, source_files(root, library)):
            if fault:
                faults.append(fault)
                continue
            other = library_of(target)
            if other in rank and rank[other] > rank[library]:
                faults.append(f"{where}: includes {target}: {other}/ stands below {library}/ in README.md's list")
    return faults


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    root = sys.argv[1]
    if sys.argv[2] == "--libraries":
        faults, what = check_libraries(root), "the libraries' list of README.md"
    else:
        tree = os.path.normpath(sys.argv[2])
        faults, what = check(root, tree), f"the list of {tree}/README.md"
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s) against {what}")
        return 1
    print(f"every include keeps to {what}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
