#!/usr/bin/env python3
"""Prints a statement through the command-line host and compares the engine's
record (the global variables and "feld.wert" of every printed field, per block)
with a recorded one.

usage: print_golden.py OSKAHOST STATEMENT GOLDEN.json [--record]

The issue date follows the machine's clock when the case has no transmission
time, so it is left out of the comparison.
"""
import json
import subprocess
import sys

UHRABHAENGIG = {"export.meta.ausfertigungsdatum"}


def auszug(records):
    bloecke = []
    for r in records:
        bloecke.append({
            "pdf": r["pdf"],
            "globals": {k: v for k, v in sorted(r["globals"].items()) if k not in UHRABHAENGIG},
            "fields": [[f["id"], f["indices"], f["variables"].get("feld.wert")] for f in r["fields"]],
        })
    return bloecke


def main(argv):
    if len(argv) not in (4, 5):
        sys.exit(__doc__)
    oskahost, statement, golden = argv[1:4]
    lauf = subprocess.run([oskahost, "print", statement, "--json"], capture_output=True, text=True)
    if lauf.returncode != 0:
        sys.exit(f"oskahost print failed ({lauf.returncode}): {lauf.stdout}{lauf.stderr}")
    antwort = json.loads(lauf.stdout)
    if antwort["status"] != 0:
        sys.exit(f"print status {antwort['status']}")
    ist = auszug(antwort["records"])
    if len(argv) == 5 and argv[4] == "--record":
        with open(golden, "w", encoding="utf-8") as f:
            json.dump(ist, f, ensure_ascii=False, indent=1)
            f.write("\n")
        return
    with open(golden, encoding="utf-8") as f:
        soll = json.load(f)
    if ist != soll:
        for i, (a, b) in enumerate(zip(soll, ist)):
            for key in ("pdf", "globals", "fields"):
                if a[key] != b[key]:
                    print(f"block {i}: {key} differs")
                    if key == "globals":
                        for k in sorted(set(a[key]) | set(b[key])):
                            if a[key].get(k) != b[key].get(k):
                                print(f"  {k}: {a[key].get(k)!r} -> {b[key].get(k)!r}")
        if len(soll) != len(ist):
            print(f"{len(soll)} blocks recorded, {len(ist)} printed")
        sys.exit(f"the print record differs from {golden}; re-record with --record if the change is intended")


if __name__ == "__main__":
    main(sys.argv)
