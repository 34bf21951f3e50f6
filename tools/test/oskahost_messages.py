#!/usr/bin/env python3
"""What the command-line host says on standard error, so that a user can act on it: the plug-in's error
lines, settings that nothing read, options without their value, plug-ins that do not load.

usage: oskahost_messages.py OSKAHOST SOURCE_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile

from checklist import Checklist
from oskahost_cli import variant

TEMPLATE_KEY = "Druck.Vorlage.Extern"


def run(oskahost, *args, **kwargs):
    return subprocess.run([oskahost, *args], capture_output=True, text=True, errors="replace", timeout=120, **kwargs)


def error_lines(stderr):
    return [l for l in stderr.splitlines() if l.startswith("[4] ")]


def main():
    oskahost, source = os.path.abspath(sys.argv[1]), sys.argv[2]
    clean = os.path.join(source, "examples/zaru_2021_partnership.xml")
    faulty = os.path.join(source, "examples/zaru_2021_with_findings.xml")
    two_blocks = os.path.join(source, "comp/oskayuq2/test/data/envelope_two_blocks.xml")
    check = Checklist()

    with tempfile.TemporaryDirectory() as tmp:
        # The shipped samples validate and print without a word on standard error.
        for args in (["validate", clean], ["validate", faulty], ["print", clean], ["print", faulty],
                     ["print", clean, "--json"]):
            r = run(oskahost, *args)
            check("silent: " + " ".join([args[0], os.path.basename(args[1])] + args[2:]),
                  r.returncode in (0, 3) and r.stderr == "", "exit %d, stderr %r" % (r.returncode, r.stderr[:300]))

        # A failed print says why without --log; --log still chooses the level.
        repeated = variant(two_blocks, os.path.join(tmp, "repeated.xml"), "T-0002", "T-0001")
        not_xml = os.path.join(tmp, "not_xml.xml")
        with open(not_xml, "w") as f:
            f.write("no template")
        missing = os.path.join(tmp, "no-such-template.xml")
        failed_prints = [
            ("the ticket repeats", ["print", repeated]),
            ("the template is no XML", ["--setting", TEMPLATE_KEY + "=" + not_xml, "print", clean]),
            ("the template file is missing", ["--setting", TEMPLATE_KEY + "=" + missing, "print", clean]),
        ]
        for name, args in failed_prints:
            r = run(oskahost, *args)
            check("failed print, %s: exit 1 and the error line" % name,
                  r.returncode == 1 and error_lines(r.stderr), "exit %d, stderr %r" % (r.returncode, r.stderr))
            r = run(oskahost, "--log", "2", *args)
            check("failed print, %s: --log 2 shows more" % name,
                  any(l.startswith("[2] ") for l in r.stderr.splitlines()) and error_lines(r.stderr), r.stderr[:300])

        # Settings that nothing read are named; those read are not.
        template = os.path.join(tmp, "vorlage.xml")
        with open(template, "w") as f:
            f.write('<?xml version="1.0"?><oskaprint template="extern"><laufdaten/></oskaprint>')
        # settings, command, the keys warned about
        settings = [
            (["druck.vorlage.extern=" + template], ["print", clean], ["druck.vorlage.extern"]),
            ([TEMPLATE_KEY + "=" + template], ["print", clean], []),
            ([TEMPLATE_KEY + "=" + template, "Typo=1"], ["print", clean], ["Typo"]),
            ([TEMPLATE_KEY + "=" + template], ["info"], [TEMPLATE_KEY]),
        ]
        for given, command, unread in settings:
            r = run(oskahost, *[a for s in given for a in ("--setting", s)], *command)
            warned = [l for l in r.stderr.splitlines() if "warning: the setting" in l]
            expected = ["oskahost: warning: the setting %s was not read by the request" % k for k in unread]
            check("unread settings %s, %s" % (given, command[0]), r.returncode == 0 and warned == expected,
                  "exit %d, stderr %r" % (r.returncode, r.stderr))

        # An option at the end without its value.
        for args in (["validate", clean, "--out"], ["validate", clean, "--test-date"], ["print", clean, "--setting"],
                     ["print", clean, "--out"], ["schema", "-o"], ["--plugin"], ["--defs"], ["--log"],
                     ["info", "--log"]):
            r = run(oskahost, *args)
            check("no value: " + " ".join(a if a.startswith("-") else os.path.basename(a) for a in args),
                  r.returncode == 2 and "the option %s needs a value" % args[-1] in r.stderr, r.stderr[:200])

        # A plug-in named by a bare file name in the current folder is that file, not the library of that
        # name which the loader's search would find first (the host library, beside the program).
        plugin = os.path.join(os.path.dirname(os.path.dirname(oskahost)), "comp", "liboskayuq2_zaru.so")
        shutil.copy2(plugin, os.path.join(tmp, "liboskaapi.so"))
        r = run(oskahost, "--plugin", "liboskaapi.so", "info", cwd=tmp)
        check("--plugin file in the current folder", r.returncode == 0 and "interface version" in r.stdout, r.stderr)
        r = run(oskahost, "info", cwd=tmp, env=dict(os.environ, OSKAHOST_PLUGIN="liboskaapi.so"))
        check("OSKAHOST_PLUGIN file in the current folder", r.returncode == 0, r.stderr)

        # Load failures say why, without a stream's tail.
        with open(os.path.join(tmp, "text.so"), "w") as f:
            f.write("no library")
        for named in ("/nonexistent.so", os.path.join(tmp, "text.so")):
            r = run(oskahost, "--plugin", named, "info")
            check("load failure " + os.path.basename(named), r.returncode == 2 and
                  "cannot load the plug-in: " in r.stderr and "iostream error" not in r.stderr, r.stderr)

    return check.report()


if __name__ == "__main__":
    sys.exit(main())
