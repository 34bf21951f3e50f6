#!/usr/bin/env python3
"""The installed tree on its own: installs into a temporary prefix, moves the tree elsewhere and runs
the installed command-line host there on a copy of the shipped sample, from another folder.

usage: install_relocated.py CMAKE BUILD_DIR SOURCE_DIR BUILD_OSKAHOST [--sanitized]

No installed program or library may hold a path of the build or source tree, with one exception in a
sanitizer build (--sanitized): the address sanitizer's records of instrumented globals name each
global's source file by its absolute path, and no compiler option maps those names (-ffile-prefix-map
reaches neither GCC's nor clang's). There a string that is exactly the path of a C or C++ source,
header or included table (the rule groups' .def files) of the trees is allowed; any other path, a data
path or a folder, still fails the test.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

from checklist import Checklist

CLEAN_SUMMARY = "0 Fehler, 0 Hinweise in 1 Nutzdatenblock; status: 0 (keine Fehler)"
INSTALLED = ["bin/oskahost", "liboskayuq2_zaru.so", "liboskaapi.so", "liboskaprint2.so",
             "steuernummer-definitionen.json", "2021_q41.xml"]


def find_installed(prefix, name):
    """The installed file NAME (a path below PREFIX, or a file name anywhere in it)."""
    if "/" in name:
        path = os.path.join(prefix, name)
        return path if os.path.isfile(path) else None
    for folder, _, files in os.walk(prefix):
        if name in files:
            return os.path.join(folder, name)
    return None


def is_elf(path):
    with open(path, "rb") as f:
        return f.read(4) == b"\x7fELF"


SOURCE_FILE = re.compile(rb"\.(c|cc|cpp|cxx|h|hh|hpp|ipp|inc|def)$")


def strings_naming(data, tree_path):
    """The NUL-delimited strings of DATA that hold TREE_PATH."""
    found, start = [], data.find(tree_path)
    while start >= 0:
        begin = data.rfind(b"\0", 0, start) + 1
        end = data.find(b"\0", start)
        end = len(data) if end < 0 else end
        found.append(data[begin:end])
        start = data.find(tree_path, end)
    return found


def sanitizer_record(string, tree_paths):
    """A source file's own path, as the sanitizer's records of globals keep it."""
    return (any(string.startswith(p.encode() + b"/") for p in tree_paths) and SOURCE_FILE.search(string)
            and os.path.isfile(string))


def build_paths_in(path, tree_paths, scratch, sanitized):
    """The strings naming a build or source path that PATH still holds once its debug information is
    stripped (in a sanitizer build, apart from the sanitizer's records of source files)."""
    stripped = os.path.join(scratch, os.path.basename(path) + ".stripped")
    subprocess.run(["objcopy", "--strip-debug", path, stripped], check=True)
    with open(stripped, "rb") as f:
        data = f.read()
    os.remove(stripped)
    held = sorted({s for p in tree_paths for s in strings_naming(data, p.encode())})
    return [s.decode(errors="replace") for s in held if not (sanitized and sanitizer_record(s, tree_paths))]


def search_paths(path):
    """The RPATH and RUNPATH entries of the ELF file PATH."""
    out = subprocess.run(["readelf", "-d", path], capture_output=True, text=True, check=True).stdout
    entries = []
    for line in out.splitlines():
        if "(RPATH)" in line or "(RUNPATH)" in line:
            entries += line.split("[", 1)[1].rstrip("]").split(":")
    return entries


def main():
    cmake, build, source, build_oskahost = sys.argv[1:5]
    sanitized = "--sanitized" in sys.argv[5:]
    tree_paths = sorted({os.path.realpath(build), os.path.realpath(source)})
    check = Checklist()

    # Neither the caller's library path nor a plug-in named in the environment may help.
    env = {k: v for k, v in os.environ.items() if k not in ("LD_LIBRARY_PATH", "OSKAHOST_PLUGIN")}
    with tempfile.TemporaryDirectory() as tmp:
        first = os.path.join(tmp, "first")
        r = subprocess.run([cmake, "--install", build, "--prefix", first], capture_output=True, text=True)
        check("cmake --install", r.returncode == 0, r.stdout + r.stderr)
        if r.returncode != 0:
            return check.report()
        for name in INSTALLED:
            path = find_installed(first, name)
            check("installed " + name, path is not None)
            if path and is_elf(path):
                rel = os.path.relpath(path, first)
                check(rel + " searches only beside itself",
                      all(e.startswith("$ORIGIN") for e in search_paths(path)), str(search_paths(path)))
                held = build_paths_in(path, tree_paths, tmp, sanitized)
                check(rel + " holds no build or source path", not held, str(held))

        # The tree moved as a whole: the first place is gone.
        prefix = os.path.join(tmp, "moved", "elsewhere")
        shutil.copytree(first, prefix, symlinks=True)
        shutil.rmtree(first)
        oskahost = os.path.join(prefix, "bin", "oskahost")
        plugin = find_installed(prefix, "liboskayuq2_zaru.so")
        work = os.path.join(tmp, "work")
        os.makedirs(work)
        shutil.copy(os.path.join(source, "examples", "zaru_2021_partnership.xml"), work)

        def run(*args, **extra):
            return subprocess.run([oskahost, *args], capture_output=True, text=True, timeout=120, cwd=work,
                                  env={**env, **extra})

        r = run("validate", "zaru_2021_partnership.xml")
        check("installed validate: exit", r.returncode == 0, "exit %d: %s" % (r.returncode, r.stderr))
        check("installed validate: summary", r.stdout.rstrip("\n").endswith(CLEAN_SUMMARY), r.stdout)

        built = subprocess.run([build_oskahost, "info"], capture_output=True, text=True, timeout=120).stdout
        r = run("info")
        check("installed info as the build tree's", r.returncode == 0 and r.stdout == built,
              "exit %d:\n%s\n--- build tree:\n%s" % (r.returncode, r.stdout, built))

        missing = os.path.join(tmp, "no-such-plugin.so")
        # name, arguments, environment, expected exit status
        overrides = [
            ("OSKAHOST_PLUGIN names the plug-in", ["info"], {"OSKAHOST_PLUGIN": missing}, 2),
            ("--plugin over OSKAHOST_PLUGIN", ["--plugin", plugin, "info"], {"OSKAHOST_PLUGIN": missing}, 0),
            ("--plugin names the plug-in", ["--plugin", missing, "info"], {}, 2),
        ]
        for name, args, extra, expected in overrides:
            r = run(*args, **extra)
            check(name, r.returncode == expected, "exit %d, expected %d: %s" % (r.returncode, expected, r.stderr))
            if expected == 2:
                check(name + ": says what is missing", missing in r.stderr, r.stderr)

    return check.report()


if __name__ == "__main__":
    sys.exit(main())
