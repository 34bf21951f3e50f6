#!/usr/bin/env python3
"""Host settings from the command line (--setting KEY=VALUE): an external print template, named as a file
or given as text, replaces the carried one; other settings reach the plug-in as well.

usage: host_settings.py OSKAHOST SOURCE_DIR
"""
import os
import re
import subprocess
import sys
import tempfile

from checklist import Checklist

TEMPLATE_KEY = "Druck.Vorlage.Extern"
# A template without a single field: a print through it records no field at all.
EMPTY_TEMPLATE = '<?xml version="1.0"?><oskaprint template="extern"><laufdaten/></oskaprint>'
USED_EXTERNAL = "Externe Druckvorlage verwendet"
READ_AS_FILE = "Interpretiere sie als Dateipfad."


def run(oskahost, *args):
    return subprocess.run([oskahost, *args], capture_output=True, text=True, timeout=120)


def fields_printed(stdout):
    return [int(n) for n in re.findall(r"(\d+) fields printed", stdout)]


def main():
    oskahost, source = sys.argv[1], sys.argv[2]
    clean = os.path.join(source, "examples/zaru_2021_partnership.xml")
    check = Checklist()

    with tempfile.TemporaryDirectory() as tmp:
        template = os.path.join(tmp, "vorlage.xml")
        with open(template, "w", encoding="utf-8") as f:
            f.write(EMPTY_TEMPLATE)
        absent = os.path.join(tmp, "no-such-template.xml")

        carried = run(oskahost, "--log", "2", "print", clean)
        check("carried template: printed", carried.returncode == 0, carried.stderr)
        check("carried template: fields", fields_printed(carried.stdout) and fields_printed(carried.stdout)[0] > 0,
              carried.stdout)
        check("carried template: not external", USED_EXTERNAL not in carried.stderr)

        # name, settings (in order), whether the template is read from a file
        external = [
            ("template file", [TEMPLATE_KEY + "=" + template], True),
            ("template text with '=' in it", [TEMPLATE_KEY + "=" + EMPTY_TEMPLATE], False),
            ("the last value of a key wins", [TEMPLATE_KEY + "=" + absent, TEMPLATE_KEY + "=" + template], True),
        ]
        for name, settings, from_file in external:
            args = [a for s in settings for a in ("--setting", s)]
            r = run(oskahost, *args, "--log", "2", "print", clean)
            check(name + ": printed", r.returncode == 0, "exit %d: %s" % (r.returncode, r.stderr))
            check(name + ": no field", fields_printed(r.stdout) == [0], r.stdout)
            check(name + ": external template used", USED_EXTERNAL in r.stderr, r.stderr)
            check(name + ": read as a file", (READ_AS_FILE in r.stderr) == from_file, r.stderr)

        # name, arguments, expected exit status
        exits = [
            ("a setting the validation reads (a test date, but no test case)",
             ["--setting", "test.datum=20210601000000", "validate", clean], 1),
            ("a setting without '='", ["--setting", TEMPLATE_KEY, "print", clean], 2),
            ("a setting without key", ["--setting", "=" + template, "print", clean], 2),
        ]
        for name, args, expected in exits:
            got = run(oskahost, *args).returncode
            check(name, got == expected, "exit %d, expected %d" % (got, expected))

        help_text = run(oskahost, "--help").stdout
        check("--help shows --setting", "--setting KEY=VALUE" in help_text and TEMPLATE_KEY in help_text, help_text)

    return check.report()


if __name__ == "__main__":
    sys.exit(main())
