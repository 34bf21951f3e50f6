#!/usr/bin/env python3
"""A run ended by a signal (any whose default action ends the process) removes its temporary files and ends
by that signal; the file it was to replace stays as it was, and the temporary file is readable by this user
only. Each run is held where its temporary file exists (its statement a pipe not yet written, or its standard
output a pipe not read), and the signal is sent once the file is seen.

usage: oskahost_signals.py OSKAHOST SOURCE_DIR GEN_PAYLOAD
"""
import os
import resource
import signal
import stat
import subprocess
import sys
import tempfile
import time

from checklist import Checklist
from user_files import temporaries

SIGNALS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT, signal.SIGUSR1, signal.SIGUSR2,
           signal.SIGALRM, signal.SIGXFSZ, signal.SIGXCPU, signal.SIGVTALRM, signal.SIGPROF, signal.SIGPIPE,
           signal.SIGRTMIN + 1)
WAIT_SECONDS = 120


def default_signals():
    # A run started with a signal ignored keeps ignoring it; these runs start with the default, and the
    # signals that dump a core dump none.
    for s in SIGNALS:
        signal.signal(s, signal.SIG_DFL)
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))


def signal_name(sig):
    return signal.Signals(sig).name if sig in signal.Signals.__members__.values() else "SIGRTMIN+%d" % (
        sig - signal.SIGRTMIN)


def wait_for(condition):
    """Waits (at most WAIT_SECONDS, only so that a fault cannot hang the test) until `condition` holds."""
    deadline = time.monotonic() + WAIT_SECONDS
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.01)
    return True


def held(check, name, process, folder):
    """Waits until a temporary file is in `folder`, with the run still going; its name."""
    seen = wait_for(lambda: temporaries(folder) or process.poll() is not None)
    check(name + ": held with its temporary file", seen and process.poll() is None and temporaries(folder),
          str(os.listdir(folder)))
    return os.path.join(folder, temporaries(folder)[0]) if temporaries(folder) else None


def ended(check, name, process, sig, folder):
    """The run must end by `sig` and leave no temporary file."""
    try:
        code = process.wait(timeout=WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        process.kill()
        code = process.wait()
    check(name + ": ended by the signal", code == -sig, "exit %s" % code)
    check(name + ": no temporary file left", not temporaries(folder), str(os.listdir(folder)))


def ended_by(check, name, process, sig, folder):
    """Sends `sig` once a temporary file is in `folder`; the run must end by it and leave none. The mode
    of the temporary file (or folder) as it was seen."""
    temporary = held(check, name, process, folder)
    seen_mode = stat.S_IMODE(os.stat(temporary).st_mode) if temporary else None
    process.send_signal(sig)
    ended(check, name, process, sig, folder)
    return seen_mode


def check_held_before_the_request(check, oskahost, tmp):
    """The statement is a pipe that nobody writes: the run waits with its output already opened."""
    for sig in SIGNALS:
        statement = os.path.join(tmp, "statement-%d" % sig)
        os.mkfifo(statement)
        # name, the command with its output in the folder given
        commands = [("validate --out F", lambda folder: ["validate", statement, "--out",
                                                         os.path.join(folder, "payload.xml")]),
                    ("print --out DIR", lambda folder: ["print", statement, "--out", folder])]
        for name, command in commands:
            folder = os.path.join(tmp, "%s-%d" % (name.split()[0], sig))
            os.makedirs(folder)
            earlier = os.path.join(folder, "payload.xml" if name.startswith("validate") else "block-0.json")
            with open(earlier, "w") as f:
                f.write("earlier")
            name = "%s, %s" % (name, signal_name(sig))
            os.chmod(earlier, 0o644)
            process = subprocess.Popen([oskahost, *command(folder)], stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL, preexec_fn=default_signals)
            seen_mode = ended_by(check, name, process, sig, folder)
            # Until it is whole, the new content is this user's only, whatever mode it ends with.
            check(name + ": the temporary file readable by this user only",
                  seen_mode is not None and seen_mode & 0o077 == 0, oct(seen_mode or 0))
            with open(earlier) as f:
                check(name + ": the earlier output as it was", f.read() == "earlier")


def check_held_mid_print(check, oskahost, gen_payload, tmp):
    """After its first block record is written the print waits on its standard output, which nobody reads;
    a signal then, or the reader that goes away (SIGPIPE, as `| head -c1` does it), ends it with no
    temporary file left and the earlier record as it was."""
    big = os.path.join(tmp, "big.xml")
    subprocess.run([sys.executable, gen_payload, "--partners", "300", "--rows", "5", "--sections",
                    "main,av,se,avse,er", "--out", big], check=True, timeout=WAIT_SECONDS)
    for name, stop in (("SIGTERM", lambda p: p.send_signal(signal.SIGTERM)),
                       ("a reader that reads one byte and goes", lambda p: (p.stdout.read(1), p.stdout.close())),
                       ("SIGINT", lambda p: p.send_signal(signal.SIGINT))):
        sig = signal.SIGPIPE if name.startswith("a reader") else getattr(signal, name)
        folder = os.path.join(tmp, "mid-print-" + name.split()[0])
        os.makedirs(folder)
        earlier = os.path.join(folder, "block-0.json")
        with open(earlier, "w") as f:
            f.write("earlier")
        process = subprocess.Popen([oskahost, "print", big, "--json", "--out", folder], stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, preexec_fn=default_signals)
        try:
            held(check, "mid-print, " + name, process, folder)
            stop(process)
            ended(check, "mid-print, " + name, process, sig, folder)
            with open(earlier) as f:
                check("mid-print, %s: the earlier record as it was" % name, f.read() == "earlier")
        finally:
            process.stdout.close()


def check_standard_error_gone(check, oskahost, source, tmp):
    """`validate ... --out F 2>&1 >/dev/null | true`: the first log line on standard error ends the run by
    SIGPIPE, which leaves no temporary file."""
    folder = os.path.join(tmp, "stderr-gone")
    os.makedirs(folder)
    read_end, write_end = os.pipe()
    os.close(read_end)
    try:
        process = subprocess.Popen([oskahost, "--log", "0", "validate",
                                    os.path.join(source, "examples/zaru_2021_partnership.xml"), "--out",
                                    os.path.join(folder, "o.xml")], stdout=subprocess.DEVNULL, stderr=write_end,
                                   preexec_fn=default_signals)
    finally:
        os.close(write_end)
    ended(check, "standard error gone", process, signal.SIGPIPE, folder)


def main():
    oskahost, source, gen_payload = sys.argv[1], sys.argv[2], sys.argv[3]
    check = Checklist()
    with tempfile.TemporaryDirectory() as tmp:
        check_held_before_the_request(check, oskahost, tmp)
        check_held_mid_print(check, oskahost, gen_payload, tmp)
        check_standard_error_gone(check, oskahost, source, tmp)
    return check.report()


if __name__ == "__main__":
    sys.exit(main())
