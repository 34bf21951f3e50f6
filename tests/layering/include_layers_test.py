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


ROOT_README = """# A project

## Where things live

The libraries stand lowest first in this table, down to `tools/`:

| folder | what |
| --- | --- |
| `util/` (`util/xml/`) | utilities |
| `rules-runtime/core/{support,api}/` | the runtime core |
| `rules-runtime/meta/` | metadata |
| `rules-q41-2021/<section>/` | the rules |
| `host/` | interfaces (`iface/`) and the stand-in (`standin/`) |
| `comp/oskayuq2/` | the plug-in frame |
| `comp/oskayuq2/print/{run}/` | print preparation |
| `tools/` | the command-line host |
| `bench/` | benchmarks |
"""

# Files of a small project: path and what it includes.
PROJECT = {
    "util/xml/Xml.h": "",
    "rules-runtime/core/api/Api.h": '#include "util/xml/Xml.h"\n#include "rules-runtime/meta/Meta.h"\n',
    "rules-runtime/meta/Meta.h": '#include "rules-runtime/core/api/Api.h"\n',
    "rules-q41-2021/frame/Frame.h": '#include "rules-runtime/meta/Meta.h"\n',
    "host/iface/Plugin.h": "#include <string>\n",
    "host/standin/StandIn.h": '#include "host/iface/Plugin.h"\n#include "comp/oskayuq2/base/Status.h"\n',
    "host/test/StandInTest.cpp": '#include "host/standin/StandIn.h"\n',
    "comp/oskayuq2/base/Status.h": '#include "host/iface/Plugin.h"\n#include "rules-q41-2021/frame/Frame.h"\n',
    "comp/oskayuq2/print/run/Run.cpp": '#include "../../base/Status.h"\n',
    "tools/oskahost/Main.cpp": '#include "comp/oskayuq2/base/Status.h"\n#include "host/standin/StandIn.h"\n',
    "bench/Bench.cpp": '#include "tools/oskahost/Main.cpp"\n',
}


class LibraryOrder(unittest.TestCase):
    def faults_with(self, path, text):
        """The library check's faults for the small project with `text` appended to the file at `path`."""
        with tempfile.TemporaryDirectory() as root:
            for name, content in PROJECT.items():
                os.makedirs(os.path.join(root, os.path.dirname(name)), exist_ok=True)
                with open(os.path.join(root, name), "w", encoding="utf-8") as f:
                    f.write(content + (text if name == path else ""))
            with open(os.path.join(root, "README.md"), "w", encoding="utf-8") as f:
                f.write(ROOT_README)
            return include_layers.check_libraries(root)

    def test_the_project_as_it_stands_keeps_the_order(self):
        self.assertEqual(self.faults_with("util/xml/Xml.h", ""), [])

    def test_an_include_of_a_library_further_down_is_refused(self):
        cases = [
            ("util/xml/Xml.h", '#include "comp/oskayuq2/base/Status.h"\n',
             "util/xml/Xml.h:1: includes comp/oskayuq2/base/Status.h: comp/ stands below util/ in README.md's list"),
            ("rules-runtime/meta/Meta.h", '#include "comp/oskayuq2/base/Status.h"\n',
             "rules-runtime/meta/Meta.h:2: includes comp/oskayuq2/base/Status.h: comp/ stands below rules-runtime/"),
            ("rules-runtime/core/api/Api.h", '#include "rules-q41-2021/frame/Frame.h"\n',
             "rules-runtime/core/api/Api.h:3: includes rules-q41-2021/frame/Frame.h: rules-q41-2021/ stands below"),
            ("rules-q41-2021/frame/Frame.h", '#include "host/standin/StandIn.h"\n',
             "rules-q41-2021/frame/Frame.h:2: includes host/standin/StandIn.h: the libraries never include the "
             "stand-in host"),
            ("host/iface/Plugin.h", '#include "host/standin/StandIn.h"\n',
             "host/iface/Plugin.h:2: includes host/standin/StandIn.h: the libraries never include the stand-in host"),
            ("host/iface/Plugin.h", '#include "comp/oskayuq2/base/Status.h"\n',
             "host/iface/Plugin.h:2: includes comp/oskayuq2/base/Status.h: comp/ stands below host/"),
            ("comp/oskayuq2/print/run/Run.cpp", '#include "../../../../tools/oskahost/Main.cpp"\n',
             "comp/oskayuq2/print/run/Run.cpp:2: includes tools/oskahost/Main.cpp: the libraries never reach into "
             "tools/"),
        ]
        for path, text, fault in cases:
            with self.subTest(path=path, text=text):
                faults = self.faults_with(path, text)
                self.assertEqual(len(faults), 1, faults)
                self.assertTrue(faults[0].startswith(fault), faults[0])

    def test_a_path_behind_a_macro_or_a_comment_is_read_or_refused(self):
        standin = "includes host/standin/StandIn.h: the libraries never include the stand-in host"
        cases = [
            ('#define H "host/standin/StandIn.h"\n#include H\n', f"util/xml/Xml.h:2: {standin}"),
            ('#define H <host/standin/StandIn.h>\n#  include   H\n', f"util/xml/Xml.h:2: {standin}"),
            ('#include /* the host */ "host/standin/StandIn.h"\n', f"util/xml/Xml.h:1: {standin}"),
            ('# /* x */ include "host/standin/StandIn.h" // why\n', f"util/xml/Xml.h:1: {standin}"),
            ('#include \\\n  "host/standin/StandIn.h"\n', f"util/xml/Xml.h:1: {standin}"),
            ("#include OTHER_FILES_MACRO\n",
             "util/xml/Xml.h:1: includes OTHER_FILES_MACRO, whose path the check cannot read (write it out)"),
            ('#define H "host/standin/StandIn.h"\n#undef H\n#include H\n',
             "util/xml/Xml.h:3: includes H, whose path the check cannot read (write it out)"),
        ]
        for text, fault in cases:
            with self.subTest(text=text):
                self.assertEqual(self.faults_with("util/xml/Xml.h", text), [fault])

    def test_what_is_no_include_is_not_read_as_one(self):
        cases = [
            '// #include "host/standin/StandIn.h"\n',
            '/*\n#include "host/standin/StandIn.h"\n*/\n',
            '// a comment carried on \\\n#include "host/standin/StandIn.h"\n',
            'const char* k = "#include \\"host/standin/StandIn.h\\"";\n',
        ]
        for text in cases:
            with self.subTest(text=text):
                self.assertEqual(self.faults_with("util/xml/Xml.h", text), [])


if __name__ == "__main__":
    unittest.main()
