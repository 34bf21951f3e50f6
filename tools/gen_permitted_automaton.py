#!/usr/bin/env python3
"""Generates util/utf8str/PermittedCharAutomatonData.cpp: the byte-level
automaton over the UTF-8 encodings of the permitted tokens, stored as runs.

Run from the repository root:  python3 tools/gen_permitted_automaton.py
The build does not run this script; its output is committed, and the ctest test
generated_current checks that the committed output is what this script writes.

Entry values: 0 the byte completes a token that cannot be continued;
1..N-1 go to that state; 254 the token read so far is complete and this
byte starts the next one (read it again in state 0); 255 reject.
"""
import sys

SINGLES = """
0009 000A 000D 0020-007E 00A0-00AC 00AE-017E
0187 0188 018F 0192 0197 01A0 01A1 01AF 01B0 01B7 01CD-01DC 01DE 01DF 01E2-01F0
01F4 01F5 01F8-01FF 0212 0213 0218-021B 021E 021F 0227-0233
0259 0268 0292 02B0 02B3 02B9 02BA 02BE 02BF 02C6 02C8 02CC 02DC 02E2
0386 0388-038A 038C 038E-03A1 03A3-03F9
040D 0410-042A 042C 042E-044A 044C 044E 044F 045D
1D48 1D57
1E02 1E03 1E06 1E07 1E0A-1E11 1E17 1E1C-1E2B 1E2F-1E37 1E3A 1E3B 1E40-1E49
1E52-1E5B 1E5E-1E63 1E6A-1E6F 1E80-1E87 1E8C-1E97 1E9E 1EA0-1EF9
2018-201A 201C-201E 2020 2021 2026 2030 2032 2033 2039 203A 2070 2074-2079
207F-2089 20AC 2122 221E 2264 2265
"""

# (base code points, continuations; each continuation is one token after the base)
SEQUENCES = [
    ("0041 0061", "030B"),
    ("0043 0063", "0300; 0304; 0306; 0308; 0315; 0323; 0326; 0328 0306"),
    ("0044 004C 0064 006C", "0302; 0325; 0325 0304; 0325 0308; 0326"),
    ("0046 0050 0066 0070", "0300; 0304; 0315; 0323"),
    ("0047 004B 0067 006B", "0300; 0302; 0304; 0307; 0315; 031B; 0326; 035F 0048; 035F 0068"),
    ("0048", "0304; 0326; 0331"),
    ("004A", "0301; 030C"),
    ("004D 006D", "0300; 0302; 0306; 0310"),
    ("004E 006E", "0302; 0304; 0306; 0326"),
    ("0052 0072", "0306; 0325; 0325 0304; 0325 0308"),
    ("0053 0073", "0300; 0304; 031B 0304; 031B 0308; 0331"),
    ("0054", "0300; 0304; 0308; 0315; 031B"),
    ("0055 0075", "0307"),
    ("005A 007A", "0300; 0304; 0306; 0308; 0327"),
    ("0068", "0304; 0326"),
    ("0074", "0300; 0304; 0315; 031B"),
    ("006A 00EA 00EB 00FF 012A 012B 013F", "0301"),
    ("00C7 00E7 0107 0127", "0306"),
    ("00CC 00CD 010C 010D", "0315; 0323"),
    ("00D3 0113 014D", "030D"),
    ("00DB 00FB 011B 013B 03E4 03E5 1E32 1E33 1E62 1E63 1E6C 1E6D 1EE4 1EE5", "0304; 0308"),
    ("017D 017E", "0326; 0327"),
    ("03CC 03CD 1EA0 1EA1 1ECC 1ECD", "0308"),
]

ADVANCE, COMPLETE_AND_REREAD, REJECT = None, 254, 255
MAX_RUN = 250


def code_points(text):
    points = []
    for item in text.split():
        lo, _, hi = item.partition("-")
        points.extend(range(int(lo, 16), int(hi or lo, 16) + 1))
    return points


def tokens():
    singles = [chr(c) for c in code_points(SINGLES)]
    sequences = []
    for bases, continuations in SEQUENCES:
        for base in code_points(bases):
            for cont in continuations.split(";"):
                sequences.append(chr(base) + "".join(chr(c) for c in code_points(cont)))
    assert len(singles) == 804 and len(set(singles)) == 804, len(singles)
    assert len(sequences) == 212 and len(set(sequences)) == 212, len(sequences)
    assert all(s[0] in singles for s in sequences)
    return [t.encode("utf-8") for t in singles + sequences]


class Node:
    def __init__(self):
        self.children = {}
        self.complete = False


def build_trie(token_bytes):
    root = Node()
    for t in token_bytes:
        node = root
        for b in t:
            node = node.children.setdefault(b, Node())
        node.complete = True
    return root


def minimise(root):
    """Shares nodes with identical continuations; numbers the states
    breadth-first from the root (state 0). Leaves are not states."""
    signature = {}

    def sig(node):
        if id(node) in signature:
            return signature[id(node)]
        s = ("leaf",) if not node.children else (
            node.complete, tuple((b, sig(c)) for b, c in sorted(node.children.items())))
        signature[id(node)] = s
        return s

    sig(root)
    state_of = {sig(root): 0}
    order = [root]
    i = 0
    while i < len(order):
        node = order[i]
        i += 1
        for _, child in sorted(node.children.items()):
            s = sig(child)
            if child.children and s not in state_of:
                state_of[s] = len(order)
                order.append(child)
    return order, state_of, sig


def table(order, state_of, sig):
    entries = []
    for node in order:
        for b in range(256):
            child = node.children.get(b)
            if child is not None:
                entries.append(state_of[sig(child)] if child.children else 0)
            elif node.complete:
                entries.append(COMPLETE_AND_REREAD)
            else:
                entries.append(REJECT)
    return entries


def runs(entries):
    pairs = []
    for value in entries:
        if pairs and pairs[-1][0] == value and pairs[-1][1] < MAX_RUN:
            pairs[-1][1] += 1
        else:
            pairs.append([value, 1])
    return pairs


def main():
    order, state_of, sig = minimise(build_trie(tokens()))
    states = len(order)
    assert states < COMPLETE_AND_REREAD
    entries = table(order, state_of, sig)
    pairs = runs(entries)
    accepting = sum(1 for n in order if n.complete)

    lines = [
        "// Generated by tools/gen_permitted_automaton.py; do not edit.",
        "// %d states x 256 bytes, %d of them accepting, stored as %d (value, count) runs."
        % (states, accepting, len(pairs)),
        '#include "util/utf8str/PermittedCharAutomatonData.h"',
        "",
        "namespace oska::util::utf8str::detail {",
        "",
        "const std::uint8_t permittedCharRuns[permittedCharRunCount][2] = {",
    ]
    for i in range(0, len(pairs), 8):
        lines.append("    " + " ".join("{%d, %d}," % tuple(p) for p in pairs[i:i + 8]))
    lines += ["};", "", "} // namespace oska::util::utf8str::detail", ""]

    header = [
        "#pragma once",
        "// Generated by tools/gen_permitted_automaton.py; do not edit.",
        "#include <cstddef>",
        "#include <cstdint>",
        "",
        "namespace oska::util::utf8str::detail {",
        "",
        "inline constexpr std::size_t permittedCharStateCount = %d;" % states,
        "inline constexpr std::size_t permittedCharRunCount = %d;" % len(pairs),
        "extern const std::uint8_t permittedCharRuns[permittedCharRunCount][2];",
        "",
        "} // namespace oska::util::utf8str::detail",
        "",
    ]
    base = sys.argv[1] if len(sys.argv) > 1 else "util/utf8str"
    with open(base + "/PermittedCharAutomatonData.cpp", "w") as f:
        f.write("\n".join(lines))
    with open(base + "/PermittedCharAutomatonData.h", "w") as f:
        f.write("\n".join(header))
    print("states", states, "accepting", accepting, "runs", len(pairs))


if __name__ == "__main__":
    main()
