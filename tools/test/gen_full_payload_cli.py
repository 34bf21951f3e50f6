#!/usr/bin/env python3
"""gen_full_payload's command line: help on standard output, a wrong argument or an output file that
cannot be written refused with a message and exit 2, and the sections and partners it is asked for.

usage: gen_full_payload_cli.py GEN_FULL_PAYLOAD
"""
import os
import subprocess
import sys
import tempfile

from checklist import Checklist


def run(gen, *args):
    return subprocess.run([gen, *args], capture_output=True, text=True, timeout=120)


def main():
    gen = sys.argv[1]
    check = Checklist()

    r = run(gen, "--help")
    check("--help: exit 0 with the options on standard output",
          r.returncode == 0 and "--partners" in r.stdout and "--sections" in r.stdout and not r.stderr,
          "exit %d\n%s%s" % (r.returncode, r.stdout, r.stderr))

    with tempfile.TemporaryDirectory() as tmp:
        missing = os.path.join(tmp, "missing", "x.xml")
        # arguments, a text the message on standard error holds
        refused = [
            (["--partners", "abc"], "--partners"),
            (["--partners", "-1"], "--partners"),
            (["--rows", "0"], "--rows"),
            (["--sections", "foo"], "foo"),
            (["--sections", "ZARU,,SE"], "--sections"),
            (["--frobnicate"], "--frobnicate"),
            (["stray"], "positional"),
            (["-o", missing], missing + ": No such file or directory"),
        ]
        for args, says in refused:
            r = run(gen, *args)
            name = " ".join(args)
            check(name + ": exit 2", r.returncode == 2, "exit %d" % r.returncode)
            check(name + ": says why", says in r.stderr, repr(r.stderr))
            check(name + ": writes nothing", not r.stdout and not os.path.exists(missing), "%d bytes" % len(r.stdout))

        out = os.path.join(tmp, "x.xml")
        r = run(gen, "--partners", "3", "--sections", "SE,ZARU", "-o", out)
        check("-o FILE: exit 0", r.returncode == 0 and not r.stderr, "exit %d: %s" % (r.returncode, r.stderr))
        text = open(out, encoding="utf-8").read() if os.path.exists(out) else ""
        check("the chosen sections, SE once per partner",
              text.count("<SE>") == 3 and text.count("<ZARU>") == 1 and "<AVSE>" not in text and "<ER>" not in text,
              "SE %d, ZARU %d" % (text.count("<SE>"), text.count("<ZARU>")))
        check("standard output holds what -o writes", run(gen, "--partners", "3", "--sections", "SE,ZARU").stdout == text)
    return check.report()


if __name__ == "__main__":
    sys.exit(main())
