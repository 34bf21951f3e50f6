#!/usr/bin/env python3
"""Printing through the command-line host at its edges: the ticket of a single block, blocks
that would get the same PDF name, and the print of the shipped sample without an error in
the log.

usage: print_edges.py OSKAHOST SOURCE_DIR
"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

OSKAHOST, SOURCE = sys.argv[1:3] if len(sys.argv) >= 3 else (None, None)


def run(*args):
    return subprocess.run([OSKAHOST, *args], capture_output=True, text=True, timeout=60)


def with_tickets(envelope, tickets):
    """The envelope with one block per ticket, each a copy of its first block."""
    first = re.search(r"<Nutzdatenblock>.*?</Nutzdatenblock>", envelope, re.S).group(0)
    blocks = "".join(re.sub(r"<NutzdatenTicket>.*?</NutzdatenTicket>",
                            "<NutzdatenTicket>%s</NutzdatenTicket>" % t, first) for t in tickets)
    return re.sub(r"<DatenTeil>.*</DatenTeil>", lambda _: "<DatenTeil>%s</DatenTeil>" % blocks, envelope, flags=re.S)


class PrintEdges(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        with open(os.path.join(SOURCE, "comp", "oskayuq2", "test", "data", "envelope_two_blocks.xml"),
                  encoding="utf-8") as f:
            self.two_blocks = f.read()

    def tearDown(self):
        self.tmp.cleanup()

    def statement(self, name, tickets):
        path = os.path.join(self.tmp.name, name + ".xml")
        with open(path, "w", encoding="utf-8") as f:
            f.write(with_tickets(self.two_blocks, tickets))
        return path

    def test_a_single_blocks_ticket_is_no_part_of_the_pdf_name(self):
        r = run("print", self.statement("slash", ["A/B"]))
        lines = r.stdout.splitlines()
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        self.assertEqual(len(lines), 2, r.stdout)
        self.assertTrue(lines[0].startswith("block 0: slash.pdf, "), lines[0])
        self.assertTrue(lines[1].startswith("1 block printed; status: 0"), lines[1])

    def test_a_repeated_pdf_name_stops_the_print_before_its_block(self):
        for tickets in (["T1", "T1"], ["T1", "T2", "T1"]):
            with self.subTest(tickets=tickets):
                r = run("--log", "4", "print", self.statement("same", tickets))
                lines = r.stdout.splitlines()
                self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
                self.assertEqual([l.split(",")[0] for l in lines[:-1]],
                                 ["block %d: same_%s.pdf" % (i, t) for i, t in enumerate(tickets[:-1])])
                printed = len(tickets) - 1
                self.assertTrue(lines[-1].startswith("%d block%s printed; status: 610001001" %
                                                     (printed, "" if printed == 1 else "s")),
                                lines[-1])
                self.assertIn("[4] PDF-Dateiname des Nutzdatenblocks mit Ticket T1 ist schon an einen frueheren "
                              "Nutzdatenblock vergeben", r.stderr.splitlines())

    def test_the_shipped_sample_prints_without_an_error_line(self):
        r = run("--log", "4", "print", os.path.join(SOURCE, "examples", "zaru_2021_partnership.xml"))
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        self.assertEqual([l for l in r.stderr.splitlines() if l.startswith("[4]")], [])


if __name__ == "__main__":
    if OSKAHOST is None:
        sys.exit(__doc__)
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
