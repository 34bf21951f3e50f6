#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target and the dictionary of the form's element names.

usage: make_seeds.py SOURCE_DIR OUT_DIR
OUT_DIR/seeds/<target>/ gets the shipped statement, the test fixtures and hand-made hostile
inputs; OUT_DIR/q41.dict the element and attribute names of the form and the envelope.
"""
import glob
import hashlib
import os
import re
import subprocess
import sys
from xml.sax.saxutils import escape

src, out = sys.argv[1], sys.argv[2]
TARGETS = ["FuzzRequest", "FuzzPrint", "FuzzTaxXmlReader", "FuzzXmlReader", "FuzzRoundTrip", "FuzzWriteBack"]
ENVELOPE_NS = "http://www.oska.example/sorvikxml/schema/v11"
Q41_NS = "http://www.oska.example/sorvik/sorvikerklaerung/zaru/q41/v2021"


def envelope(payload, header_extra="", tickets=("T-1",)):
    """One payload block per ticket, each with the same payload."""
    blocks = "".join('<Nutzdatenblock><NutzdatenHeader version="11">'
                     '<NutzdatenTicket>%s</NutzdatenTicket><Empfaenger id="F">2801</Empfaenger>%s</NutzdatenHeader>'
                     '<Nutzdaten>%s</Nutzdaten></Nutzdatenblock>' % (escape(t), header_extra, payload) for t in tickets)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<Sorvik xmlns="%s" version="11">'
            '<TransferHeader version="11"><Verfahren>SorvikErklaerung</Verfahren><DatenArt>ZARU</DatenArt>'
            '</TransferHeader><DatenTeil>%s</DatenTeil></Sorvik>\n') % (ENVELOPE_NS, blocks)


def q41(body):
    return '<Q41 xmlns="%s" version="2021">%s</Q41>' % (Q41_NS, body)


def vorsatz(extra=""):
    return ("<Vorsatz><Unterfallart>77</Unterfallart><Vorgang>01</Vorgang><StNr>2801012345678</StNr>"
            "<Zeitraum>2021</Zeitraum><AbsName>A</AbsName>%s</Vorsatz>" % extra)


def nested(depth, name, inner):
    return "<%s>" % name * depth + inner + "</%s>" % name * depth


def hostile_payloads():
    """Nutzdaten elements meant to hurt: nesting, entities, bad bytes, huge and odd numbers."""
    yield "deep_payload", "<Nutzdaten>" + q41(nested(300, "ZARU", "1")) + "</Nutzdaten>"
    yield "deep_transparent", nested(300, "Nutzdaten", q41(vorsatz()))
    yield "entity_bomb", ('<!DOCTYPE Q41 [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;">'
                          '<!ENTITY c "&b;&b;&b;&b;&b;&b;">]><Nutzdaten>' + q41("<ZARU><Allg><E6000016>&c;"
                          "</E6000016></Allg></ZARU>") + "</Nutzdaten>")
    yield "external_entity", ('<!DOCTYPE Q41 [<!ENTITY x SYSTEM "file:///etc/passwd">]><Nutzdaten>'
                              + q41("<ZARU><Allg><E6000016>&x;</E6000016></Allg></ZARU>") + "</Nutzdaten>")
    yield "invalid_utf8", ("<Nutzdaten>" + q41("<ZARU><Allg><E6000016>\udcff\udcfe</E6000016></Allg></ZARU>")
                           + "</Nutzdaten>")
    # Lead bytes past U+10FFFF and a sequence cut off at the end: the parser would drop both unnoticed.
    yield "above_max_code_point", ("<Nutzdaten>" + q41("<ZARU><Allg><E6000016>Holz\udcf5\udc80\udc80\udc80werk"
                                                       "</E6000016><E6000025>\udcf7\udcbf\udcbf\udcbf</E6000025>"
                                                       "</Allg></ZARU>") + "</Nutzdaten>")
    yield "truncated_at_end", "<Nutzdaten>" + q41(vorsatz()) + "</Nutzdaten>\udcce"
    yield "prefixed_payload", ('<Nutzdaten><q:Q41 xmlns:q="%s" version="2021"><q:Vorsatz><q:Zeitraum>2021</q:Zeitraum>'
                               '</q:Vorsatz><ZARU><q:Allg><E6000016>A</E6000016></q:Allg></ZARU></q:Q41></Nutzdaten>'
                               % Q41_NS)
    for number in ["0", "100", "99999", "100000", "9" * 400, "-" + "9" * 40, "1e999", "0,00000000001"]:
        yield "number_" + hashlib.md5(number.encode()).hexdigest()[:6], (
            "<Nutzdaten>" + q41(vorsatz() + "<ZARU><Allg><E6000602>%s</E6000602><E6000603>%s</E6000603>"
                                "</Allg><BEin><Weitere_Angabe><E6001201>%s</E6001201></Weitere_Angabe></BEin></ZARU>"
                                % (number, number, number)) + "</Nutzdaten>")
    yield "repeated_partners", "<Nutzdaten>" + q41(vorsatz() + "<SE><Allg><E7>1</E7></Allg></SE>" * 100) + "</Nutzdaten>"
    yield "empty_elements", "<Nutzdaten>" + q41("<Vorsatz/><ZARU><Allg/><Allg></Allg></ZARU><ZARU/>") + "</Nutzdaten>"
    yield "unmodelled_field", "<Nutzdaten>" + q41(vorsatz("<Datum>1</Datum>")) + "</Nutzdaten>"
    yield "attributes", ('<Nutzdaten>' + q41('<Anhaenge version="2"><X alias="a" referenzId="r" z="1"><F>1</F></X>'
                                             '</Anhaenge>') + '</Nutzdaten>')
    yield "carriage_return", "<Nutzdaten>" + q41(vorsatz("<AbsStr>a&#13;b\r\nc&#x9;</AbsStr>")) + "</Nutzdaten>"


def print_cases(statement):
    """The print tests' block and ticket cases, each around the statement's payload."""
    for name, tickets in [("one_block_slash_ticket", ["A/B"]), ("one_block_dot_dot", [".."]),
                          ("two_blocks", ["T1", "T2"]), ("two_blocks_same_ticket", ["T1", "T1"]),
                          ("three_blocks_repeated_ticket", ["T1", "T2", "T1"]), ("case_only", ["t1", "T1"]),
                          ("several_blocks_steering_ticket", ["T1", "..\\..\\evil"]),
                          ("several_blocks_empty_ticket", ["", "T2"]), ("non_ascii_ticket", ["T\u00e4", "T\u2713"])]:
        yield "print_" + name, envelope(statement, tickets=tickets)


def large_statements():
    """Statements of 35 and 50 kB and one long value: the request targets grow no input past their largest seed."""
    gen = [sys.executable, os.path.join(src, "tools", "gen_payload.py")]
    for partners in (20, 30):
        yield "partners_%d" % partners, subprocess.run(gen + ["--partners", str(partners)], check=True,
                                                       capture_output=True).stdout
    yield "long_value", subprocess.run(gen + ["--partners", "2", "--name", "Holzwerk " * 1500], check=True,
                                       capture_output=True).stdout


def payload_of(text):
    m = re.search(r"<Nutzdaten>.*?</Nutzdaten>", text, re.S)
    return m.group(0) if m else None


def write(target, name, data):
    d = os.path.join(out, "seeds", target)
    os.makedirs(d, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8", "surrogateescape")
    with open(os.path.join(d, name), "wb") as f:
        f.write(data)


shipped = sorted(glob.glob(os.path.join(src, "examples", "*.xml")) +
                 glob.glob(os.path.join(src, "comp", "oskayuq2", "test", "data", "*")) +
                 glob.glob(os.path.join(src, "tools", "test", "data", "*.xml")))
for path in shipped:
    if not os.path.isfile(path) or os.path.getsize(path) > 256 * 1024:
        continue
    name = os.path.basename(path)
    data = open(path, "rb").read()
    write("FuzzRequest", name, data)
    write("FuzzPrint", name, data)
    write("FuzzWriteBack", name, data)
    write("FuzzXmlReader", name, b"\x01" + data)
    payload = payload_of(data.decode("utf-8", "surrogateescape"))
    if payload:
        write("FuzzTaxXmlReader", name, payload)
        write("FuzzRoundTrip", name, payload)

for name, payload in hostile_payloads():
    write("FuzzTaxXmlReader", name, payload)
    write("FuzzRoundTrip", name, payload)
    inner = payload[len("<Nutzdaten>"):-len("</Nutzdaten>")] if payload.startswith("<Nutzdaten>") else payload
    write("FuzzRequest", name, envelope(inner) if not inner.startswith("<!DOCTYPE") else payload)
sample_payload = payload_of(open(os.path.join(src, "examples", "zaru_2021_partnership.xml"), encoding="utf-8").read())
for name, text in print_cases(sample_payload[len("<Nutzdaten>"):-len("</Nutzdaten>")]):
    write("FuzzPrint", name, text)
for name, data in large_statements():
    write("FuzzRequest", name, data)
    write("FuzzPrint", name, data)
write("FuzzRequest", "deep_envelope", '<Sorvik xmlns="%s">' % ENVELOPE_NS + nested(300, "DatenTeil", "") + "</Sorvik>")
write("FuzzRequest", "two_blocks_zusatz", envelope(q41(vorsatz()), "<Zusatz><Info/><Info>#!x</Info></Zusatz>"))
write("FuzzRequest", "truncated_at_end", envelope(q41(vorsatz())) + "\udcce")
# Prefixes declared above the payload element: on the envelope's root, for its own elements and the payload's.
write("FuzzRequest", "prefixed_envelope",
      re.sub(r"<(/?)(Sorvik|TransferHeader|Verfahren|DatenArt|DatenTeil|Nutzdatenblock|NutzdatenHeader|"
             r"NutzdatenTicket|Empfaenger|Nutzdaten)([ >])", r"<\1e:\2\3",
             envelope(q41(vorsatz()))).replace('<e:Sorvik xmlns=', '<e:Sorvik xmlns:e='))
write("FuzzRequest", "prefix_for_the_payload",
      envelope('<q:Q41 version="2021"><q:Vorsatz><q:Zeitraum>2021</q:Zeitraum></q:Vorsatz></q:Q41>')
      .replace('<Sorvik xmlns="%s"' % ENVELOPE_NS, '<Sorvik xmlns="%s" xmlns:q="%s"' % (ENVELOPE_NS, Q41_NS)))
# Found by FuzzRequest: NUL bytes in the declaration, which the parser let pass.
nul_declaration = envelope(q41(vorsatz())).replace('<?xml version="1.0"', '<?xml version' + "\0" * 7 + '7="1.0"', 1)
write("FuzzRequest", "nul_in_declaration", nul_declaration)
write("FuzzXmlReader", "nul_in_declaration", b"\x01" + nul_declaration.encode())
# Found by FuzzRequest: a version whose value runs over the declaration's end, which the parser let pass.
open_version = envelope(q41(vorsatz())).replace('<?xml version="1.0"', '<?xml version="1.>\n<E6006801>5348,99</E6006801>0"', 1)
write("FuzzRequest", "version_past_declaration", open_version)
write("FuzzXmlReader", "version_past_declaration", b"\x01" + open_version.encode())
# The write-back: header values that need references, in XML 1.0 and 1.1, raw line ends in 1.1,
# an envelope whose DatenTeil is given the default namespace of the blocks written back.
clean = envelope(q41(vorsatz()))
v11 = clean.replace('<?xml version="1.0"', '<?xml version="1.1"', 1)
for name, text in (("v10_references", clean.replace("T-1", "T-&#13;1&#x85;&lt;&amp;", 1)
                    .replace('<NutzdatenHeader version="11">', '<NutzdatenHeader version="1&#9;1&#xA0;&quot;">', 1)),
                   ("v11_references", v11.replace("T-1", "T-&#1;1&#x80;&#x2028;", 1)
                    .replace('<NutzdatenHeader version="11">', '<NutzdatenHeader version="1&#x7F;1&#x85;">', 1)),
                   ("v11_raw_line_ends", v11.replace("T-1", "T-\u00851\r\u00852\u20283", 1)
                    .replace('<NutzdatenHeader version="11">', '<NutzdatenHeader version="1\u00851\u20281\r\u00851">', 1)),
                   ("datenteil_default_namespace", clean.replace("<DatenTeil>", '<DatenTeil xmlns="urn:other">', 1)
                    .replace("<Nutzdatenblock>", '<Nutzdatenblock xmlns="%s">' % ENVELOPE_NS))):
    assert text != clean and text != v11, name
    write("FuzzWriteBack", name, text)
write("FuzzXmlReader", "deep_descendants", b"\x00" + nested(2000, "a", "<Info>x</Info>").encode())
write("FuzzXmlReader", "deep_limited", b"\x01" + nested(2000, "a", "").encode())
write("FuzzXmlReader", "bom_utf16", b"\x00\xff\xfe" + "<r/>".encode("utf-16-le"))

# The start-tag reading against the parser: XML 1.1's NEL, LS and CR NEL between names and
# attributes, UTF-16 both ways, an 8-bit code page (0x85 is NEL in ISO 8859-1, not in windows-1252).
tags11 = '<r\x85a="1"\u2028b=\'2\'\r\x85c\x85=\u2028"3"><e:x\u2028xmlns:e="urn:e"\x85/><s\r\n\x85t=""/></r>'
write("FuzzTagReading", "xml11_utf8", b"\x00" + ('<?xml version="1.1" encoding="UTF-8"?>' + tags11).encode())
write("FuzzTagReading", "xml11_undeclared_encoding", b"\x01" + ('<?xml version="1.1"?>' + tags11).encode())
write("FuzzTagReading", "xml10_utf8", b"\x00" + '<r a="1"\tb=\'2\'\r\nc = "3"><x y="&lt;"/></r>'.encode())
for codec, mark in (("utf-16-le", b"\xff\xfe"), ("utf-16-be", b"\xfe\xff")):
    write("FuzzTagReading", "xml11_" + codec, b"\x01" + mark + ('<?xml version="1.1" encoding="UTF-16"?>' + tags11 +
                                                           '<!--\u3e00--><\u3e00 \u3d22="v"/>').encode(codec))
write("FuzzTagReading", "xml11_latin1", b"\x01" + ('<?xml version="1.1" encoding="ISO-8859-1"?><r\x85a="\xe4"\x85\xe9=""/>')
      .encode("latin-1"))
# Found by FuzzTagReading: a code page under a name its transcoder knows loosely, whose 0x85 is NEL.
write("FuzzTagReading", "xml11_loose_latin1_name",
      b'\x01<?xml version="1.1" encoding="ISO-8-859-1"?><r\xcb1\xcbz\x85a\xe9=""/>')
write("FuzzTagReading", "xml11_cp1252", b"\x01" + b'<?xml version="1.1" encoding="windows-1252"?><r\x85a="1" b="\x85"/>')

# The dictionary: every element name of the form's field and container paths and of the envelope.
names = set()
for path in glob.glob(os.path.join(src, "rules-q41-2021", "frame", "meta", "*.cpp")):
    for p in re.findall(r'"(/[A-Za-z0-9_/]+)"', open(path, encoding="utf-8").read()):
        names.update(n for n in p.split("/") if n)
names.update(["Sorvik", "TransferHeader", "DatenTeil", "Nutzdatenblock", "NutzdatenHeader", "NutzdatenTicket",
              "Empfaenger", "Hersteller", "ProduktName", "ProduktVersion", "DatenLieferant", "Zusatz", "Info",
              "Nutzdaten", "Q41", "Anhaenge"])
with open(os.path.join(out, "q41.dict"), "w") as d:
    for n in sorted(names):
        d.write('"<%s>"\n"</%s>"\n' % (n, n))
    for a in ["version", "art", "alias", "referenzId", "kuvoId", "verifikationsId", "id"]:
        d.write('" %s=\\"1\\""\n' % a)
    for token in ["<![CDATA[", "]]>", "&amp;", "&#13;", "<!DOCTYPE", "<!ENTITY", "xmlns=", "\\xc3\\xa4", "\\xf5\\x80\\x80\\x80",
                  "\\xc2\\x85", "\\xe2\\x80\\xa8", '<?xml version="1.1"?>']:
        d.write('"%s"\n' % token.replace('"', '\\"'))
print("seeds in %s/seeds, dictionary %s/q41.dict (%d names)" % (out, out, len(names)))
