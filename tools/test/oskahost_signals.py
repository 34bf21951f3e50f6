#!/usr/bin/env python3
"""A run ended by SIGINT, SIGTERM or SIGHUP removes its temporary files and ends by that signal; the file
it was to replace stays as it was. Each run is held where its temporary file exists (its statement a pipe
not yet written, or its standard output a pipe not read), and the signal is sent once the file is seen.

usage: oskahost_signals.py OSKAHOST SOURCE_DIR GEN_PAYLOAD
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

from checklist import Checklist

SIGNALS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)
WAIT_SECONDS = 120


def default_signals():
    # A run started with a signal ignored keeps ignoring it; these runs start with the default.
    for s in SIGNALS:
        signal.signal(s, signal.SIG_DFL)


def temporaries(folder):
    return [n for n in os.listdir(folder) if n.startswith(".")]


def wait_for(condition):
    """Waits (at most WAIT_SECONDS, only so that a fault cannot hang the test) until `condition` holds."""
    deadline = time.monotonic() + WAIT_SECONDS
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.01)
    return True


def ended_by(check, name, process, sig, folder):
    """Sends `sig` once a temporary file is in `folder`; the run must end by it and leave none."""
    seen = wait_for(lambda: temporaries(folder) or process.poll() is not None)
    check(name + ": held with its temporary file", seen and process.poll() is None and temporaries(folder),
          str(os.listdir(folder)))
    process.send_signal(sig)
    try:
        code = process.wait(timeout=WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        process.kill()
        code = process.wait()
    check(name + ": ended by the signal", code == -sig, "exit %s" % code)
    check(name + ": no temporary file left", not temporaries(folder), str(os.listdir(folder)))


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
            name = "%s, %s" % (name, signal.Signals(sig).name)
            process = subprocess.Popen([oskahost, *command(folder)], stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL, preexec_fn=default_signals)
            ended_by(check, name, process, sig, folder)
            with open(earlier) as f:
                check(name + ": the earlier output as it was", f.read() == "earlier")


def check_held_mid_print(check, oskahost, gen_payload, tmp):
    """After its first block file is in place the print waits on its standard output, which nobody reads,
    with the next block's place opened."""
    big = os.path.join(tmp, "big.xml")
    subprocess.run([sys.executable, gen_payload, "--partners", "300", "--rows", "5", "--sections",
                    "main,av,se,avse,er", "--out", big], check=True, timeout=WAIT_SECONDS)
    folder = os.path.join(tmp, "mid-print")
    os.makedirs(folder)
    process = subprocess.Popen([oskahost, "print", big, "--json", "--out", folder], stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, preexec_fn=default_signals)
    try:
        check("mid-print: the first block file in place",
              wait_for(lambda: "block-0.json" in os.listdir(folder) or process.poll() is not None) and
              "block-0.json" in os.listdir(folder), str(os.listdir(folder)))
        ended_by(check, "mid-print, SIGTERM", process, signal.SIGTERM, folder)
    finally:
        process.stdout.close()


def main():
    oskahost, gen_payload = sys.argv[1], sys.argv[3]
    check = Checklist()
    with tempfile.TemporaryDirectory() as tmp:
        check_held_before_the_request(check, oskahost, tmp)
        check_held_mid_print(check, oskahost, gen_payload, tmp)
    return check.report()


if __name__ == "__main__":
    sys.exit(main())
