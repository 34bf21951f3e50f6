#!/usr/bin/env python3
"""generated_current.py under a python3 whose Unicode database is another version: only the character
table is skipped, as a skip, and a stale output of the other generator still fails.

usage: generated_current_skip.py SOURCE_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile

from checklist import Checklist

HERE = os.path.dirname(os.path.abspath(__file__))
COPIED = ["tools/gen_char_table.py", "tools/gen_permitted_automaton.py", "util/utf8str/CharTableData.cpp",
          "util/utf8str/PermittedCharAutomatonData.cpp", "util/utf8str/PermittedCharAutomatonData.h"]
# Runs the check as if python3 had the given Unicode version.
# (python3 -c RUN_AS SCRIPT VERSION ARGUMENT...)
RUN_AS = ("import runpy, sys, unicodedata\n"
          "sys.argv.pop(0)\n"
          "unicodedata.unidata_version = sys.argv.pop(1)\n"
          "runpy.run_path(sys.argv[0], run_name='__main__')\n")


def copy_tree(source, root):
    for name in COPIED:
        os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
        shutil.copy(os.path.join(source, name), os.path.join(root, name))


def main():
    source = sys.argv[1]
    check = Checklist()
    # name, Unicode version, committed file made stale (or None), exit status, text the output holds
    cases = [
        ("foreign Unicode, outputs current", "15.1.0", None, 77, "skipped tools/gen_char_table.py"),
        ("foreign Unicode, automaton stale", "15.1.0", "util/utf8str/PermittedCharAutomatonData.cpp", 1,
         "PermittedCharAutomatonData.cpp differs"),
        ("foreign Unicode, character table stale", "15.1.0", "util/utf8str/CharTableData.cpp", 77,
         "skipped tools/gen_char_table.py"),
    ]
    for name, version, stale, status, text in cases:
        with tempfile.TemporaryDirectory() as root:
            copy_tree(source, root)
            if stale:
                with open(os.path.join(root, stale), "a", encoding="utf-8") as f:
                    f.write("// stale\n")
            r = subprocess.run([sys.executable, "-c", RUN_AS, os.path.join(HERE, "generated_current.py"), version,
                                root], capture_output=True, text=True, timeout=120)
            check(name, r.returncode == status, "exit %d, expected %d: %s%s" %
                  (r.returncode, status, r.stdout, r.stderr))
            check(name + ": says", text in r.stdout, r.stdout)
    return check.report()


if __name__ == "__main__":
    sys.exit(main())
