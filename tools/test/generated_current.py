#!/usr/bin/env python3
"""Checks that the committed outputs of the character-table generators are current: runs each
generator into a scratch directory and compares byte for byte.

Usage: generated_current.py <repository root>
The character table is built from python3's Unicode database; when that is not the version the
committed table was built from, that generator is skipped and the others are still checked.
Exit 0 when every generator was checked and is current, 1 when an output is stale, 77 (skipped)
when all checked outputs are current but a generator had to be skipped.
"""
import filecmp
import os
import subprocess
import sys
import tempfile
import unicodedata

SKIPPED = 77

# (generator, argument: "file" for an output file, "dir" for an output directory, committed outputs,
#  the Unicode version it needs or None)
GENERATORS = [
    ("tools/gen_char_table.py", "file", ["util/utf8str/CharTableData.cpp"], "14.0.0"),
    ("tools/gen_permitted_automaton.py", "dir",
     ["util/utf8str/PermittedCharAutomatonData.cpp", "util/utf8str/PermittedCharAutomatonData.h"], None),
]


def stale_outputs(root, generator, kind, outputs):
    with tempfile.TemporaryDirectory() as scratch:
        target = os.path.join(scratch, os.path.basename(outputs[0])) if kind == "file" else scratch
        subprocess.run([sys.executable, os.path.join(root, generator), target], check=True,
                       stdout=subprocess.DEVNULL)
        return [f"{out} differs from what {generator} writes; run it from the repository root"
                for out in outputs
                if not filecmp.cmp(os.path.join(scratch, os.path.basename(out)), os.path.join(root, out),
                                   shallow=False)]


def main(root, unicode_version):
    stale = []
    skipped = []
    for generator, kind, outputs, needs in GENERATORS:
        if needs and needs != unicode_version:
            skipped.append(f"skipped {generator}: python3 has Unicode {unicode_version}, "
                           f"its output is built from {needs}")
            continue
        stale += stale_outputs(root, generator, kind, outputs)
    for line in skipped + stale:
        print(line)
    if stale:
        return 1
    return SKIPPED if skipped else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], unicodedata.unidata_version))
