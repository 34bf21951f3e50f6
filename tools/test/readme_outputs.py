#!/usr/bin/env python3
"""The outputs README.md shows are what the commands give: every indented block whose first line is
"$ build/tools/oskahost ..." runs that command from the repository root and compares the lines below
it. A text output must match line for line; a JSON output (a block that starts with "{") must be
valid JSON and hold what is shown: each shown key with its value, a shown list as the start of the
real one. The TeleNummer, drawn anew on every run, is compared by its pattern.

usage: readme_outputs.py OSKAHOST SOURCE_DIR
"""
import json
import os
import re
import subprocess
import sys

from checklist import Checklist

PROMPT = "$ build/tools/oskahost "
TELE = "[1-9A-NP-Z]{3}"  # the TeleNummer's alphabet, three characters
TEXT_VARYING = [re.compile(r"^(TeleNummer )[^ ]+( Ticket )")]
JSON_VARYING = {"teleNummer": re.compile("^%s$" % TELE)}


def shown_outputs(readme):
    """(command arguments, shown lines) of each README block that starts with the prompt."""
    blocks, block = [], []
    for line in readme.splitlines() + [""]:
        if line.startswith("    ") or (block and not line.strip()):
            block.append(line[4:])
            continue
        while block and not block[-1].strip():
            block.pop()
        if block and block[0].startswith(PROMPT):
            blocks.append((block[0][len(PROMPT):].split(), block[1:]))
        block = []
    return blocks


def text_pattern(line):
    for varying in TEXT_VARYING:
        m = varying.match(line)
        if m:
            return "^" + re.escape(m.group(1)) + TELE + re.escape(m.group(2) + line[m.end():]) + "$"
    return "^" + re.escape(line) + "$"


def json_differences(shown, actual, where="$"):
    """Where ACTUAL does not hold what SHOWN shows."""
    if isinstance(shown, dict):
        if not isinstance(actual, dict):
            return ["%s: an object is shown, the output has %r" % (where, actual)]
        out = []
        for key, value in shown.items():
            if key not in actual:
                out.append("%s: no key %r" % (where, key))
            elif key in JSON_VARYING and isinstance(value, str):
                if not JSON_VARYING[key].match(actual[key]):
                    out.append("%s.%s: %r does not have the shown form" % (where, key, actual[key]))
            else:
                out += json_differences(value, actual[key], "%s.%s" % (where, key))
        return out
    if isinstance(shown, list):
        if not isinstance(actual, list) or len(actual) < len(shown):
            return ["%s: shown %d entries, the output has %r" % (where, len(shown), actual)]
        return [d for i, v in enumerate(shown) for d in json_differences(v, actual[i], "%s[%d]" % (where, i))]
    return [] if shown == actual else ["%s: shown %r, the output has %r" % (where, shown, actual)]


def main():
    oskahost, source = os.path.abspath(sys.argv[1]), sys.argv[2]
    with open(os.path.join(source, "README.md"), encoding="utf-8") as f:
        blocks = shown_outputs(f.read())
    check = Checklist()
    check("README shows outputs", len(blocks) >= 3, "found %d" % len(blocks))
    for args, shown in blocks:
        name = "oskahost " + " ".join(args)
        r = subprocess.run([oskahost, *args], capture_output=True, text=True, cwd=source, timeout=120)
        actual = r.stdout.splitlines()
        if shown and shown[0].startswith("{"):
            try:
                differences = json_differences(json.loads("\n".join(shown)), json.loads(r.stdout))
            except json.JSONDecodeError as e:
                differences = ["not JSON: %s" % e]
            check(name, not differences, "\n  ".join([""] + differences))
            continue
        check(name + ": number of lines", len(actual) == len(shown), "shown %d, the output has %d:\n%s" %
              (len(shown), len(actual), r.stdout))
        for want, got in zip(shown, actual):
            check(name, re.match(text_pattern(want), got), "\n  shown: %s\n  given: %s" % (want, got))
    return check.report()


if __name__ == "__main__":
    sys.exit(main())
