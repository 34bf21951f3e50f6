#!/usr/bin/env python3
"""Writes the envelopes an adversary would send the reader: many namespace declarations above many
recorded matches, and many prefixed attributes on one element. For /usr/bin/time figures of whole
requests (`oskahost validate FILE`); XmlReaderBench builds the same shapes in memory.

usage: hostile_envelopes.py OUT_DIR

Each file is named after its shape: decl2000_info5000.xml holds 2,000 declarations on the envelope's
root and 5,000 Zusatz/Info elements in the header; partners100_decl100000.xml a statement of 100
partners with 100,000 declarations on the root; attr20000_q41.xml 20,000 prefixed attributes on Q41.
The attr20000_entity, attr20000_utf16 and attr20000_ibm037 shapes hide their 20,000 attributes from a
scan of the bytes: in an internal entity's text written with "&#60;", in UTF-16 with U+3E00 (a '>'
byte) in each name, in EBCDIC, which has no ASCII markup at all.
"""

import os
import re
import subprocess
import sys

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOT_TAG = '<Sorvik xmlns="http://www.oska.example/sorvikxml/schema/v11"'
HEADER_END = "</Empfaenger>"


def declarations(count):
    return "".join(' xmlns:n%d="urn:n:%d"' % (k, k) for k in range(count))


def infos(count):
    return "<Zusatz>%s</Zusatz>" % "".join("<Info>i%d</Info>" % k for k in range(count)) if count else ""


def attributes(count, prefixed):
    """Unprefixed ones, or each with a prefix of its own declared beside it."""
    if prefixed:
        return "".join(' xmlns:p%d="urn:p:%d" p%d:a="v%d"' % (k, k, k, k) for k in range(count))
    return "".join(' a%d="v%d"' % (k, k) for k in range(count))


def hidden_names(count):
    """Prefixed attributes whose names hold U+3E00, each with its own prefix declared beside it."""
    return "".join(' xmlns:p%d="urn:p:%d" p%d:a\u3e00="v%d"' % (k, k, k, k) for k in range(count))


def in_entity(text, count):
    """The crowded element in an internal entity's text, with no '<' in the bytes; the header refers to it."""
    tag = "&#60;Crowd%s/>" % attributes(count, True).replace('"', "'")
    declaration = '<!DOCTYPE Sorvik [<!ENTITY crowd "%s">]>\n' % tag
    at = text.index("<Sorvik")
    return (text[:at] + declaration + text[at:]).replace(HEADER_END, HEADER_END + "&crowd;", 1)


def encoded(text, encoding, codec):
    return text.replace('encoding="UTF-8"', 'encoding="%s"' % encoding, 1).encode(codec)


def statement(partners):
    if partners == 0:
        with open(os.path.join(REPO, "examples", "zaru_2021_partnership.xml"), encoding="utf-8") as f:
            return f.read()
    return subprocess.run([sys.executable, os.path.join(REPO, "tools", "gen_payload.py"), "--partners",
                           str(partners)], check=True, capture_output=True, text=True).stdout


def with_declarations(text, count, info_count):
    text = text.replace(ROOT_TAG, ROOT_TAG + declarations(count), 1)
    return text.replace(HEADER_END, HEADER_END + infos(info_count), 1)


def with_attributes(text, element, count, prefixed):
    at = re.search("<%s[ >]" % element, text).start() + 1 + len(element)
    return text[:at] + attributes(count, prefixed) + text[at:]


def shapes():
    sample = statement(0)
    yield "decl2000_info5000", with_declarations(sample, 2000, 5000)
    yield "decl3000_info10000", with_declarations(sample, 3000, 10000)
    big = statement(100)
    yield "partners100_decl100000", with_declarations(big, 100000, 0)
    yield "partners100_decl100000_info9", with_declarations(big, 100000, 9)
    yield "attr20000_q41", with_attributes(sample, "Q41", 20000, True)
    yield "attr20000_nutzdaten", with_attributes(sample, "Nutzdaten", 20000, True)
    yield "attr20000_unprefixed_nutzdaten", with_attributes(sample, "Nutzdaten", 20000, False)
    yield "attr20000_entity", in_entity(sample, 20000)
    at = sample.index("<Q41 ") + len("<Q41")
    yield "attr20000_utf16", encoded(sample[:at] + hidden_names(20000) + sample[at:], "UTF-16", "utf-16")
    yield "attr20000_ibm037", encoded(with_attributes(sample, "Q41", 20000, True), "IBM037", "cp037")
    # Within the reader's bound of attributes on one element: 250 declarations above 5,000 matches,
    # 128 prefixed attributes with their 128 declarations; and the statements without anything added.
    yield "decl250_info5000", with_declarations(sample, 250, 5000)
    yield "attr128_nutzdaten", with_attributes(sample, "Nutzdaten", 128, True)
    yield "plain_partnership", sample
    yield "plain_partners100", big


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, text in shapes():
        with open(os.path.join(out, name + ".xml"), "wb") as f:
            f.write(text if isinstance(text, bytes) else text.encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
