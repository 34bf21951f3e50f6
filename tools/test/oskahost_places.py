#!/usr/bin/env python3
"""Where an output goes: a path that is or leads to anything but a regular file (a descriptor of the run,
a device, a pipe) is written in place and never replaced nor removed; what cannot be written is known
before the statement is opened; a link to a file not yet made gets a whole file or none; a print's
records change as one set.

usage: oskahost_places.py OSKAHOST SOURCE_DIR
"""
import os
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile

from checklist import Checklist
from user_files import content, temporaries

TIMEOUT = 60


def run(oskahost, *args, **kwargs):
    kwargs.setdefault("capture_output", True)
    kwargs.setdefault("timeout", TIMEOUT)
    return subprocess.run([oskahost, *args], text=True, errors="replace", **kwargs)


def check_descriptors(check, oskahost, clean, tmp):
    """`--out /dev/stdout >> log` appends the payload to the log, which keeps its lines and its inode."""
    # the output named, the stream that the log is opened on
    cases = [("/dev/stdout", 1), ("/proc/self/fd/1", 1), ("/dev/fd/1", 1), ("/proc/thread-self/fd/1", 1),
             ("/dev/stderr", 2),
             ("a link to /proc/self/fd/1", 1)]
    for name, stream in cases:
        log = os.path.join(tmp, "log.txt")
        with open(log, "w") as f:
            f.write("an earlier line\n")
        inode = os.stat(log).st_ino
        out = name
        if name.startswith("a link"):
            out = os.path.join(tmp, "to-stdout")
            os.symlink("/proc/self/fd/1", out)
        with open(log, "a") as appended:
            streams = {"stdout": appended} if stream == 1 else {"stdout": subprocess.DEVNULL, "stderr": appended}
            r = run(oskahost, "validate", clean, "--out", out, capture_output=False, **streams)
        text = content(log).decode("utf-8", "replace")
        check("--out %s: exit 0" % name, r.returncode == 0, "exit %d" % r.returncode)
        check("--out %s: the log kept, the payload appended" % name,
              os.stat(log).st_ino == inode and text.startswith("an earlier line\n<?xml") and "</Sorvik>" in text,
              text[:120])
        check("--out %s: nothing made beside it" % name, not temporaries(tmp), str(temporaries(tmp)))
        if name.startswith("a link"):
            os.remove(out)
        os.remove(log)


def check_refused_removes_files_only(check, oskahost, two_blocks, tmp):
    """A statement refused before its validation removes the earlier payload that the path reaches, never
    the link that leads to it, a descriptor or a device."""
    folder = os.path.join(tmp, "refused")
    os.makedirs(folder)
    log = os.path.join(folder, "log.txt")
    to_stdout = os.path.join(folder, "to-stdout")
    os.symlink("/proc/self/fd/1", to_stdout)
    with open(log, "w") as f:
        f.write("an earlier line\n")
    with open(log, "a") as appended:
        r = run(oskahost, "validate", two_blocks, "--out", to_stdout, capture_output=False, stdout=appended,
                stderr=subprocess.PIPE)
    check("refused, --out a link to /proc/self/fd/1: exit 3", r.returncode == 3, "exit %d" % r.returncode)
    check("refused, --out a link to /proc/self/fd/1: link and log kept",
          os.path.islink(to_stdout) and content(log).startswith(b"an earlier line\n") and
          "no payload written to %s\n" % to_stdout in r.stderr, r.stderr)

    earlier = os.path.join(folder, "earlier.xml")
    with open(earlier, "w") as f:
        f.write("earlier")
    link = os.path.join(folder, "payload.xml")
    os.symlink("earlier.xml", link)
    r = run(oskahost, "validate", two_blocks, "--out", link)
    check("refused, --out a link to an earlier payload: the payload removed, the link kept",
          r.returncode == 3 and os.path.islink(link) and not os.path.exists(earlier), str(os.listdir(folder)))
    check("refused, --out a link to an earlier payload: said so",
          "no payload written to %s (the earlier file %s that it leads to removed)" % (link, earlier) in r.stderr,
          r.stderr)
    r = run(oskahost, "validate", two_blocks, "--out", "/dev/null")
    check("refused, --out /dev/null: kept", r.returncode == 3 and os.path.exists("/dev/null") and
          "no payload written to /dev/null\n" in r.stderr, r.stderr)


def check_known_before_the_statement(check, oskahost, tmp):
    """An output that cannot be written exits 2 before the statement is opened: a statement that is a pipe
    nobody writes would hold the run."""
    folder = os.path.join(tmp, "early")
    os.makedirs(os.path.join(folder, "sub"))
    statement = os.path.join(folder, "statement")
    os.mkfifo(statement)
    os.symlink("sub", os.path.join(folder, "to-sub"))
    os.symlink("missing/payload.xml", os.path.join(folder, "into-missing"))
    # the output, relative to the folder; the reason expected
    cases = [("sub", "Is a directory"), ("to-sub", "Is a directory"), (".", "Is a directory"),
             ("into-missing", "No such file or directory")]
    for out, reason in cases:
        try:
            r = run(oskahost, "validate", statement, "--out", out, cwd=folder, timeout=20)
            result = (r.returncode, r.stderr)
        except subprocess.TimeoutExpired:
            result = (None, "held on the statement")
        check("--out %s: exit 2 before the statement" % out,
              result == (2, "oskahost: cannot write %s: %s\n" % (out, reason)), str(result))
    if os.geteuid() != 0:
        return
    # Another user's file in a sticky folder of a third: a rename onto it is refused. The run is
    # made as another user, who cannot reach a build in a folder of root's only (a clone in a
    # mktemp folder): then the case cannot be made here.
    as_nobody = lambda: (os.setgid(65534), os.setuid(65534))
    try:
        reachable = run(oskahost, "info", timeout=20, preexec_fn=as_nobody).returncode == 0
    except PermissionError:
        reachable = False
    if not reachable:
        print("skipped: another user's file in a sticky folder (user 65534 cannot run %s)" % oskahost)
        return
    sticky = os.path.join(folder, "sticky")
    os.makedirs(sticky)
    os.chmod(folder, 0o755)
    os.chown(sticky, 12345, 12345)
    os.chmod(sticky, 0o1777)
    theirs = os.path.join(sticky, "payload.xml")
    with open(theirs, "w") as f:
        f.write("theirs")
    os.chown(theirs, 12346, 12346)
    os.chmod(theirs, 0o666)
    os.chown(statement, 65534, 65534)
    try:
        r = run(oskahost, "validate", statement, "--out", theirs, timeout=20,
                preexec_fn=as_nobody)
        result = (r.returncode, r.stderr)
    except subprocess.TimeoutExpired:
        result = (None, "held on the statement")
    check("--out another user's file in a sticky folder: exit 2 before the statement",
          result == (2, "oskahost: cannot write %s: Operation not permitted\n" % theirs) and
          content(theirs) == b"theirs", str(result))


def limit_file_size():
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (2000, 2000))


def check_link_to_a_new_file(check, oskahost, clean, tmp):
    """A link to a file not yet made: a whole payload at its target, or none when the write fails."""
    folder = os.path.join(tmp, "dangling")
    os.makedirs(folder)
    link = os.path.join(folder, "payload.xml")
    target = os.path.join(folder, "made.xml")
    os.symlink("made.xml", link)
    r = run(oskahost, "validate", clean, "--out", link, preexec_fn=limit_file_size)
    check("--out a dangling link, the write fails: exit 2", r.returncode == 2 and
          "cannot write %s: File too large" % link in r.stderr, r.stderr)
    check("--out a dangling link, the write fails: no partial file", not os.path.exists(target) and
          os.path.islink(link) and not temporaries(folder), str(os.listdir(folder)))
    r = run(oskahost, "validate", clean, "--out", link)
    check("--out a dangling link: the payload at its target", r.returncode == 0 and os.path.islink(link) and
          content(target).rstrip().endswith(b"</Sorvik>"), r.stderr)


def envelope_of(two_blocks, blocks):
    """The two-block envelope with `blocks` copies of its first block."""
    with open(two_blocks, encoding="utf-8") as f:
        text = f.read()
    first = re.search(r"<Nutzdatenblock>.*?</Nutzdatenblock>", text, re.S)
    copies = "".join(first.group(0).replace("T-0001", "T-%04d" % (i + 1)) for i in range(blocks))
    return text[:first.start()] + copies + re.sub(r".*</Nutzdatenblock>", "", text[first.end():], flags=re.S)


def check_record_set(check, oskahost, two_blocks, tmp):
    """A folder of 200 earlier records that a print of 10 cannot wholly take (a folder stands at
    block-3.json) keeps the earlier set whole; one that can holds the new set only."""
    statement = os.path.join(tmp, "ten.xml")
    with open(statement, "w", encoding="utf-8") as f:
        f.write(envelope_of(two_blocks, 10))
    folder = os.path.join(tmp, "records")
    os.makedirs(folder)
    for i in range(200):
        if i != 3:
            with open(os.path.join(folder, "block-%d.json" % i), "w") as f:
                f.write("earlier")
    os.makedirs(os.path.join(folder, "block-3.json"))
    r = run(oskahost, "print", statement, "--out", folder)
    earlier = [n for n in os.listdir(folder) if n != "block-3.json" and content(os.path.join(folder, n)) == b"earlier"]
    check("a folder at block-3.json: exit 2, named", r.returncode == 2 and
          "cannot write %s/block-3.json: Is a directory" % folder in r.stderr, r.stderr)
    check("a folder at block-3.json: the earlier set whole", len(earlier) == 199 and not temporaries(folder),
          "%d earlier, %s" % (len(earlier), temporaries(folder)))
    os.rmdir(os.path.join(folder, "block-3.json"))
    r = run(oskahost, "print", statement, "--out", folder)
    check("the new set: printed", r.returncode == 0, r.stderr)
    check("the new set only", sorted(os.listdir(folder)) == sorted("block-%d.json" % i for i in range(10)) and
          all(b'"pdf"' in content(os.path.join(folder, n)) for n in os.listdir(folder)), str(len(os.listdir(folder))))


def check_statement_elsewhere(check, oskahost, clean, two_blocks, tmp):
    """The statement read from a missing path is named as that; a hard link of it in a record's place is
    only a name, which the record replaces, the statement keeping its bytes."""
    folder = os.path.join(tmp, "statements")
    os.makedirs(folder)
    r = run(oskahost, "validate", "missing.xml", "--out", "missing.xml", cwd=folder)
    check("validate missing.xml --out missing.xml", r.returncode == 2 and
          "cannot read missing.xml: No such file or directory" in r.stderr, r.stderr)
    statement = os.path.join(folder, "two.xml")
    shutil.copy2(two_blocks, statement)
    out = os.path.join(folder, "druck")
    os.makedirs(out)
    os.link(statement, os.path.join(out, "block-1.json"))
    r = run(oskahost, "print", statement, "--out", out)
    check("a hard link of the statement at block-1.json: printed", r.returncode == 0, r.stderr)
    check("a hard link of the statement at block-1.json: replaced, the statement kept",
          content(statement) == content(two_blocks) and b'"pdf"' in content(os.path.join(out, "block-1.json")))


def main():
    oskahost, source = os.path.abspath(sys.argv[1]), sys.argv[2]
    clean = os.path.join(source, "examples/zaru_2021_partnership.xml")
    two_blocks = os.path.join(source, "comp/oskayuq2/test/data/envelope_two_blocks.xml")
    check = Checklist()
    with tempfile.TemporaryDirectory() as tmp:
        os.chmod(tmp, 0o755)
        check_descriptors(check, oskahost, clean, tmp)
        check_refused_removes_files_only(check, oskahost, two_blocks, tmp)
        check_known_before_the_statement(check, oskahost, tmp)
        check_link_to_a_new_file(check, oskahost, clean, tmp)
        check_record_set(check, oskahost, two_blocks, tmp)
        check_statement_elsewhere(check, oskahost, clean, two_blocks, tmp)
    return check.report()


if __name__ == "__main__":
    sys.exit(main())
