#!/usr/bin/env python3
"""The blocks that the validate report counts and names are those the plug-in reads: the blocks of the
first DatenTeil, each with the first ticket of its first header; what it does not read is said on
standard error, by print as by validate.

usage: oskahost_blocks.py OSKAHOST SOURCE_DIR
"""
import json
import os
import subprocess
import sys
import tempfile

from checklist import Checklist

TICKET = "<NutzdatenTicket>T-0001</NutzdatenTicket>"
HEADER_END = "</NutzdatenHeader>"
DATEN_TEIL_END = "</DatenTeil>"
TRANSFER_HEADER_END = "</TransferHeader>"
# A block whose payload the validation would fault, were it read.
FAULTY_BLOCK = ('<Nutzdatenblock><NutzdatenHeader version="11"><NutzdatenTicket>T-2</NutzdatenTicket>'
                '<Empfaenger id="F">2801</Empfaenger></NutzdatenHeader><Nutzdaten><Q41 '
                'xmlns="http://www.oska.example/sorvik/sorvikerklaerung/zaru/q41/v2021" version="2021">'
                '<ZARU><Allg><E6000016>x</E6000016></Allg><Unbekannt>1</Unbekannt></ZARU></Q41></Nutzdaten>'
                '</Nutzdatenblock>')


def run(oskahost, *args):
    return subprocess.run([oskahost, *args], capture_output=True, text=True, errors="replace", timeout=120)


def main():
    oskahost, source = sys.argv[1], sys.argv[2]
    with open(os.path.join(source, "examples/zaru_2021_partnership.xml"), encoding="utf-8") as f:
        clean = f.read()
    for part in (TICKET, HEADER_END, DATEN_TEIL_END, TRANSFER_HEADER_END):
        assert clean.count(part) == 1, part
    check = Checklist()

    # name, the text replaced, its replacement, the tickets reported, a word of the note on standard error
    cases = [
        ("a second DatenTeil", DATEN_TEIL_END, DATEN_TEIL_END + "<DatenTeil>" + FAULTY_BLOCK + DATEN_TEIL_END,
         ["T-0001"], "DatenTeil"),
        ("two tickets", TICKET, "<NutzdatenTicket>T-A</NutzdatenTicket><NutzdatenTicket>T-B</NutzdatenTicket>",
         ["T-A"], "NutzdatenTicket"),
        ("a repeated header", HEADER_END,
         HEADER_END + '<NutzdatenHeader version="11"><NutzdatenTicket>T-9</NutzdatenTicket>' + HEADER_END,
         ["T-0001"], "NutzdatenHeader"),
        ("a block outside the DatenTeil", TRANSFER_HEADER_END, TRANSFER_HEADER_END + FAULTY_BLOCK, ["T-0001"], None),
        ("a block inside a block's header", TICKET, TICKET + FAULTY_BLOCK, ["T-0001"], None),
    ]
    with tempfile.TemporaryDirectory() as tmp:
        for name, old, new, tickets, note in cases:
            path = os.path.join(tmp, "envelope.xml")
            with open(path, "w", encoding="utf-8") as f:
                f.write(clean.replace(old, new))
            report = run(oskahost, "validate", path, "--json")
            try:
                got = json.loads(report.stdout)["nutzdatenTickets"]
            except ValueError:
                got = report.stdout[:200]
            check(name + ": tickets", got == tickets, str(got))
            text = run(oskahost, "validate", path)
            lines = text.stdout.splitlines()
            check(name + ": one block counted", lines and "in 1 Nutzdatenblock;" in lines[-1], str(lines[-1:]))
            check(name + ": no group of an unread block", not any(l.startswith("Nutzdatenblock") for l in lines),
                  str(lines))
            check(name + ": the ticket read", ("Ticket " + tickets[0]) in text.stdout and
                  "T-AT-B" not in text.stdout and "T-0001T-9" not in text.stdout, text.stdout)
            warned = [l for l in text.stderr.splitlines() if l.startswith("oskahost: warning: ")]
            check(name + ": note on standard error",
                  (note is None and not warned) or (note is not None and len(warned) == 1 and note in warned[0]),
                  text.stderr)
            printed = run(oskahost, "print", path)
            check(name + ": print warns as validate does",
                  [l for l in printed.stderr.splitlines() if l.startswith("oskahost: warning: ")] == warned,
                  printed.stderr)
    return check.report()


if __name__ == "__main__":
    sys.exit(main())
