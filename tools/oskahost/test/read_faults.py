#!/usr/bin/env python3
"""How `validate` answers statements that are read wrongly or not at all: bytes that are not
UTF-8 in a value, documents in another encoding, envelopes that bind prefixes above the payload.

usage: read_faults.py OSKAHOST SOURCE_DIR
"""
import json
import os
import re
import subprocess
import sys
import tempfile
from xml.etree import ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "test"))
from checklist import Checklist  # noqa: E402

V11 = "http://www.oska.example/sorvikxml/schema/v11"
Q41 = "http://www.oska.example/sorvik/sorvikerklaerung/zaru/q41/v2021"
ENVELOPE_NAMES = ["Sorvik", "TransferHeader", "Verfahren", "DatenArt", "DatenTeil", "Nutzdatenblock",
                  "NutzdatenHeader", "NutzdatenTicket", "Empfaenger", "Nutzdaten"]
ENCODING_MESSAGE = ('[4] Fehler beim Lesen der XML-Daten: Falsches Encoding der XML-Daten: "%s". '
                    'Erwartetes Encoding ist "UTF-8"')


def validate(oskahost, path, *args):
    r = subprocess.run([oskahost, "--log", "4", "validate", path, *args], capture_output=True, timeout=120)
    return r.returncode, r.stdout.decode("utf-8"), r.stderr.decode("utf-8")


def prefixed(tag_names, prefix, text):
    """Every start and end tag of the names, written with the prefix."""
    return re.sub(r"<(/?)(%s)([ >/\n])" % "|".join(tag_names), r"<\1%s:\2\3" % prefix, text)


def envelope_prefixed(statement):
    """The envelope's elements prefixed, the prefix declared on its root."""
    text = prefixed(ENVELOPE_NAMES, "e", statement)
    return text.replace('<e:Sorvik xmlns="%s"' % V11, '<e:Sorvik xmlns:e="%s"' % V11, 1)


def payload_prefixed(statement):
    """The payload's elements prefixed, the prefix declared on the envelope's root."""
    start, end = statement.index("<Nutzdaten>") + len("<Nutzdaten>"), statement.index("</Nutzdaten>")
    names = sorted(set(re.findall(r"</?([A-Za-z_][\w.-]*)", statement[start:end])), key=len, reverse=True)
    body = prefixed(names, "q", statement[start:end]).replace('<q:Q41 xmlns="%s"' % Q41, "<q:Q41", 1)
    text = statement[:start] + body + statement[end:]
    return text.replace('<Sorvik xmlns="%s"' % V11, '<Sorvik xmlns="%s" xmlns:q="%s"' % (V11, Q41), 1)


def without_telenummer(report):
    report = json.loads(report)
    for entry in report["teleNummern"]:
        entry["teleNummer"] = "#"
    report.pop("out", None)
    return report


def element_names(path):
    """Every element of a written envelope as {namespace}name, in document order."""
    return [e.tag for e in ElementTree.parse(path).iter()]


def envelope_schema(oskahost, folder):
    """The schemas the plug-in hands out, written to the folder: the envelope's, which includes the others."""
    for name in subprocess.run([oskahost, "schema"], check=True, capture_output=True, text=True).stdout.split():
        subprocess.run([oskahost, "schema", name, "-o", os.path.join(folder, name)], check=True)
    return os.path.join(folder, "sorvik11_Q41_2021_extern.xsd")


def main():
    oskahost, source = sys.argv[1], sys.argv[2]
    samples = [os.path.join(source, "examples", n) for n in ("zaru_2021_partnership.xml",
                                                             "zaru_2021_with_findings.xml")]
    with open(samples[0], encoding="utf-8") as f:
        clean = f.read()
    check = Checklist()
    with tempfile.TemporaryDirectory() as tmp:
        schema = envelope_schema(oskahost, tmp)

        def schema_errors(path):
            r = subprocess.run(["xmllint", "--noout", "--schema", schema, path], capture_output=True, text=True)
            return "" if r.returncode == 0 else r.stderr[-300:]

        def write(name, data):
            path = os.path.join(tmp, name)
            with open(path, "wb") as f:
                f.write(data)
            return path

        # Lead bytes past U+10FFFF in a value: refused at their line and column (behind the sequence, as
        # the parser names a place), nothing written.
        field = "<E6000016>Holz"
        line = clean[:clean.index(field)].count("\n") + 1
        column = clean.index(field) - clean.rfind("\n", 0, clean.index(field)) + len(field) + 1
        for lead in (b"\xF5", b"\xF6", b"\xF7"):
            bad = clean.encode("utf-8").replace(field.encode(), field.encode() + lead + b"\x80\x80\x80", 1)
            out = os.path.join(tmp, "out.xml")
            code, stdout, log = validate(oskahost, write("lead.xml", bad), "--out", out)
            where = "in Zeile %d Spalte %d. Nachricht: \"invalid UTF-8 byte \\x%02X at line %d, column %d\"" % (
                line, column, lead[0], line, column)
            check("lead byte %r" % lead, code == 3 and "status: 610301006" in stdout and where in log
                  and not os.path.exists(out), "exit %d, %r, %r" % (code, stdout[-80:], log))

        # A character XML does not allow, in the declaration too: refused at its place, nothing written.
        nuls = clean.replace('<?xml version="1.0"', '<?xml version' + "\0" * 7 + '7="1.0"', 1)
        assert nuls != clean
        for name, text, where in (("NUL in the declaration", nuls, "Zeile 1 Spalte 15. Nachricht: \"invalid "
                                   "character U+0000 at line 1, column 15\""),
                                  ("U+0001 in a value", clean.replace(field, field + "\x01", 1),
                                   "Zeile %d Spalte %d. Nachricht: \"invalid character U+0001 at line %d, column %d\""
                                   % (line, column, line, column))):
            out = os.path.join(tmp, "out.xml")
            code, stdout, log = validate(oskahost, write("nul.xml", text.encode("utf-8")), "--out", out)
            check(name, code == 3 and "status: 610301006" in stdout and where in log and not os.path.exists(out),
                  "exit %d, %r, %r" % (code, stdout[-80:], log))

        # Prefixed attributes past the reader's bound on one element: refused before the parse, whose time
        # would grow with their square (seconds for 20,000), whether the statement is refused without them or not.
        attributes = "".join(' xmlns:p%d="urn:p:%d" p%d:a="v"' % (k, k, k) for k in range(20000))
        for element in ("Q41", "Nutzdaten"):
            at = re.search("<%s[ >]" % element, clean).start() + 1 + len(element)
            out = os.path.join(tmp, "out.xml")
            code, stdout, log = validate(oskahost, write("attributes.xml", (clean[:at] + attributes + clean[at:])
                                                         .encode("utf-8")), "--out", out)
            check("20000 prefixed attributes on " + element, code == 3 and "status: 610301006" in stdout and
                  "Das Element %s hat mehr als 256 Attribute" % element in log and not os.path.exists(out),
                  "exit %d, %r, %r" % (code, stdout[-80:], log))

        # XML 1.1: NEL and LS are white space between attributes, so 40,000 of them separated so are
        # refused by the bound as their blank-separated twin is, before the parse.
        v11 = clean.replace('<?xml version="1.0"', '<?xml version="1.1"', 1)
        assert v11 != clean
        at = re.search("<Nutzdaten[ >]", v11).start() + len("<Nutzdaten")
        for name, space in (("blank", " "), ("NEL", "\x85"), ("LS", "\u2028")):
            attributes = "".join('%sa%d="v"' % (space, k) for k in range(40000))
            out = os.path.join(tmp, "out.xml")
            code, stdout, log = validate(oskahost, write("separated.xml", (v11[:at] + attributes + v11[at:])
                                                         .encode("utf-8")), "--out", out)
            check("40000 %s-separated attributes in XML 1.1" % name, code == 3 and "status: 610301006" in stdout and
                  "Das Element Nutzdaten hat mehr als 256 Attribute" in log and not os.path.exists(out),
                  "exit %d, %r, %r" % (code, stdout[-80:], log[-200:]))

        # XML 1.1 with NEL or LS after the names of the envelope's elements reads, and is written back, as its
        # twin with blanks: the header's values stay their own, DatenTeil's own default namespace is rewritten
        # (not declared twice), and what is written reads again as XML (its Zusatz/Info mark refuses it after).
        twin = envelope_prefixed(v11).replace("<e:DatenTeil>", '<e:DatenTeil xmlns="urn:other">', 1)
        assert 'xmlns="urn:other">' in twin and '<e:NutzdatenHeader version="11">' in twin
        for name, space in (("blank", " "), ("NEL", "\x85"), ("LS", "\u2028"), ("CR NEL", "\r\x85")):
            text = twin.replace("<e:DatenTeil xmlns=", "<e:DatenTeil%sxmlns=" % space, 1).replace(
                '<e:NutzdatenHeader version="11">', '<e:NutzdatenHeader%sversion="11"%sxml:lang="de">' % (space, space))
            text = re.sub(r'<e:Empfaenger id="', '<e:Empfaenger%sid="' % space, text)
            out, again = os.path.join(tmp, "out11.xml"), os.path.join(tmp, "again11.xml")
            code, stdout, log = validate(oskahost, write("v11.xml", text.encode("utf-8")), "--out", out)
            written = open(out, encoding="utf-8").read() if os.path.exists(out) else ""
            reread = validate(oskahost, out, "--out", again) if written else (-1, "", "")
            check("XML 1.1, %s after the names, written back" % name,
                  code == 0 and written.startswith('<?xml version="1.1"') and [t.count('xmlns="') for t in re.findall(r"<e:DatenTeil[^>]*>", written)] == [1] and
                  re.search(r'<(e:)?NutzdatenHeader[^>]*version="11"', written) is not None and
                  "Fehler beim Lesen der XML-Daten" not in reread[2] and "Zusatz/Info" in reread[2],
                  "exit %d, again %d, %r" % (code, reread[0], (log + reread[2])[-300:]))

        # Tab and line ends in an attribute value, written as references: they survive the write-back
        # and a second read.
        header = '<NutzdatenHeader version="11">'
        assert header in clean
        text = clean.replace(header, '<NutzdatenHeader version="1&#9;1&#10;1&#13;1">', 1)
        out = os.path.join(tmp, "out.xml")
        code, stdout, log = validate(oskahost, write("references.xml", text.encode("utf-8")), "--out", out)
        versions = [e.get("version") for e in ElementTree.parse(out).iter("{%s}NutzdatenHeader" % V11)] \
            if os.path.exists(out) else []
        check("tab, LF and CR in an attribute value", code == 0 and versions == ["1\t1\n1\r1"],
              "exit %d, %r, %r" % (code, versions, log))

        # An XML 1.1 envelope: what 1.1 allows only as a reference (U+0001, U+0080) is written back as one,
        # raw NEL and LS in an attribute value read as blanks; the written envelope reads again.
        v11 = clean.replace('<?xml version="1.0"', '<?xml version="1.1"', 1)
        ticket = "<NutzdatenTicket>T-0001</NutzdatenTicket>"
        assert header in v11 and ticket in v11
        for name, text, written in (
                ("references only XML 1.1 allows", v11.replace(header, '<NutzdatenHeader version="1&#x80;1">', 1)
                 .replace(ticket, "<NutzdatenTicket>T-&#1;0001</NutzdatenTicket>", 1),
                 ['<NutzdatenHeader version="1&#128;1">', "<NutzdatenTicket>T-&#1;0001</NutzdatenTicket>"]),
                ("raw NEL and LS in a 1.1 attribute value", v11.replace(header, '<NutzdatenHeader version="1'
                                                                        '\u00851\u20281\r\u00851">', 1),
                 ['<NutzdatenHeader version="1 1 1 1">'])):
            out = os.path.join(tmp, "out.xml")
            code, stdout, log = validate(oskahost, write("v11.xml", text.encode("utf-8")), "--out", out)
            got = open(out, encoding="utf-8").read() if os.path.exists(out) else ""
            again = validate(oskahost, out)[2] if got else ""
            check(name, code == 0 and got.startswith('<?xml version="1.1"') and all(w in got for w in written)
                  and "Fehler beim Lesen der XML-Daten" not in again,
                  "exit %d, %r, %r" % (code, [line for line in got.splitlines() if "Nutzdaten" in line][:3], again))

        # Another encoding declared: the encoding message, whatever the bytes after the declaration.
        for encoding, data in (("ISO-8859-15", clean.replace('encoding="UTF-8"', 'encoding="ISO-8859-15"')
                                .encode("iso-8859-15")),
                               ("UTF-16", clean.replace('encoding="UTF-8"', 'encoding="UTF-16"').encode("utf-16"))):
            code, stdout, log = validate(oskahost, write("encoding.xml", data))
            check(encoding, code == 3 and "status: 610301006" in stdout and ENCODING_MESSAGE % encoding in log,
                  "exit %d, %r" % (code, log))

        # Prefixes bound above the payload: the same report as the unprefixed twin.
        for sample in samples:
            with open(sample, encoding="utf-8") as f:
                twin = f.read()
            twin_out, out = os.path.join(tmp, "twin-out.xml"), os.path.join(tmp, "prefixed-out.xml")
            expected = validate(oskahost, sample, "--json", "--out", twin_out)
            for how, text in (("envelope prefix", envelope_prefixed(twin)), ("payload prefix", payload_prefixed(twin))):
                name = "%s, %s" % (os.path.basename(sample), how)
                assert text != twin and (":Nutzdaten>" in text or ":Q41 " in text), name
                got = validate(oskahost, write("prefixed.xml", text.encode("utf-8")), "--json", "--out", out)
                check(name, got[0] == expected[0] and got[2] == expected[2] and
                      without_telenummer(got[1]) == without_telenummer(expected[1]),
                      "exit %d (%d), log %r" % (got[0], expected[0], got[2]))
                # The envelope written back keeps every element in its namespace, as the twin's does.
                check(name + ", written back", element_names(out) == element_names(twin_out),
                      "%s" % sorted(set(element_names(out)) ^ set(element_names(twin_out)))[:4])
            # DatenTeil declaring a default namespace of its own: the blocks written back are in the
            # envelope's namespace all the same, and the written envelope passes the envelope schema as the
            # input does.
            for default in ("urn:other", ""):
                name = "%s, envelope prefix, DatenTeil xmlns=%r" % (os.path.basename(sample), default)
                text = envelope_prefixed(twin).replace("<e:DatenTeil>", '<e:DatenTeil xmlns="%s">' % default, 1)
                assert 'xmlns="%s">' % default in text, name
                path = write("own_default.xml", text.encode("utf-8"))
                got = validate(oskahost, path, "--json", "--out", out)
                check(name, got[0] == expected[0] and element_names(out) == element_names(twin_out),
                      "exit %d, %s" % (got[0], sorted(set(element_names(out)) ^ set(element_names(twin_out)))[:4]))
                check(name + ", schema", schema_errors(path) == "" and schema_errors(out) == "", schema_errors(out))
    return check.report()


if __name__ == "__main__":
    sys.exit(main())
