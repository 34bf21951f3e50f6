#!/usr/bin/env python3
"""The command-line host as a script uses it: exit statuses, the JSON report and the text summary.

usage: oskahost_cli.py OSKAHOST SOURCE_DIR ENVELOPE_DEPTH_H
"""
import json
import os
import re
import subprocess
import sys
import tempfile
from xml.etree import ElementTree

from checklist import finish


def run(oskahost, *args):
    try:
        return subprocess.run([oskahost, *args], capture_output=True, text=True, errors="replace", timeout=60)
    except subprocess.TimeoutExpired:
        return subprocess.CompletedProcess(args, None, "", "did not end")


# An envelope whose internal DTD would expand into some 60 GB of text.
ENTITY_FLOOD = ('<?xml version="1.0"?>\n<!DOCTYPE Sorvik [\n<!ENTITY a "' + "a" * 80 + '">\n' +
                "".join('<!ENTITY %s "%s">\n' % (n, ("&%s;" % p) * 30) for p, n in zip("abcde", "bcdef")) +
                ']>\n<Sorvik xmlns="http://www.oska.example/sorvikxml/schema/v11"><DatenTeil><Nutzdatenblock>'
                '<NutzdatenHeader><NutzdatenTicket>&f;</NutzdatenTicket></NutzdatenHeader></Nutzdatenblock>'
                '</DatenTeil></Sorvik>\n')


def nested(depth, inner=""):
    return "<A>" * depth + inner + "</A>" * depth


DEEP = 200000


def envelope_max_depth(header):
    """The envelope depth the build worked out from the form's metadata (the generated header)."""
    with open(header, encoding="utf-8") as f:
        return int(re.search(r"ENVELOPE_MAX_DEPTH = (\d+);", f.read()).group(1))


def depth_of(path, tag):
    """How deep the first element named `tag` stands in the document, the root at 1."""
    def walk(element, depth):
        if element.tag.rsplit("}", 1)[-1] == tag:
            return depth
        return next(filter(None, (walk(child, depth + 1) for child in element)), None)
    return walk(ElementTree.parse(path).getroot(), 1)


def deep_envelopes(minimal):
    """Envelopes nested far deeper than the form: the plug-in refuses each as it opens."""
    field = "<E6000016>Beispiel GbR</E6000016>"
    ticket = "<NutzdatenTicket>T-0001</NutzdatenTicket>"
    assert field in minimal and ticket in minimal
    rows = ("<BEin><USt_StPflicht>" + "<Einz>" * DEEP + "<E6000403>1,00</E6000403>" + "</Einz>" * DEEP +
            "</USt_StPflicht></BEin>")
    return [
        ("inside a field", minimal.replace(field, "<E6000016>" + nested(DEEP, "1") + "</E6000016>")),
        ("inside the envelope header", minimal.replace(ticket, ticket + nested(DEEP))),
        ("of repeated payload containers", minimal.replace("</Allg>", "</Allg>" + rows)),
    ]


def variant(source, target, old, new):
    """A copy of the statement `source` with one text replaced, as `target`."""
    with open(source, encoding="utf-8") as f:
        text = f.read()
    assert old in text
    with open(target, "w", encoding="utf-8") as f:
        f.write(text.replace(old, new))
    return target




def main():
    oskahost, source, depth_header = sys.argv[1], sys.argv[2], sys.argv[3]
    clean = os.path.join(source, "examples/zaru_2021_partnership.xml")
    faulty = os.path.join(source, "examples/zaru_2021_with_findings.xml")
    two_blocks = os.path.join(source, "comp/oskayuq2/test/data/envelope_two_blocks.xml")
    failures = []

    def check(name, ok, detail=""):
        if not ok:
            failures.append("%s %s" % (name, detail))

    with tempfile.TemporaryDirectory() as tmp:
        # The clean sample with the recipient kind "L": content error 10422, the block still validated.
        kind_l = variant(clean, os.path.join(tmp, "kind_l.xml"), '<Empfaenger id="F">', '<Empfaenger id="L">')
        written = os.path.join(tmp, "written.xml")
        flood = os.path.join(tmp, "entity_flood.xml")
        with open(flood, "w", encoding="utf-8") as f:
            f.write(ENTITY_FLOOD)

        # name, arguments, expected exit status
        exits = [
            ("clean statement", ["validate", clean], 0),
            ("statement with findings", ["validate", faulty], 3),
            ("recipient kind L", ["validate", kind_l], 3),
            ("two blocks refused", ["validate", two_blocks], 3),
            ("entity flood refused, not expanded", ["validate", flood], 3),
            ("service failure (test date no date)", ["validate", clean, "--test-date", "20211399"], 1),
            ("missing file", ["validate", os.path.join(tmp, "no_such_file.xml")], 2),
            ("unknown option", ["validate", clean, "--frobnicate"], 2),
            ("unknown command", ["frobnicate"], 2),
            ("log level out of range", ["--log", "9", "info"], 2),
            ("no command", [], 2),
            ("help", ["--help"], 0),
            ("command help", ["validate", "--help"], 0),
            ("unknown schema", ["schema", "no-such.xsd"], 2),
            ("select list of a field without one", ["selectlist", "E6000016"], 1),
            ("select lists, no field has one", ["selectlist"], 1),
        ]
        for name, args, expected in exits:
            got = run(oskahost, *args).returncode
            check(name, got == expected, "exit %d, expected %d" % (got, expected))

        for args in (["selectlist", "E6000016"], ["selectlist"]):
            out = run(oskahost, *args).stdout
            check(" ".join(args) + " says what the code means", out == "status: 610001008 (keine Auswahlliste)\n", out)

        for args in (["--help"], ["validate", "--help"]):
            out = run(oskahost, *args).stdout
            check(" ".join(args) + " names the exit statuses", "Exit status" in out and "3" in out, out)

        # Deep nesting: refused with the reading error, and the command ends as soon as the plug-in.
        with open(os.path.join(source, "comp/oskayuq2/test/data/envelope_minimal.xml"), encoding="utf-8") as f:
            minimal = f.read()
        for where, text in deep_envelopes(minimal):
            path = os.path.join(tmp, "deep.xml")
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            r = run(oskahost, "validate", path)
            last = r.stdout.splitlines()[-1:]
            check("200000 levels " + where, r.returncode == 3 and last and "status: 610301006" in last[0],
                  "exit %s: %s" % (r.returncode, last))

        # A byte that is not UTF-8, in line 3: logged at line 3, escaped, in a log line that is UTF-8.
        bad = os.path.join(tmp, "bad_byte.xml")
        with open(bad, "wb") as f:
            f.write(minimal.encode("utf-8").replace(b'<TransferHeader version="11">', b'<TransferHeader version="1\xff1">'))
        log = subprocess.run([oskahost, "--log", "4", "validate", bad], capture_output=True, timeout=60).stderr
        try:
            line = log.decode("utf-8")
        except UnicodeDecodeError as e:
            line = "not UTF-8: %s" % e
        check("bad byte in line 3", "in Zeile 3 Spalte 30. Nachricht: \"invalid UTF-8 byte \\xFF at line 3, column 30\"" in line,
              line)

        # The report names the blocks the plug-in read up to its refusal: levels nested below the first
        # block's field bring the envelope to the deepest the form allows (accepted) or one deeper (refused).
        with open(two_blocks, encoding="utf-8") as f:
            two = f.read()
        allowed = envelope_max_depth(depth_header) - depth_of(two_blocks, "E6000016")
        for levels, tickets in ((allowed, ["T-0001", "T-0002"]), (allowed + 1, ["T-0001"])):
            path = os.path.join(tmp, "nested_%d.xml" % levels)
            with open(path, "w", encoding="utf-8") as f:
                f.write(two.replace("<E6000016>Beispiel GbR</E6000016>",
                                    "<E6000016>" + nested(levels, "1") + "</E6000016>", 1))
            report = json.loads(run(oskahost, "validate", path, "--json").stdout)
            check("nesting by %d: tickets" % levels, report["nutzdatenTickets"] == tickets, str(report))

        # JSON: one object that a JSON parser reads, with every value.
        r = run(oskahost, "validate", kind_l, "--json", "--out", written)
        report = json.loads(r.stdout)
        check("kind L: content error 10422", {"fehlernummer": 10422, "nutzdatenTicket": "T-0001"} in report["inhaltsfehler"],
              str(report["inhaltsfehler"]))
        check("kind L: status", report["status"] == 610001002 and report["statusText"] == "Fehler gefunden",
              "%s %s" % (report["status"], report["statusText"]))
        check("kind L: out file", report["out"] == written and os.path.exists(written), str(report["out"]))
        for key in ("teleNummern", "ordnungsbegriffe", "nutzdatenTickets", "findings"):
            check("kind L: key " + key, isinstance(report.get(key), list), str(report.get(key)))

        report = json.loads(run(oskahost, "validate", faulty, "--json").stdout)
        keys = ["kind", "nutzdatenTicket", "feld", "letzterIndex", "ersterIndex", "vordruckZeilennummer",
                "indexFelder", "usb", "privateKennnummer", "regelPfad", "regelNummer", "text"]
        check("findings carry all values", report["findings"] and all(list(f) == keys for f in report["findings"]),
              str(report["findings"][:1]))
        check("findings name their rule and field",
              all(f["regelNummer"] and f["feld"] and f["text"] for f in report["findings"]))

        report = json.loads(run(oskahost, "validate", two_blocks, "--json").stdout)
        check("two blocks: both tickets", report["nutzdatenTickets"] == ["T-0001", "T-0002"], str(report))
        check("two blocks: status", report["status"] == 610301110, str(report["status"]))

        # Text: findings grouped by block, and the summary line last.
        lines = run(oskahost, "validate", faulty).stdout.splitlines()
        check("summary line", lines and lines[-1].startswith("%d Fehler, " % sum(l.startswith("Fehler ") for l in lines))
              and lines[-1].endswith("in 1 Nutzdatenblock; status: 610001002 (Fehler gefunden)"), str(lines[-1:]))
        lines = run(oskahost, "validate", clean).stdout.splitlines()
        check("clean summary", lines[-1:] == ["0 Fehler, 0 Hinweise in 1 Nutzdatenblock; status: 0 (keine Fehler)"],
              str(lines))
        lines = run(oskahost, "validate", two_blocks).stdout.splitlines()
        check("two blocks grouped", lines[:2] == ["Nutzdatenblock T-0001:", "Nutzdatenblock T-0002:"] and
              lines[-1].endswith("in 2 Nutzdatenblöcken; status: 610301110 (mehrere Nutzdatenblöcke nicht erlaubt)"),
              str(lines))
        # Files that cannot be read or written: exit 2 with the system's reason; print stops before printing
        # when its folder cannot be made, and a block file it cannot write still fails the command.
        missing = os.path.join(tmp, "no_such_file.xml")
        a_file = os.path.join(tmp, "a_file")
        open(a_file, "w").close()
        clash = os.path.join(tmp, "clash")
        os.makedirs(os.path.join(clash, "block-0.json"))
        io_errors = [
            (["validate", missing], "cannot read %s: No such file or directory" % missing),
            (["validate", tmp], "cannot read %s: Is a directory" % tmp),
            (["print", missing, "--json"], "cannot read %s: No such file or directory" % missing),
            (["validate", clean, "--out", os.path.join(tmp, "none", "w.xml")],
             "cannot write %s: No such file or directory" % os.path.join(tmp, "none", "w.xml")),
            (["print", clean, "--out", a_file], "cannot write %s: " % a_file),
            (["print", clean, "--out", os.path.join(a_file, "sub")], "cannot write %s: " % os.path.join(a_file, "sub")),
            (["print", clean, "--out", clash], "cannot write %s: Is a directory" % os.path.join(clash, "block-0.json")),
        ]
        for args, message in io_errors:
            r = run(oskahost, *args)
            check(" ".join(args[:1] + args[2:]) + " on " + args[1], r.returncode == 2 and message in r.stderr and
                  r.stdout == "", "exit %d, stdout %r, stderr %r" % (r.returncode, r.stdout[:80], r.stderr))

        # The text numbers the blocks as their files are numbered; one block is one.
        numbered = os.path.join(tmp, "numbered")
        lines = run(oskahost, "print", two_blocks, "--out", numbered).stdout.splitlines()
        files = sorted(n for n in os.listdir(numbered) if n.endswith(".json"))
        check("print numbers blocks as their files", [l.split(":")[0] for l in lines[:2]] ==
              ["block %s" % n[len("block-"):-len(".json")] for n in files] and files == ["block-0.json", "block-1.json"],
              "%s %s" % (lines, files))
        lines = run(oskahost, "print", clean).stdout.splitlines()
        check("one block printed", lines[-1:] and lines[-1].startswith("1 block printed; status: 0"), str(lines))

        # A PDF name: the folder as given (UTF-8), the ticket as the plug-in converts it into Windows-1252;
        # the output shows it as UTF-8.
        umlaut = variant(two_blocks, os.path.join(tmp, "umlaut.xml"), "T-0002", "Ü1")
        folder = os.path.join(tmp, "Öl")
        name = os.path.join(folder, "umlaut_Ü1.pdf").replace("/", "\\")
        r = run(oskahost, "print", umlaut, "--out", folder, "--json")
        pdf_names = [rec["pdf"] for rec in json.loads(r.stdout)["records"]] if r.returncode == 0 else []
        check("PDF name in the JSON", pdf_names[1:] == [name], str(pdf_names))
        with open(os.path.join(folder, "block-1.json"), encoding="utf-8", errors="replace") as f:
            check("PDF name in the block file", json.load(f)["pdf"] == name)
        lines = run(oskahost, "print", umlaut).stdout.splitlines()
        check("PDF name in the text", lines[1:2] == ["block 1: umlaut_Ü1.pdf, 1 fields printed"], str(lines))

        out = run(oskahost, "--plugin", "/nonexistent.so", "validate", clean)
        check("plug-in that does not load", out.returncode == 2 and "cannot load" in out.stderr, out.stderr)

    return finish(failures)


if __name__ == "__main__":
    sys.exit(main())
