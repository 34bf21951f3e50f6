#!/usr/bin/env python3
"""A packager's configure, -DBUILD_TESTING=OFF, on a machine without GoogleTest and Google Benchmark:
it succeeds without looking for either, and the build it writes makes the plug-in, the stand-in host
libraries and oskahost, and no test or benchmark program.

usage: configure_without_tests.py CMAKE SOURCE_DIR
"""
import re
import subprocess
import sys
import tempfile

from checklist import Checklist

SHIPPED = ["oskayuq2_zaru", "oskaapi", "oskaprint2", "oskahost"]
# What only the tests and benchmarks need.
LOOKS_FOR_TEST_LIBRARIES = re.compile(r"find_package\((GTest|benchmark)\b|include\(GoogleTest\)|gtest_discover_tests\(",
                                      re.IGNORECASE)
TEST_TARGET = re.compile(r"^\.\.\. (\w+_tests|\w+Bench|record_request|sax_parse)$", re.MULTILINE)


def main():
    cmake, source = sys.argv[1], sys.argv[2]
    check = Checklist()
    with tempfile.TemporaryDirectory() as build:
        trace = build + "/trace.txt"
        # The two packages made unfindable, as on a machine without them.
        r = subprocess.run([cmake, "-S", source, "-B", build, "-DBUILD_TESTING=OFF",
                            "-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON", "-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON",
                            "--trace-expand", "--trace-redirect=" + trace], capture_output=True, text=True,
                           timeout=600)
        check("configure", r.returncode == 0, r.stdout[-2000:] + r.stderr[-2000:])
        if r.returncode != 0:
            return check.report()
        with open(trace, encoding="utf-8", errors="replace") as f:
            looked = sorted({m.group(0) for m in LOOKS_FOR_TEST_LIBRARIES.finditer(f.read())})
        check("looks for no test library", not looked, str(looked))
        targets = subprocess.run([cmake, "--build", build, "--target", "help"], capture_output=True, text=True,
                                 timeout=120).stdout
        for t in SHIPPED:
            check("builds " + t, "... %s\n" % t in targets)
        check("builds no test or benchmark", not TEST_TARGET.findall(targets), str(TEST_TARGET.findall(targets)))
    return check.report()


if __name__ == "__main__":
    sys.exit(main())
