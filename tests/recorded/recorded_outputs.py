#!/usr/bin/env python3
"""Recorded outputs: every case's request through the plug-in, compared byte for byte with its recording.

usage: recorded_outputs.py --source-dir DIR --record-request EXE --plugin SO --gen-full EXE
                           [--record] [--only CASE...] [--actual-dir DIR]

Each case is one statement (the shipped sample, the fixture envelopes, statements of the two
generators); record_request prints what the plug-in hands back, in sections ("== findings",
"== log", "== written", ...). The recording in expected/<case>.txt holds each section as it is,
or, for sections longer than INLINE_LIMIT bytes, one line with the section's SHA-256 and length.
With --record the recordings are written instead of compared (see README.md).
"""

import argparse
import concurrent.futures
import difflib
import hashlib
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
EXPECTED = os.path.join(HERE, "expected")
INLINE_LIMIT = 128 * 1024

# The fixture envelopes of the plug-in tests: one block, two blocks, header faults, not XML.
EDGE_FIXTURES = ["envelope_minimal.xml", "envelope_schema_sample.xml", "envelope_two_blocks.xml",
                 "envelope_doctype.xml", "envelope_zusatz_marker.xml", "not_xml.txt"]


def breakable_rules(source_dir):
    sys.path.insert(0, os.path.join(source_dir, "tools", "test"))
    import rule_breaks  # the rules the rule-clean generator can break, one per statement
    return rule_breaks.RULES


def cases(args):
    """Case name -> function writing the case's statement into a file."""
    src = args.source_dir
    gen = [sys.executable, os.path.join(src, "tools", "gen_payload.py")]

    def copy(path):
        return lambda out: open(out, "wb").write(open(path, "rb").read())

    def run(cmd):
        return lambda out: subprocess.run(cmd + [out], check=True)

    result = {"sample": copy(os.path.join(src, "examples", "zaru_2021_partnership.xml"))}
    for name in EDGE_FIXTURES:
        result["edge-" + os.path.splitext(name)[0]] = copy(os.path.join(src, "comp", "oskayuq2", "test", "data", name))
    for partners in (1, 100):
        result["clean-%d" % partners] = run(gen + ["--partners", str(partners), "--out"])
    for rule in breakable_rules(src):
        result["break-" + rule] = run(gen + ["--partners", "2", "--break", rule, "--out"])
    for partners in (1, 100):
        result["full-%d" % partners] = run([args.gen_full, "--partners", str(partners), "-o"])
    return result


def sections(text):
    """The dump split before each line that starts with '== ' (the first part holds the status lines)."""
    parts, current = [], []
    for line in text.splitlines(keepends=True):
        if line.startswith("== ") and current:
            parts.append("".join(current))
            current = []
        current.append(line)
    if current:
        parts.append("".join(current))
    return parts


def recording(text):
    out = []
    for part in sections(text):
        if len(part.encode("utf-8", "surrogateescape")) <= INLINE_LIMIT:
            out.append(part if part.endswith("\n") else part + "\n== (no newline at the end)\n")
        else:
            head, _, body = part.partition("\n")
            data = part.encode("utf-8", "surrogateescape")
            out.append("%s\n== (recorded as sha256 %s, %d bytes)\n" % (head, hashlib.sha256(data).hexdigest(), len(data)))
    return "".join(out)


def dump(args, name, make):
    with tempfile.TemporaryDirectory() as tmp:
        statement = os.path.join(tmp, "statement.xml")
        make(statement)
        defs = os.path.join(args.source_dir, "host", "data", "steuernummer-definitionen.json")
        done = subprocess.run([args.record_request, args.plugin, defs, statement], capture_output=True)
        if done.returncode != 0:
            raise RuntimeError("%s: record_request failed (%d): %s" % (name, done.returncode, done.stderr.decode()))
        return done.stdout.decode("utf-8", "surrogateescape")


def check(args, name, make):
    """None when the case matches its recording, else a report."""
    actual_text = dump(args, name, make)
    actual = recording(actual_text)
    path = os.path.join(EXPECTED, name + ".txt")
    if args.record:
        with open(path, "w", encoding="utf-8", errors="surrogateescape", newline="") as f:
            f.write(actual)
        return None
    if not os.path.exists(path):
        return "%s: no recording (%s); record it, see README.md" % (name, path)
    with open(path, encoding="utf-8", errors="surrogateescape", newline="") as f:
        expected = f.read()
    if expected == actual:
        return None
    os.makedirs(args.actual_dir, exist_ok=True)
    with open(os.path.join(args.actual_dir, name + ".txt"), "w", encoding="utf-8", errors="surrogateescape",
              newline="") as f:
        f.write(actual_text)
    diff = list(difflib.unified_diff(expected.splitlines(), actual.splitlines(), "recorded", "now", lineterm="", n=1))
    shown = "\n".join(diff[:40]) + ("\n... (%d more diff lines)" % (len(diff) - 40) if len(diff) > 40 else "")
    return "%s: differs from its recording; whole output in %s\n%s" % (
        name, os.path.join(args.actual_dir, name + ".txt"), shown)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--source-dir", required=True)
    ap.add_argument("--record-request", required=True)
    ap.add_argument("--plugin", required=True)
    ap.add_argument("--gen-full", required=True)
    ap.add_argument("--record", action="store_true", help="write the recordings instead of comparing")
    ap.add_argument("--only", nargs="*", help="these cases only")
    ap.add_argument("--actual-dir", default=os.path.join(tempfile.gettempdir(), "recorded-outputs-actual"))
    args = ap.parse_args()

    todo = cases(args)
    if args.only:
        unknown = [c for c in args.only if c not in todo]
        if unknown:
            ap.error("unknown cases: %s (known: %s)" % (", ".join(unknown), ", ".join(todo)))
        todo = {c: todo[c] for c in args.only}
    if args.record:
        os.makedirs(EXPECTED, exist_ok=True)
        if not args.only:
            for old in os.listdir(EXPECTED):
                if old.endswith(".txt") and old[:-4] not in todo:
                    os.remove(os.path.join(EXPECTED, old))
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        reports = list(pool.map(lambda c: check(args, c, todo[c]), todo))
    failures = [r for r in reports if r]
    for r in failures:
        print("FAIL", r)
    verb = "recorded" if args.record else "match their recordings"
    print("%d of %d cases %s" % (len(todo) - len(failures), len(todo), verb))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
