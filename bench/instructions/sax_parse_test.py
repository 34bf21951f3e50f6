#!/usr/bin/env python3
"""The bare-parse baseline ends with 0 only for a document it parsed to its end; otherwise with 1,
naming the file and the place (line:column) on standard error.

usage: sax_parse_test.py SAX_PARSE
"""

import os
import subprocess
import sys
import tempfile
import unittest

SAX_PARSE = sys.argv.pop(1) if len(sys.argv) > 1 else "build/bench/sax_parse"


class SaxParse(unittest.TestCase):
    def run_on(self, content):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "doc.xml")
            if content is not None:
                with open(path, "wb") as f:
                    f.write(content)
            done = subprocess.run([SAX_PARSE, path], capture_output=True, text=True, timeout=60)
            return done.returncode, done.stderr.replace(path, "FILE")

    def test_a_whole_document_parses_quietly(self):
        for content in (b"<a/>", b'<?xml version="1.0" encoding="UTF-8"?>\n<a x="1"><b>t\xc3\xa4xt</b></a>\n'):
            with self.subTest(content=content):
                self.assertEqual(self.run_on(content), (0, ""))

    def test_a_refused_document_ends_with_1_naming_the_place(self):
        cases = [
            (b"<a>\n<b></a>", "sax_parse: FILE:2:"),          # a tag closed by another
            (b"<a>\n  <b>text", "sax_parse: FILE:2:"),        # ends inside an element
            (b"<a/><b/>", "sax_parse: FILE:1:"),              # a second root
            (b"", "sax_parse: FILE:"),                        # no document at all
            (b"<a>\x01</a>", "sax_parse: FILE:1:"),           # a character XML forbids
        ]
        for content, start in cases:
            with self.subTest(content=content):
                status, error = self.run_on(content)
                self.assertEqual(status, 1)
                self.assertTrue(error.startswith(start), error)

    def test_a_missing_file_ends_with_1(self):
        self.assertEqual(self.run_on(None), (1, "sax_parse: FILE: cannot be read\n"))


if __name__ == "__main__":
    unittest.main()
