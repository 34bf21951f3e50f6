#!/usr/bin/env python3
"""What the command-line host says on standard error, so that a user can act on it: the plug-in's error
lines, settings that nothing read, options without their value, plug-ins that do not load.

usage: oskahost_messages.py OSKAHOST SOURCE_DIR
"""
import os
import resource
import shutil
import signal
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


def file_size_limit(limit):
    """For preexec_fn: files grow to `limit` bytes only; a write beyond fails with "File too large"."""
    def apply():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
    return apply


def check_reasons(check, oskahost, clean, big, tmp):
    """Each failure says what is wrong: the system's reason, or what is wrong with the path."""
    # A temporary file that cannot grow, found while the fields are printed: the system's reason, exit 2.
    for args in (["print", big, "--json"], ["print", big, "--out", os.path.join(tmp, "limited")]):
        r = run(oskahost, *args, preexec_fn=file_size_limit(1 << 20))
        check("temporary file full, %s: the reason" % " ".join(args[2:3]), r.returncode == 2 and
              "cannot write a temporary file in " in r.stderr and "File too large" in r.stderr,
              "exit %d, stderr %r" % (r.returncode, r.stderr[-300:]))
    # A template file that cannot be read is named, with the reason.
    for template, reason in (("/no/such/file", "No such file or directory"), ("/proc/self/mem", "Input/output error")):
        r = run(oskahost, "--setting", TEMPLATE_KEY + "=" + template, "print", clean)
        check("template %s: named with the reason" % template, r.returncode == 1 and
              any(template in l and reason in l for l in r.stderr.splitlines()), r.stderr)
    # Paths that cannot be an output, named as what they are.
    dangling = os.path.join(tmp, "dangling")
    os.symlink("nowhere", dangling)
    a_file = os.path.join(tmp, "a_file")
    with open(a_file, "w") as f:
        f.write("x")
    for args, message in ((["print", clean, "--out", dangling], "a symbolic link to nowhere, which does not exist"),
                          (["print", clean, "--out", a_file], "it is not a folder"),
                          (["print", clean, "--out", ""], "an empty path names no folder"),
                          (["validate", clean, "--out", ""], "an empty path names no file"),
                          (["schema", "-o", ""], "an empty path names no file")):
        r = run(oskahost, *args)
        check("%s %r: what is wrong" % (args[0], args[-1]), r.returncode == 2 and message in r.stderr, r.stderr)
    check("no link followed", sorted(os.listdir(tmp)).count("nowhere") == 0, str(os.listdir(tmp)))
    # An option's value is its value, even one that looks like an option of the host.
    for value in ("-h", "--help", "--log"):
        out = os.path.join(tmp, value)
        r = run(oskahost, "validate", os.path.abspath(clean), "--out", value, cwd=tmp)
        check("validate --out %s: written there" % value, r.returncode == 0 and os.path.isfile(out) and
              "usage" not in r.stdout, "exit %d, stdout %r" % (r.returncode, r.stdout[:200]))


def main():
    oskahost, source = os.path.abspath(sys.argv[1]), sys.argv[2]
    clean = os.path.join(source, "examples/zaru_2021_partnership.xml")
    faulty = os.path.join(source, "examples/zaru_2021_with_findings.xml")
    two_blocks = os.path.join(source, "comp/oskayuq2/test/data/envelope_two_blocks.xml")
    check = Checklist()

    gen_payload = os.path.join(source, "tools/gen_payload.py")
    with tempfile.TemporaryDirectory() as tmp:
        big = os.path.join(tmp, "big.xml")
        subprocess.run([sys.executable, gen_payload, "--partners", "300", "--rows", "5", "--sections",
                        "main,av,se,avse,er", "--out", big], check=True, timeout=120)
        os.makedirs(os.path.join(tmp, "reasons"))
        check_reasons(check, oskahost, clean, big, os.path.join(tmp, "reasons"))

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
