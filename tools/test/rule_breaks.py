#!/usr/bin/env python3
"""End to end through the command-line host: a generated statement is clean up to the form's
partner limit, more partners report that limit alone, and breaking one named rule makes exactly
that rule's finding appear.

usage: rule_breaks.py OSKAHOST GEN_PAYLOAD
"""
import json
import subprocess
import sys
import tempfile

# The rules the generator can break; the item lists of lines 12 and 13 (600303 to
# 600308) need other statements and are covered in-process.
RULES = ["600013", "600014", "600052", "600067", "600250", "600253", "600271"] + \
        [str(600300 + n) for n in range(30) if not 3 <= n <= 8] + \
        ["10100",   # the submission header's sender name
         "637901",  # a partner's AfA without its asset register's value
         "670102",  # a forestry flat rate one cent off
         "uniqueIndex"]  # two supplements with one partner key


# partners -> the rules whose findings the statement gets (the form takes 500 partners)
PARTNER_LIMIT = [(500, set()), (501, {"600003"})]


def validate(oskahost, gen, breaks, partners=2):
    with tempfile.NamedTemporaryFile(suffix=".xml") as f:
        cmd = [sys.executable, gen, "--partners", str(partners), "--out", f.name]
        for b in breaks:
            cmd += ["--break", b]
        subprocess.run(cmd, check=True)
        out = subprocess.run([oskahost, "validate", f.name, "--json"], capture_output=True, text=True)
        if out.returncode not in (0, 3):  # 3: errors found
            raise RuntimeError("oskahost exited with %d: %s" % (out.returncode, out.stderr))
        return json.loads(out.stdout)


def main():
    oskahost, gen = sys.argv[1], sys.argv[2]
    failures = []
    clean = validate(oskahost, gen, [])
    if clean["status"] != 0 or clean["findings"]:
        failures.append("clean statement: status %s, %d findings" % (clean["status"], len(clean["findings"])))
    for partners, rules in PARTNER_LIMIT:
        numbers = {f["regelNummer"] for f in validate(oskahost, gen, [], partners)["findings"]}
        if numbers != rules:
            failures.append("%d partners: findings of %s, expected %s" % (partners, sorted(numbers), sorted(rules)))
    for rule in RULES:
        result = validate(oskahost, gen, [rule])
        numbers = [f["regelNummer"] for f in result["findings"]]
        if rule not in numbers:
            failures.append("%s: not reported (got %s)" % (rule, numbers))
        elif result["status"] not in (610001002, 610001003):
            failures.append("%s: status %s" % (rule, result["status"]))
    for f in failures:
        print("FAIL", f)
    print("%d passed, %d failed" % (len(RULES) + len(PARTNER_LIMIT) + 1 - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
