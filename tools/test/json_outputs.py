#!/usr/bin/env python3
"""The --json output of the command-line host on the shipped samples (and a two-block envelope, for
lists of several entries), byte for byte as recorded.

usage: json_outputs.py OSKAHOST SOURCE_DIR [--record]

What is drawn anew on every run is masked with one '#' per character: the TeleNummer of
validate and the print's issue date (the local date). With --record the expectations in
expected/ are written instead of compared.
"""
import difflib
import os
import re
import subprocess
import sys

from checklist import finish

HERE = os.path.dirname(os.path.abspath(__file__))
EXPECTED = os.path.join(HERE, "expected")
STATEMENTS = ["examples/zaru_2021_partnership.xml", "examples/zaru_2021_with_findings.xml",
              "comp/oskayuq2/test/data/envelope_two_blocks.xml"]
MASKS = [re.compile(rb'("teleNummer": ")([^"]*)(")'),
         re.compile(rb'("export\.meta\.ausfertigungsdatum": ?")([^"]*)(")')]


def masked(data):
    for mask in MASKS:
        data = mask.sub(lambda m: m.group(1) + b"#" * len(m.group(2)) + m.group(3), data)
    return data


def main():
    oskahost, source = sys.argv[1], sys.argv[2]
    record = "--record" in sys.argv[3:]
    failures = []
    for statement in STATEMENTS:
        for command in ("validate", "print"):
            name = "%s-%s.json" % (command, os.path.splitext(os.path.basename(statement))[0])
            done = subprocess.run([oskahost, command, os.path.join(source, statement), "--json"], capture_output=True, timeout=120)
            actual = masked(done.stdout)
            path = os.path.join(EXPECTED, name)
            if record:
                with open(path, "wb") as f:
                    f.write(actual)
                continue
            with open(path, "rb") as f:
                expected = f.read()
            if actual != expected:
                diff = difflib.unified_diff(expected.decode("utf-8", "replace").splitlines(),
                                            actual.decode("utf-8", "replace").splitlines(), name, "now",
                                            lineterm="", n=1)
                failures.append("%s differs:\n%s" % (name, "\n".join(list(diff)[:20])))
    return finish(failures)


if __name__ == "__main__":
    sys.exit(main())
