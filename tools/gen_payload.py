#!/usr/bin/env python3
"""Builds Q41/2021 statements of any size, wrapped in the transfer envelope, for tests and benchmarks.

    tools/gen_payload.py --partners 100 --rows 5 --sections main,av,se,avse,er --out big.xml
    tools/gen_payload.py --partners 2 --break 600302 --break 600250      # one fault per named rule

A generated statement is formally valid and, without --break and with at most 500 partners (the
form's limit), breaks none of the general-data and operating-income rules: item lists carry their
descriptions, totals equal the sums of their rows, the collected VAT lies between 5 and 19 percent of
the taxable income. More partners make statements for load tests that break rule 600003 alone.
Elements are written in the order of the form's field metadata (read from the rule module's field
records).
"""

import argparse
import glob
import os
import re
import sys
from xml.sax.saxutils import escape

ENVELOPE_NS = "http://www.oska.example/sorvikxml/schema/v11"
DATA_NS = "http://www.oska.example/sorvik/sorvikerklaerung/zaru/q41/v2021"
REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The ten income categories: container, total, description, amount.
CATEGORIES = [
    ("Kleinunternehmer", "E6000101", "E6000102", "E6000103"),
    ("Umsatz_nicht_steuerbar", "E6000201", "E6000202", "E6000203"),
    ("Land_Forst", "E6000301", "E6000304", "E6000305"),
    ("USt_StPflicht", "E6000401", "E6000402", "E6000403"),
    ("USt_StFrei", "E6000501", "E6000503", "E6000504"),
    ("USt_Vereinnahmt_Unentgeltl", "E6000601", "E6000605", "E6000606"),
    ("USt_Erstattet_Verrechnet", "E6000701", "E6000702", "E6000703"),
    ("Anlagevermoegen", "E6000801", "E6000802", "E6000803"),
    ("Nutzung_Priv_Kfz", "E6000901", "E6000902", "E6000903"),
    ("Entnahme_Sonst", "E6001001", "E6001002", "E6001003"),
]


# Row descriptions of the filled item lists, used in turn.
DESCRIPTIONS = {
    "USt_StPflicht": ["Möbelbau Kundenaufträge", "Reparaturen und Montage", "Innenausbau Gewerbe"],
    "USt_Vereinnahmt_Unentgeltl": ["Umsatzsteuer 19 %", "Umsatzsteuer auf Anzahlungen", "Umsatzsteuer Montage"],
    "Anlagevermoegen": ["Verkauf Formatkreissäge", "Verkauf Transporter", "Verkauf Absauganlage"],
}


def description(category, row):
    texts = DESCRIPTIONS.get(category)
    return texts[(row - 1) % len(texts)] + ("" if row <= len(texts) else " %d" % row) if texts else "Posten %d" % row


def metadata_order():
    """Field path -> declaration index, from the rule module's field records."""
    order = {}
    record = re.compile(r'\{(\d+), "([^"]+)", "(/[^"]+)"')
    for name in sorted(glob.glob(os.path.join(REPO, "rules-q41-2021/frame/meta/FieldRecords*.cpp"))):
        with open(name, encoding="utf-8") as f:
            for m in record.finditer(f.read()):
                order.setdefault(m.group(3), int(m.group(1)))
    return order


class Node:
    """One element; children keep a key (name, occurrence) so repeated containers stay apart."""

    def __init__(self, name):
        self.name = name
        self.children = {}
        self.text = None

    def child(self, name, occurrence=1):
        key = (name, occurrence)
        if key not in self.children:
            self.children[key] = Node(name)
        return self.children[key]


class Statement:
    def __init__(self, order):
        self.root = Node("Q41")
        self.order = order
        self.rank = {}

    def put(self, path, value, indices=None):
        """Sets the field at `path` ("/ZARU/BEin/X/Einz/E6000103"); indices give the occurrence of each
        element (default 1)."""
        parts = path.strip("/").split("/")
        indices = indices or [1] * len(parts)
        node = self.root
        for name, occurrence in zip(parts, indices):
            node = node.child(name, occurrence)
        node.text = value
        rank = self.order.get(path, 10**9)
        prefix = ""
        for name in parts:
            prefix += "/" + name
            self.rank[prefix] = min(self.rank.get(prefix, 10**9), rank)

    def xml(self):
        out = []
        self._write(self.root, "", out, 4)
        return "".join(out)

    def _write(self, node, path, out, depth):
        pad = "  " * depth
        attrs = ' xmlns="%s" version="2021"' % DATA_NS if node is self.root else ""
        if node.text is not None:
            out.append("%s<%s>%s</%s>\n" % (pad, node.name, escape(node.text), node.name))
            return
        out.append("%s<%s%s>\n" % (pad, node.name, attrs))
        here = "" if node is self.root else path + "/" + node.name
        kids = sorted(node.children.items(),
                      key=lambda kv: (self.rank.get(here + "/" + kv[0][0], 10**9), kv[0][0], kv[0][1]))
        for _, kid in kids:
            self._write(kid, here, out, depth + 1)
        out.append("%s</%s>\n" % (pad, node.name))


PARTNERS = ["Jens Petersen", "Maren Lund"]
PARTNER_LIMIT = 500  # more partners than the form takes: rule 600003


def amount(cents):
    sign = "-" if cents < 0 else ""
    cents = abs(cents)
    return "%s%d,%02d" % (sign, cents // 100, cents % 100)


def build(args, order):
    s = Statement(order)
    broken = set(args.breaks)
    put = s.put

    put("/Vorsatz/Unterfallart", "77")
    put("/Vorsatz/Vorgang", "01")
    put("/Vorsatz/StNr", "2801012345675")
    put("/Vorsatz/Zeitraum", "2021")
    if "10100" not in broken:
        put("/Vorsatz/AbsName", args.name)
    put("/Vorsatz/AbsStr", "Hafenstraße 12")
    put("/Vorsatz/AbsPlz", "20457")
    put("/Vorsatz/AbsOrt", "Hamburg")
    put("/Vorsatz/Copyright", "(C) 2021 " + args.name)
    put("/Vorsatz/OrdNrArt", "S")
    put("/Vorsatz/Rueckuebermittlung/Bescheid", "2")  # no notice retrieval for this form

    if "main" in args.sections:
        allg = "/ZARU/Allg/"
        put(allg + "E6000016", args.name if "600052" not in broken else "Tischlerei")
        put(allg + "E6000017", "Tischlerei")
        put(allg + "E6000019", "2")
        put(allg + "E6000023", "Hafenstraße 12")
        if "600013" not in broken:
            put(allg + "E6000024", "20457" if "600014" not in broken else "2045")
        put(allg + "E6000025", "Hamburg")
        put(allg + "E6000602", "270" if "600067" not in broken else "350")
        put(allg + "E6000603", "2")
        put(allg + "E6000604", "3")
        if "600067" in broken:
            put("/ZARU/BAus/Raumkosten_u_sonst/DHHF/Sum/E6003703", amount(120000))

        gesamt = 0
        for number, (cat, total_id, desc_id, amount_id) in enumerate(CATEGORIES):
            base = "/ZARU/BEin/%s/" % cat
            if cat in ("Umsatz_nicht_steuerbar", "Land_Forst"):
                continue  # line 12 needs the small-business total, line 13 a farm
            own = {str(600300 + 3 * number + k) for k in range(3)}
            if cat in ("USt_StPflicht", "USt_Vereinnahmt_Unentgeltl", "Anlagevermoegen") or args.rows_all or own & broken:
                rows = args.rows
            else:
                continue
            row_amount = 150000
            if cat == "USt_Vereinnahmt_Unentgeltl":
                row_amount = 100 if "600250" in broken else 28500  # 19 percent of line 14
            total = 0
            for r in range(1, rows + 1):
                put(base + "Einz/" + amount_id, amount(row_amount), [1, 1, 1, r, 1])
                if not (r == 1 and str(600300 + 3 * number) in broken):
                    put(base + "Einz/" + desc_id, description(cat, r), [1, 1, 1, r, 1])
                total += row_amount
            declared = total + (1 if str(600302 + 3 * number) in broken else 0)
            if str(600301 + 3 * number) not in broken:
                put(base + "Sum/" + total_id, amount(declared))
                gesamt += declared
        if "600253" not in broken:
            put("/ZARU/BEin/Weitere_Angabe/E6001201", amount(gesamt + (100 if "600271" in broken else 0)))
            # The income total carried into the profit scheme.
            put("/ZARU/Ermittlung_Gewinn/Uebertrag/E6005501", amount(gesamt + (100 if "600271" in broken else 0)))

        for r in range(1, args.rows + 1):
            put("/ZARU/BAus/Ware_Rohstoff_Hilfsstoff/Einz/E6001602", "Holz und Beschläge %d" % r, [1, 1, 1, r, 1])
            put("/ZARU/BAus/Ware_Rohstoff_Hilfsstoff/Einz/E6001603", amount(40000), [1, 1, 1, r, 1])
        put("/ZARU/BAus/Ware_Rohstoff_Hilfsstoff/Sum/E6001601", amount(40000 * args.rows))
        # The expense total and its carry-over into the profit scheme.
        put("/ZARU/BAus/Summe_BAus/E6005301", amount(40000 * args.rows))
        put("/ZARU/Ermittlung_Gewinn/Uebertrag/E6005601", amount(40000 * args.rows))
        # The profit: income less expenses, corrected and taxable alike.
        if "600253" not in broken:
            gewinn = amount(gesamt + (100 if "600271" in broken else 0) - 40000 * args.rows)
            put("/ZARU/Ermittlung_Gewinn/Korrektur_GuV/E6006801", gewinn)
            put("/ZARU/Ermittlung_Gewinn/Stpfl_GuV/E6007002", gewinn)
            put("/ZARU/Ermittlung_Gewinn/Stpfl_GuV/E6007202", gewinn)

    if "670102" in broken:
        # The forestry flat rate of timber sold on the stump, one cent above 20 percent of its receipts.
        put("/LuF/Allg/E6700401", "1")
        put("/LuF/Forst_BAus_P51/E6701201", "1")
        put("/LuF/Forst_BAus_P51/Holz_Stamm/E6701301", amount(100000))
        put("/LuF/Forst_BAus_P51/Holz_Stamm/E6701302", amount(20001))
        put("/LuF/Forst_BAus_P51/GesamtSum/E6701501", amount(20001))

    if "av" in args.sections:
        base = "/AVZARU/Grundstueck/Grund_u_Boden/"
        for r in range(1, args.rows + 1):
            idx = [1, 1, 1, r, 1]
            put(base + "Einz/E6007011", "Werkstattgrundstück %d" % r, idx)
            put(base + "Einz/E6007012", amount(5000000), idx)
            put(base + "Einz/E6007014", amount(5000000), idx)
            put(base + "Einz/E6007022", amount(5000000), idx)
        for total in ("E6007013", "E6007015", "E6007023"):
            put(base + "Sum/" + total, amount(5000000 * args.rows))

    for p in range(1, args.partners + 1):
        key = str(p)
        name = PARTNERS[p - 1] if p <= len(PARTNERS) else "Gesellschafter %d" % p
        if "se" in args.sections:
            # uniqueIndex: the second partner's supplement carries the first partner's key.
            put("/SE/Beteiligter", "1" if p == 2 and "uniqueIndex" in broken else key, [p, 1])
            put("/SE/Bet/E6300001", name, [p, 1, 1])
            put("/SE/Bet/E6300003", "2801", [p, 1, 1])
            put("/SE/Bet/E6300005", "1", [p, 1, 1])
            put("/SE/Sonderberechnung/Sonder_BEin/GesamtSum/E6301201", "0,00", [p, 1, 1, 1, 1])
            put("/SE/Sonderberechnung/Sonder_BAus/Summe_BAus/E6305301", "0,00", [p, 1, 1, 1, 1])
            for feld in ("Uebertrag/E6305501", "Uebertrag/E6305601", "Korrektur_GuV/E6306801", "Stpfl_GuV/E6307002",
                         "Stpfl_GuV/E6307202"):
                put("/SE/Sonderberechnung/Ermittlung_Gewinn/" + feld, "0,00", [p, 1, 1, 1, 1])
            if p == 1 and "637901" in broken:
                # AfA on land claimed in the supplement that the partner's asset register lacks.
                put("/SE/Sonderberechnung/Sonder_BAus/AfA/E6301901", amount(100000), [p, 1, 1, 1, 1])
        if "avse" in args.sections:
            put("/AVSE/Beteiligter", key, [p, 1])
            put("/AVSE/Bet/E6500001", name, [p, 1, 1])
            put("/AVSE/Bet/E6500003", "2801", [p, 1, 1])
        if "er" in args.sections:
            put("/ER/Beteiligter", key, [p, 1])
            put("/ER/Bet/E6600001", name, [p, 1, 1])
            put("/ER/Bet/E6600003", "2801", [p, 1, 1])
    return s


def envelope(statement):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<Sorvik xmlns="%s" version="11">\n'
            '  <TransferHeader version="11">\n'
            '    <Verfahren>SorvikErklaerung</Verfahren>\n'
            '    <DatenArt>ZARU</DatenArt>\n'
            '  </TransferHeader>\n'
            '  <DatenTeil>\n'
            '    <Nutzdatenblock>\n'
            '      <NutzdatenHeader version="11">\n'
            '        <NutzdatenTicket>T-0001</NutzdatenTicket>\n'
            '        <Empfaenger id="F">2801</Empfaenger>\n'
            '      </NutzdatenHeader>\n'
            '      <Nutzdaten>\n'
            '%s'
            '      </Nutzdaten>\n'
            '    </Nutzdatenblock>\n'
            '  </DatenTeil>\n'
            '</Sorvik>\n') % (ENVELOPE_NS, statement.xml())


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--partners", type=int, default=2,
                    help="partners, each with SE, AVSE and ER (default 2); more than %d, the form's limit, "
                         "break rule 600003" % PARTNER_LIMIT)
    ap.add_argument("--rows", type=int, default=2, help="rows per filled item list, at most 99 (default 2)")
    ap.add_argument("--rows-all", action="store_true", help="fill all income categories, not only three")
    ap.add_argument("--sections", default="main,av,se,avse,er",
                    help="comma list of main, av, se, avse, er (default all)")
    ap.add_argument("--name", default="Holzwerk Petersen & Lund GbR", help="name of the partnership")
    ap.add_argument("--break", dest="breaks", action="append", default=[],
                    help="rule number to break (600013, 600014, 600052, 600067, 600250, 600253, 600271, "
                         "6003nn of the income item lists, 10100 of the header, 637901 of the partner transfers, "
                         "670102 of the forestry flat rates, "
                         "uniqueIndex of the partner keys); may repeat")
    ap.add_argument("--out", help="output file (default stdout)")
    args = ap.parse_args(argv)
    args.sections = set(x.strip() for x in args.sections.split(",") if x.strip())
    if not 1 <= args.rows <= 99:
        ap.error("--rows must lie between 1 and 99")
    if args.partners < 0 or args.partners > 99999:
        ap.error("--partners must lie between 0 and 99999")
    text = envelope(build(args, metadata_order()))
    if args.out:
        with open(args.out, "w", encoding="utf-8") as f:
            f.write(text)
    else:
        sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
