#!/usr/bin/env python3
"""Where the command-line host's output goes: standard output that cannot take it, the data files it
reads, and the files it writes (whole, and none left over from an earlier run).

usage: oskahost_outputs.py OSKAHOST SOURCE_DIR
"""
import json
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import threading

from checklist import Checklist

SCHEMA = "Q41-2021.xsd"


def run(oskahost, *args, **kwargs):
    return subprocess.run([oskahost, *args], capture_output=True, text=True, errors="replace", timeout=120, **kwargs)


def run_into(oskahost, args, stdout):
    """The command with its standard output on `stdout`: a file, or None for a closed one."""
    if stdout is None:
        return subprocess.run([oskahost, *args], stderr=subprocess.PIPE, text=True, timeout=120,
                              preexec_fn=lambda: os.close(1))
    with open(stdout, "w") as out:
        return subprocess.run([oskahost, *args], stdout=out, stderr=subprocess.PIPE, text=True, timeout=120)


def is_whole_json(path):
    try:
        with open(path, encoding="utf-8") as f:
            json.load(f)
        return True
    except FileNotFoundError:
        return None
    except ValueError:
        return False


def check_standard_output(check, oskahost, clean):
    """Every command whose output is lost fails as a file that cannot be written does."""
    commands = [["validate", clean], ["validate", clean, "--json"], ["info"], ["schema"], ["schema", SCHEMA],
                ["print", clean], ["print", clean, "--json"], ["selectlist"], ["--help"]]
    for sink, stdout in (("a full device", "/dev/full"), ("a closed standard output", None)):
        for args in commands:
            r = run_into(oskahost, args, stdout)
            check("%s into %s" % (" ".join(args[:1]), sink),
                  r.returncode == 2 and "oskahost: cannot write standard output" in r.stderr,
                  "%s: exit %d, stderr %r" % (args, r.returncode, r.stderr[-200:]))


def check_unreadable_data(check, oskahost, clean, tmp):
    """A tax-number definitions file that cannot be read is an input file like any other: exit 2."""
    not_json = os.path.join(tmp, "not_json.json")
    with open(not_json, "w") as f:
        f.write("{ laender")
    missing = os.path.join(tmp, "missing.json")
    # definitions, command, expected text on standard error
    cases = [(missing, "validate", "cannot read %s: No such file or directory" % missing),
             (missing, "print", "cannot read %s: No such file or directory" % missing),
             (tmp, "validate", "cannot read %s: Is a directory" % tmp),
             (not_json, "validate", "cannot read tax-number definitions %s" % not_json)]
    for defs, command, message in cases:
        r = run(oskahost, "--defs", defs, command, clean)
        check("--defs %s, %s" % (os.path.basename(defs), command),
              r.returncode == 2 and message in r.stderr and r.stdout == "",
              "exit %d, stderr %r" % (r.returncode, r.stderr))

    # A tree that lacks its data folder: the program and the plug-in only.
    tree = os.path.join(tmp, "tree", "bin")
    os.makedirs(tree)
    program = os.path.join(tree, "oskahost")
    shutil.copy2(oskahost, program)
    plugin = os.path.join(os.path.dirname(os.path.dirname(oskahost)), "comp", "liboskayuq2_zaru.so")
    shutil.copy2(plugin, tree)
    r = run(program, "validate", clean, env={k: v for k, v in os.environ.items() if k != "OSKAHOST_PLUGIN"})
    check("a tree without its data folder", r.returncode == 2 and "steuernummer-definitionen.json" in r.stderr,
          "exit %d, stderr %r" % (r.returncode, r.stderr))


def check_block_files(check, oskahost, clean, two_blocks, tmp):
    """A folder given to --out holds this run's block records and nothing else of that name."""
    folder = os.path.join(tmp, "druck")
    os.makedirs(folder)
    others = ["block-01.json", "block-1.json.bak", "notes.txt", "block-x.json"]
    for name in others:
        with open(os.path.join(folder, name), "w") as f:
            f.write("kept")
    first = run(oskahost, "print", two_blocks, "--out", folder)
    second = run(oskahost, "print", clean, "--out", folder)
    check("re-used folder: both printed", first.returncode == 0 and second.returncode == 0,
          first.stderr + second.stderr)
    check("re-used folder: this run's records and the other files",
          sorted(os.listdir(folder)) == sorted(["block-0.json"] + others), str(sorted(os.listdir(folder))))
    with open(os.path.join(folder, "block-0.json"), encoding="utf-8") as f:
        check("re-used folder: the record is this run's", "zaru_2021_partnership" in json.load(f)["pdf"])

    # Mode of a written file: that of a file made anew, whatever the umask.
    schema = os.path.join(tmp, "schema.xsd")
    r = run(oskahost, "schema", SCHEMA, "-o", schema)
    mask = os.umask(0)
    os.umask(mask)
    check("schema -o: written", r.returncode == 0 and "<xs:schema" in open(schema).read(), r.stderr)
    check("schema -o: mode", stat.S_IMODE(os.stat(schema).st_mode) == 0o666 & ~mask, oct(os.stat(schema).st_mode))

    # A link is followed: the file it names gets the text, the link stays.
    target = os.path.join(tmp, "target.xsd")
    with open(target, "w") as f:
        f.write("old")
    link = os.path.join(tmp, "link.xsd")
    os.symlink(target, link)
    r = run(oskahost, "schema", SCHEMA, "-o", link)
    check("schema -o through a link", r.returncode == 0 and os.path.islink(link) and
          "<xs:schema" in open(target).read(), r.stderr)

    # Devices are written in place; nothing is made beside them.
    for args in (["schema", SCHEMA, "-o", "/dev/full"], ["validate", clean, "--out", "/dev/full"]):
        r = run(oskahost, *args)
        check(" ".join(args[:1] + args[2:]), r.returncode == 2 and "cannot write /dev/full" in r.stderr, r.stderr)

    check("no temporary file left", sorted(os.listdir(folder)) == sorted(["block-0.json"] + others) and
          not [n for n in os.listdir(tmp) if n.startswith(".")], str(os.listdir(tmp)))


def check_concurrent_prints(check, oskahost, statements, tmp):
    """Prints into one folder at the same time: a reader sees whole records only, old or new, and the folder
    holds the whole set of one of them."""
    folder = os.path.join(tmp, "concurrent")
    os.makedirs(folder)
    torn = []
    done = threading.Event()

    def read_while_printing():
        while not done.is_set():
            for name in ("block-0.json", "block-1.json"):
                if is_whole_json(os.path.join(folder, name)) is False:
                    torn.append(name)

    reader = threading.Thread(target=read_while_printing)
    reader.start()
    try:
        for _ in range(6):
            prints = [subprocess.Popen([oskahost, "print", s, "--out", folder], stdout=subprocess.DEVNULL,
                                       stderr=subprocess.PIPE) for s in statements]
            codes = [p.wait(timeout=120) for p in prints]
            check("concurrent prints exit 0", codes == [0] * len(prints), str(codes))
            names = os.listdir(folder)
            check("concurrent prints: block records only", all(n.startswith("block-") for n in names), str(names))
            broken = [n for n in names if not is_whole_json(os.path.join(folder, n))]
            check("concurrent prints: every file whole JSON", not broken, str(broken))
            # The print that moved its records in last left its set, whole: records of one statement only.
            sources = {"findings" if "with_findings" in json.load(open(os.path.join(folder, n), encoding="utf-8"))[
                "pdf"] else "two blocks" for n in names if n not in broken}
            check("concurrent prints: the records of one print",
                  (sources, len(names)) in (({"findings"}, 1), ({"two blocks"}, 2)),
                  "%s: %s" % (names, sources))
    finally:
        done.set()
        reader.join()
    check("concurrent prints: never a torn record read", not torn, str(torn[:5]))


def check_refused_payload(check, oskahost, clean, two_blocks, tmp):
    """validate --out on a statement refused before its validation leaves no earlier payload."""
    stale = os.path.join(tmp, "payload.xml")
    r = run(oskahost, "validate", clean, "--out", stale)
    check("payload written", r.returncode == 0 and os.path.exists(stale), r.stderr)
    r = run(oskahost, "validate", two_blocks, "--out", stale)
    check("refused: no stale payload", r.returncode == 3 and not os.path.exists(stale), "exit %d" % r.returncode)
    check("refused: said on standard error", "no payload written to %s" % stale in r.stderr, r.stderr)
    # Neither the statement itself nor a pipe is a file of an earlier run: both stay (the statement as
    # its own output is refused before the request runs).
    statement = os.path.join(tmp, "statement.xml")
    shutil.copy2(two_blocks, statement)
    r = run(oskahost, "validate", statement, "--out", statement)
    with open(statement, "rb") as kept, open(two_blocks, "rb") as given:
        check("refused: the statement stays", r.returncode == 2 and kept.read() == given.read(), r.stderr)
    fifo = os.path.join(tmp, "pipe")
    os.mkfifo(fifo)
    r = run(oskahost, "validate", two_blocks, "--out", fifo)
    check("refused: the pipe stays", r.returncode == 3 and stat.S_ISFIFO(os.stat(fifo).st_mode), r.stderr)


def main():
    oskahost, source = sys.argv[1], sys.argv[2]
    clean = os.path.join(source, "examples/zaru_2021_partnership.xml")
    faulty = os.path.join(source, "examples/zaru_2021_with_findings.xml")
    two_blocks = os.path.join(source, "comp/oskayuq2/test/data/envelope_two_blocks.xml")
    check = Checklist()
    with tempfile.TemporaryDirectory() as tmp:
        check_standard_output(check, oskahost, clean)
        check_unreadable_data(check, oskahost, clean, tmp)
        check_block_files(check, oskahost, clean, two_blocks, tmp)
        check_concurrent_prints(check, oskahost, [faulty, two_blocks], tmp)
        check_refused_payload(check, oskahost, clean, two_blocks, tmp)
    return check.report()


if __name__ == "__main__":
    sys.exit(main())
