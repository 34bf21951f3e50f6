#!/usr/bin/env python3
"""Checks that the committed outputs of the character-table generators are current: runs each
generator into a scratch directory and compares byte for byte.

Usage: generated_current.py <repository root>
Exit 77 (skipped) when python3's Unicode database is not the one the character table is built from.
"""
import filecmp
import os
import subprocess
import sys
import tempfile
import unicodedata

UNICODE_VERSION = "14.0.0"

# (generator, argument: "file" for an output file, "dir" for an output directory, committed outputs)
GENERATORS = [
    ("tools/gen_char_table.py", "file", ["util/utf8str/CharTableData.cpp"]),
    ("tools/gen_permitted_automaton.py", "dir",
     ["util/utf8str/PermittedCharAutomatonData.cpp", "util/utf8str/PermittedCharAutomatonData.h"]),
]


def main():
    root = sys.argv[1]
    if unicodedata.unidata_version != UNICODE_VERSION:
        print(f"python3 has Unicode {unicodedata.unidata_version}, the table is built from {UNICODE_VERSION}")
        return 77
    stale = []
    with tempfile.TemporaryDirectory() as scratch:
        for generator, kind, outputs in GENERATORS:
            target = os.path.join(scratch, os.path.basename(outputs[0])) if kind == "file" else scratch
            subprocess.run([sys.executable, os.path.join(root, generator), target], check=True,
                           stdout=subprocess.DEVNULL)
            for out in outputs:
                if not filecmp.cmp(os.path.join(scratch, os.path.basename(out)), os.path.join(root, out),
                                   shallow=False):
                    stale.append(f"{out} differs from what {generator} writes; run it from the repository root")
    for line in stale:
        print(line)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
