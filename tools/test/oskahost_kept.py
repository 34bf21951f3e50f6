#!/usr/bin/env python3
"""The user's files as the command-line host leaves them: a replaced file keeps its permission bits and owner,
the statement being read is never replaced or removed, block records replace links in the output folder
instead of writing through them, a long output name is written, and an output that cannot be made fails
before the request runs.

usage: oskahost_kept.py OSKAHOST SOURCE_DIR
"""
import os
import shutil
import stat
import subprocess
import sys
import tempfile

from checklist import Checklist
from user_files import content, temporaries

SCHEMA = "Q41-2021.xsd"


def run(oskahost, *args, **kwargs):
    return subprocess.run([oskahost, *args], capture_output=True, text=True, errors="replace", timeout=120, **kwargs)


def mode(path):
    return stat.S_IMODE(os.stat(path).st_mode)


def check_modes(check, oskahost, clean, tmp):
    """An output written over an existing file keeps its mode (and owner); a new one gets a new file's mode."""
    folder = os.path.join(tmp, "modes")
    os.makedirs(folder)
    # the output's name, the command that writes it
    outputs = [("payload.xml", lambda p: ["validate", clean, "--out", p]),
               ("schema.xsd", lambda p: ["schema", SCHEMA, "-o", p]),
               ("block-0.json", lambda p: ["print", clean, "--out", os.path.dirname(p)])]
    for name, command in outputs:
        path = os.path.join(folder, name)
        for kept in (0o600, 0o444, 0o640, 0o604):
            with open(path, "w") as f:
                f.write("earlier")
            os.chmod(path, kept)
            r = run(oskahost, *command(path))
            check("%s replaced at %o: written" % (name, kept), r.returncode == 0 and content(path) != b"earlier",
                  r.stderr)
            check("%s replaced at %o: mode kept" % (name, kept), mode(path) == kept, oct(mode(path)))
        if os.geteuid() == 0:
            os.chown(path, 12345, 23456)
            r = run(oskahost, *command(path))
            owner = (os.stat(path).st_uid, os.stat(path).st_gid)
            check("%s: owner kept" % name, r.returncode == 0 and owner == (12345, 23456), str(owner))
        os.remove(path)
        mask = os.umask(0o027)
        try:
            r = run(oskahost, *command(path))
        finally:
            os.umask(mask)
        check("%s made anew: a new file's mode" % name, r.returncode == 0 and mode(path) == 0o640, oct(mode(path)))
    check("modes: no temporary file left", not temporaries(folder), str(temporaries(folder)))


def check_statement_kept(check, oskahost, clean, two_blocks, tmp):
    """The statement is never the output of its own validation, nor removed or replaced by a print."""
    folder = os.path.join(tmp, "statement")
    os.makedirs(os.path.join(folder, "x"))
    statement = os.path.join(folder, "in.xml")
    shutil.copy2(clean, statement)
    link = os.path.join(folder, "link.xml")
    os.symlink("in.xml", link)
    hard = os.path.join(folder, "hard.xml")
    os.link(statement, hard)
    before = content(statement)
    # name, the output named; each names the statement being read
    same = [("itself", statement), ("a link to it", link), ("a hard link to it", hard),
            ("a path through a folder", os.path.join(folder, "x", "..", "in.xml")),
            ("a path through a missing folder", os.path.join(folder, "none", "..", "in.xml")),
            ("relative", "./in.xml")]
    for name, out in same:
        r = run(oskahost, "validate", "in.xml", "--out", out, cwd=folder)
        check("validate --out %s: exit 2" % name, r.returncode == 2 and "it is the statement being read" in r.stderr,
              "exit %d, stderr %r" % (r.returncode, r.stderr))
        check("validate --out %s: the statement as before" % name, content(statement) == before and
              os.path.islink(link) and r.stdout == "", r.stdout[:200])
    check("validate --out the statement: no temporary file", not temporaries(folder), str(temporaries(folder)))

    # A statement named as a block record in the output folder: kept by the clean-up of earlier records;
    # one that a block record would replace stops the print before it runs.
    out = os.path.join(tmp, "druck")
    os.makedirs(out)
    beyond = os.path.join(out, "block-4.json")
    shutil.copy2(clean, beyond)
    r = run(oskahost, "print", beyond, "--out", out)
    check("print DIR/block-4.json --out DIR: printed", r.returncode == 0, r.stderr)
    check("print DIR/block-4.json --out DIR: the statement kept",
          os.path.exists(beyond) and content(beyond) == before and sorted(os.listdir(out)) == ["block-0.json",
                                                                                            "block-4.json"],
          str(os.listdir(out)))
    for name, source in (("block-0.json", clean), ("block-1.json", two_blocks)):
        path = os.path.join(out, name)
        shutil.copy2(source, path)
        kept = content(path)
        r = run(oskahost, "print", path, "--out", out)
        check("print DIR/%s --out DIR: exit 2 before the print" % name,
              r.returncode == 2 and "cannot write %s: it is the statement being read" % path in r.stderr and
              r.stdout == "", "exit %d, stdout %r, stderr %r" % (r.returncode, r.stdout[:100], r.stderr))
        check("print DIR/%s --out DIR: the statement as before" % name, content(path) == kept)
        os.remove(path)
    check("print into the statement's folder: no temporary file", not temporaries(out), str(temporaries(out)))


def check_links_in_folder(check, oskahost, clean, tmp):
    """Block records are the tool's own files: a link in their place is replaced, never written through."""
    elsewhere = os.path.join(tmp, "elsewhere")
    out = os.path.join(tmp, "linked")
    os.makedirs(elsewhere)
    os.makedirs(out)
    notes = os.path.join(elsewhere, "notes.txt")
    stale = os.path.join(elsewhere, "stale.json")
    for path in (notes, stale):
        with open(path, "w") as f:
            f.write("kept")
    os.symlink("../elsewhere/notes.txt", os.path.join(out, "block-0.json"))
    os.symlink("../elsewhere/stale.json", os.path.join(out, "block-3.json"))
    r = run(oskahost, "print", clean, "--out", out)
    record = os.path.join(out, "block-0.json")
    check("a link as block-0.json: printed", r.returncode == 0, r.stderr)
    check("a link as block-0.json: replaced by the record", not os.path.islink(record) and
          b'"pdf"' in content(record), str(os.listdir(out)))
    check("links in the folder: nothing outside it written",
          content(notes) == b"kept" and content(stale) == b"kept" and sorted(os.listdir(elsewhere)) ==
          ["notes.txt", "stale.json"], str(os.listdir(elsewhere)))
    check("links in the folder: the earlier records' links gone", sorted(os.listdir(out)) == ["block-0.json"],
          str(os.listdir(out)))


def check_long_names(check, oskahost, clean, tmp):
    """An output name up to the folder's limit is written; its temporary name fits whatever the name is."""
    folder = os.path.join(tmp, "long")
    os.makedirs(folder)
    limit = os.pathconf(folder, "PC_NAME_MAX")
    # The longest names, in ASCII and in two-byte UTF-8 characters.
    names = ["n" * n for n in (limit - 8, limit - 7, limit - 1, limit)] + ["ä" * (limit // 2)]
    for name in names:
        path = os.path.join(folder, name)
        for attempt in ("new", "replaced"):
            r = run(oskahost, "validate", clean, "--out", path)
            check("--out a name of %d bytes, %s" % (len(name.encode()), attempt),
                  r.returncode == 0 and os.path.exists(path) and os.path.getsize(path) > 0, r.stderr)
        if os.path.exists(path):
            os.remove(path)
    check("long names: no temporary file left", not os.listdir(folder), str(os.listdir(folder)))


def check_output_opened_first(check, oskahost, clean, tmp):
    """An output that cannot be made fails before the request runs: none of its log lines are written."""
    missing = os.path.join(tmp, "no-such-folder", "payload.xml")
    a_file = os.path.join(tmp, "a_file")
    with open(a_file, "w") as f:
        f.write("x")
    for name, out in (("a missing folder", missing), ("below a file", os.path.join(a_file, "payload.xml"))):
        r = run(oskahost, "--log", "0", "validate", clean, "--out", out)
        check("validate --out into %s: exit 2" % name, r.returncode == 2 and "cannot write %s: " % out in r.stderr,
              r.stderr[-300:])
        check("validate --out into %s: before the request" % name,
              [l for l in r.stderr.splitlines() if l.startswith("[")] == [] and r.stdout == "", r.stderr[:300])
    # A refused statement still leaves no temporary file, and no earlier output.
    earlier = os.path.join(tmp, "refused", "payload.xml")
    os.makedirs(os.path.dirname(earlier))
    with open(earlier, "w") as f:
        f.write("earlier")
    refused = os.path.join(tmp, "refused.xml")
    with open(clean, encoding="utf-8") as f:
        text = f.read()
    with open(refused, "w", encoding="utf-8") as f:
        f.write(text.replace("</DatenTeil>", "<Nutzdatenblock/></DatenTeil>", 1))
    r = run(oskahost, "validate", refused, "--out", earlier)
    check("refused: no payload, no temporary file", r.returncode != 0 and os.listdir(os.path.dirname(earlier)) == [],
          "exit %d, %s" % (r.returncode, os.listdir(os.path.dirname(earlier))))


def main():
    oskahost, source = os.path.abspath(sys.argv[1]), sys.argv[2]
    clean = os.path.join(source, "examples/zaru_2021_partnership.xml")
    two_blocks = os.path.join(source, "comp/oskayuq2/test/data/envelope_two_blocks.xml")
    check = Checklist()
    with tempfile.TemporaryDirectory() as tmp:
        check_modes(check, oskahost, clean, tmp)
        check_statement_kept(check, oskahost, clean, two_blocks, tmp)
        check_links_in_folder(check, oskahost, clean, tmp)
        check_long_names(check, oskahost, clean, tmp)
        check_output_opened_first(check, oskahost, clean, tmp)
    return check.report()


if __name__ == "__main__":
    sys.exit(main())
