#!/usr/bin/env python3
"""The include check on small trees: which includes it refuses, and which it lets through."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import include_layers  # noqa: E402

README = """# A tree

Each folder uses only itself and the folders above it in this list:

| folder | what |
| --- | --- |
| `base/` | the lowest |
| `run/` | above base |
"""


class IncludeLayers(unittest.TestCase):
    def faults_of(self, included):
        """The check's faults for a tree whose run/Run.cpp includes `included`."""
        with tempfile.TemporaryDirectory() as root:
            tree = os.path.join(root, "lib")
            for folder in ("base", "run"):
                os.makedirs(os.path.join(tree, folder))
            with open(os.path.join(tree, "README.md"), "w", encoding="utf-8") as f:
                f.write(README)
            with open(os.path.join(tree, "base", "Base.h"), "w", encoding="utf-8") as f:
                f.write('#include "lib/run/Run.h"\n')
            with open(os.path.join(tree, "run", "Run.cpp"), "w", encoding="utf-8") as f:
                f.write(f'#include <vector>\n#include "{included}"\n')
            return include_layers.check(root, "lib")

    def test_refused_includes_are_named_by_file_line_and_reason(self):
        cases = [
            ("tools/oskahost/Command.h", "the libraries never reach into tools/"),
            ("host/standin/RecordingLogger.h", "the libraries never include the stand-in host"),
            ("host/print/standin/PrintTemplate.h", "the libraries never include the stand-in print engine"),
        ]
        for included, why in cases:
            with self.subTest(included=included):
                faults = self.faults_of(included)
                self.assertIn(f"lib/run/Run.cpp:2: includes {included}: {why}", faults)
                self.assertEqual(len(faults), 2)  # and base/'s include of run/

    def test_the_host_interfaces_and_folders_above_are_in_reach(self):
        for included in ("host/iface/PluginServices.h", "host/print/iface/ObjectFactory.h", "lib/base/Base.h"):
            with self.subTest(included=included):
                self.assertEqual(self.faults_of(included),
                                 ["lib/base/Base.h:1: includes lib/run/Run.h: run/ stands below base/ in "
                                  "lib/README.md's list"])


if __name__ == "__main__":
    unittest.main()
