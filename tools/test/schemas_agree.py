#!/usr/bin/env python3
"""The shipped and generated statements agree with the schemas that the plug-in hands out:
every file in examples/, the generators' output and the payload the writer writes back
validate against the embedded schemas (checked with xmllint).

usage: schemas_agree.py OSKAHOST GEN_FULL_PAYLOAD SOURCE_DIR
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile


def main():
    oskahost, gen_full, source = sys.argv[1:4]
    if not shutil.which("xmllint"):
        print("FAIL xmllint is missing (package libxml2-utils, scripts/install-deps.sh)")
        return 1
    with tempfile.TemporaryDirectory() as tmp:
        names = subprocess.run([oskahost, "schema"], check=True, capture_output=True, text=True).stdout.split()
        referenced = set()
        for name in names:
            path = os.path.join(tmp, name)
            subprocess.run([oskahost, "schema", name, "-o", path], check=True)
            with open(path, encoding="utf-8") as f:
                referenced.update(re.findall(r'schemaLocation="([^"]+)"', f.read()))
        top = [n for n in names if n not in referenced]
        if len(names) < 3 or len(top) != 1:
            print("FAIL schema names %s, top %s" % (names, top))
            return 1
        schema = os.path.join(tmp, top[0])

        statements = sorted(glob.glob(os.path.join(source, "examples", "*.xml")))
        gen = os.path.join(source, "tools", "gen_payload.py")
        generated = {
            "gen_payload.xml": [sys.executable, gen],
            "gen_payload_all_rows.xml": [sys.executable, gen, "--partners", "3", "--rows", "3", "--rows-all"],
            "gen_full_payload.xml": [gen_full],
            "gen_full_payload_all_sections.xml": [gen_full, "--partners", "2", "--rows", "2", "--sections",
                                                  "ZARU,AVZARU,SZ,SE,AVSE,ER,LuF"],
        }
        for name, cmd in generated.items():
            path = os.path.join(tmp, name)
            with open(path, "w", encoding="utf-8") as f:
                subprocess.run(cmd, check=True, stdout=f)
            statements.append(path)
        for example in sorted(glob.glob(os.path.join(source, "examples", "*.xml"))):
            written = os.path.join(tmp, "written_" + os.path.basename(example))
            subprocess.run([oskahost, "validate", example, "--out", written], capture_output=True)
            statements.append(written)

        failures = 0
        for path in statements:
            r = subprocess.run(["xmllint", "--noout", "--schema", schema, path], capture_output=True, text=True)
            if r.returncode != 0 or not os.path.exists(path):
                failures += 1
                print("FAIL", os.path.basename(path))
                print("\n".join(r.stderr.splitlines()[:10]))
        print("%d statements, %d failed" % (len(statements), failures))
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
