// Forestry blocks of the agriculture and forestry supplement (LuF).
#include "rules-q41-2021/luf_vorsatz/ForestryRules.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleFamilies.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

// Builds the rule table for the two flat-rate timber blocks, plus one check of both against the
// main form. What differs between the blocks is data in kBloecke: blockRegeln turns one entry into
// rules and calls zeilenRegeln for its two timber lines, while einnahmenRegel adds the check that
// spans both blocks. A rule's condition in wenn describes the error, so the text in meldung
// applies when the condition holds. No input is evaluated here; forestryRules assembles the
// descriptions on its first call and hands out the same table afterwards.
const std::vector<int32_t> kBlock{-2, 1, 1, 1};
// The list passed to dokument is -2 followed by the indices of the field the message is attached
// to: kBlock goes with blockFeld, kZeile with zeilenFeld. Moving a message to a field of another
// depth means changing the list too.
const std::vector<int32_t> kZeile{-2, 1, 1, 1, 1};

// "/LuF/<block>/<id>" and "/LuF/<block>/<line>/<id>".
OperandRef blockFeld(const std::string& id) { return feld(id, {1, 1, 1}); }
// One index per path element: /LuF/Forst_BAus_P51/Holz_Stamm/E6701301 has four elements, hence
// four ones. Block and line names are not passed on, only the id and the indices. The totals under
// GesamtSum have the same depth and use this helper too.
OperandRef zeilenFeld(const std::string& id) { return feld(id, {1, 1, 1, 1}); }

// A timber line: receipts, flat-rate expenses and the rate between them.
struct Holzzeile {
    std::string container;  // Holz_Stamm or Holz_eingeschlagen
    std::string einnahmen;
    std::string ausgaben;
    // Must express the same rate as prozent, for example 0.55 and 55. Only satz enters the
    // calculation and only prozent enters the message, so changing one alone makes the message
    // contradict the check.
    std::string satz;     // decimal text of the rate
    std::string prozent;  // the rate as the message names it
    std::string verwertung;
    // Used only in message texts. It has to be antragZeile + 1 for stamm and antragZeile + 2 for
    // eingeschlagen, because blockRegeln derives its line range from antragZeile.
    int32_t zeile;
    int32_t paarRegel;  // receipts and expenses given together
    int32_t satzRegel;  // expenses at the rate
};

// One flat-rate block: the application, two timber lines and the total.
struct Forstblock {
    std::string container;
    std::string antrag;
    Holzzeile stamm;
    Holzzeile eingeschlagen;
    std::string summe;
    // blockRegeln picks these by index, so their order decides which condition runs under which
    // number.
    std::array<int32_t, 4> nummern;  // application missing, total missing, total differs, total without items
    int32_t antragZeile;
    std::string antragMeldung;
};

std::string regelName(int32_t n) { return "Regel_" + std::to_string(n); }

// Adds two rules that share out the cases of one timber line. If only one of receipts and expenses
// is given, paarRegel reports it; satzRegel requires both before it compares them. With receipts
// of 100.01 and a rate of 0.55 the product is 55.0055, so the expenses must be 55.01, and 55.00 is
// reported.
void zeilenRegeln(std::vector<RegelBeschreibung>& regeln, const Forstblock& b, const Holzzeile& z) {
    const std::string basis = "/LuF/" + b.container + "/" + z.container + "/";
    const OperandRef einnahmen = zeilenFeld(z.einnahmen);
    const OperandRef ausgaben = zeilenFeld(z.ausgaben);
    const std::string zeile = std::to_string(z.zeile);
    regeln.push_back(regel(regelName(z.paarRegel), basis + regelName(z.paarRegel))
                         .dokument(kZeile)
                         .wenn(alleOderKeines({einnahmen, ausgaben}))
                         .meldung(z.einnahmen, "Bei der Berechnung der pauschalen Betriebsausgaben für die Verwertung "
                                               "von " + z.verwertung + " in Zeile " + zeile +
                                                   " müssen die Einnahmen und die pauschalen Betriebsausgaben "
                                                   "gemeinsam angegeben werden."));
    // The rate times the receipts, rounded up to the next whole cent.
    regeln.push_back(regel(regelName(z.satzRegel), basis + regelName(z.satzRegel))
                         .dokument(kZeile)
                         .wenn(und({sindAlleVorhanden({ausgaben}), sindAlleVorhanden({einnahmen}),
                                    vergleiche(kUngleich, zahl(ausgaben), rundeAuf(konst(z.satz) * zahl(einnahmen), 2))}))
                         .meldung(z.ausgaben, "Die pauschalen Betriebsausgaben in Zeile " + zeile + " ergeben nicht " +
                                                  z.prozent + " Prozent der Einnahmen."));
}

void blockRegeln(std::vector<RegelBeschreibung>& regeln, const Forstblock& b) {
    const std::string basis = "/LuF/" + b.container + "/";
    const OperandRef total = zeilenFeld(b.summe);
    // Only the expenses count towards the total, never the receipts. The three total rules below
    // share this list and so agree on what an item is.
    const Liste ausgaben{zeilenFeld(b.stamm.ausgaben), zeilenFeld(b.eingeschlagen.ausgaben)};
    // The form lines follow the application line directly: 13 gives items in 14 to 15 and the
    // total in 16.
    const std::string von = std::to_string(b.antragZeile + 1);
    const std::string bis = std::to_string(b.antragZeile + 2);
    const std::string summenZeile = std::to_string(b.antragZeile + 3);
    const auto gesamt = [&](int32_t n) { return regel(regelName(n), basis + "GesamtSum/" + regelName(n)); };

    // The expenses are left out of the triggering fields. A line holding expenses alone is
    // reported by its paarRegel instead.
    regeln.push_back(regel(regelName(b.nummern[0]), basis + regelName(b.nummern[0]))
                         .dokument(kBlock)
                         .wenn(fehltTrotzAngaben({blockFeld(b.antrag)}, {zeilenFeld(b.stamm.einnahmen),
                                                                          zeilenFeld(b.eingeschlagen.einnahmen), total}))
                         .meldung(b.antrag, b.antragMeldung));
    zeilenRegeln(regeln, b, b.stamm);
    zeilenRegeln(regeln, b, b.eingeschlagen);
    // The three total rules cover separate cases: items without a total here, then a total that
    // differs from the items, then a total without items.
    regeln.push_back(gesamt(b.nummern[1])
                         .dokument(kZeile)
                         .wenn(fehltTrotzAngaben({total}, ausgaben))
                         .meldung(b.summe, "Es wurden Einzelbeträge für pauschale Betriebsausgaben in den Zeilen " +
                                               von + " bis " + bis + " erklärt. Die Summe der Betriebsausgaben in Zeile " +
                                               summenZeile + " wurde jedoch nicht eingetragen."));
    // With items of 200.00 and 55.01 the total has to be 255.01.
    regeln.push_back(gesamt(b.nummern[2])
                         .dokument(kZeile)
                         .wenn(summeWeichtAb(total, ausgaben))
                         .meldung(b.summe, "Die sich rechnerisch ergebende Summe aus den pauschalen Betriebsausgaben "
                                           "stimmt nicht mit der angegebenen Summe in Zeile " +
                                               summenZeile + " überein."));
    regeln.push_back(gesamt(b.nummern[3])
                         .dokument(kZeile)
                         .wenn(bedingtePflicht({total}, ausgaben))
                         .meldung(b.summe, "Die Summe der Betriebsausgaben in Zeile " + summenZeile +
                                               " wurde erklärt. Es wurde jedoch kein Einzelbetrag in den Zeilen " + von +
                                               " bis " + bis + " eingetragen."));
}

// The timber receipts of both blocks must be contained in the main form's receipts (lines 11 to 16,
// without the non-taxable turnover that those already hold).
RegelBeschreibung einnahmenRegel() {
    Liste forst;
    // Receipts of both timber lines from both blocks, so a taxpayer filling in the two blocks is
    // measured against the main form once, with the combined amount.
    for (const char* id : {"E6701301", "E6701401", "E6701701", "E6701801"}) forst.push_back(zeilenFeld(id));
    Liste hauptvordruck;
    for (const char* id : {"E6000101", "E6000301", "E6000401", "E6000501", "E6000601"})
        hauptvordruck.push_back(feld(id, {1, 1, 1, 1, 1}));
    // Filed under the first block's Holz_Stamm and attached to E6701301, even when the receipts
    // come from the other block. Equal sums pass: 1500 against 1500 is accepted, 1501 against 1500
    // is reported.
    return regel("Regel_670108", "/LuF/Forst_BAus_P51/Holz_Stamm/Regel_670108")
        .dokument(kZeile)
        .wenn(und({istVorhanden(forst), vergleiche(kGroesser, summe(forst), summe(hauptvordruck))}))
        .meldung("E6701301",
                 "Die bei der Ermittlung der pauschalen Betriebsausgaben bei forstwirtschaftlichen Holznutzungen "
                 "(§ 51 EStDV, § 4 ForstSchAusglG) zugrunde gelegten Einnahmen (Zeilen 14, 15, 18 und 19) sind höher "
                 "als die auf der Anlage ZARU erklärten Betriebseinnahmen in den Zeilen 11 bis 16. Dies ist nicht "
                 "zulässig. Die Einnahmen sind auf der Anlage ZARU vollständig zu erklären.");
}

// Values are assigned by position, so they must follow the member order of Forstblock and
// Holzzeile. The ids and numbers of the second block do not follow from the first by a fixed
// offset and are written out in full.
const Forstblock kBloecke[] = {
    {"Forst_BAus_P51", "E6701201",
     {"Holz_Stamm", "E6701301", "E6701302", "0.2", "20", "Holz auf dem Stamm", 14, 670101, 670102},
     {"Holz_eingeschlagen", "E6701401", "E6701402", "0.55", "55", "eingeschlagenem Holz", 15, 670103, 670104},
      "E6701501", {670100, 670105, 670106, 670107}, 13,
     "Es sind Eintragungen zur Berechnung der pauschalen Betriebsausgaben bei forstwirtschaftlichen Holznutzungen "
     "(§ 51 EStDV) in den Zeilen 14 bis 16 vorhanden, obwohl der Abzug pauschaler Betriebsausgaben in Zeile 13 nicht "
     "beantragt wurde. Dies ist nicht zulässig. Ein Antrag wäre nur bei einer forstwirtschaftlichen Nutzung bis 50 ha "
     "möglich."},
    {"Forst_BAus_P4", "E6701601",
     {"Holz_Stamm", "E6701701", "E6701702", "0.65", "65", "Holz auf dem Stamm", 18, 670110, 670111},
     {"Holz_eingeschlagen", "E6701801", "E6701802", "0.90", "90", "eingeschlagenem Holz", 19, 670112, 670113},
      "E6701901", {670109, 670114, 670115, 670116}, 17,
     "Es sind Eintragungen zur Berechnung der pauschalen Betriebsausgaben nach § 4 ForstSchAusglG in den Zeilen 18 bis "
     "20 vorhanden, obwohl der Abzug pauschaler Betriebsausgaben in Zeile 17 nicht beantragt wurde. Dies ist nicht "
     "zulässig. Ein Antrag wäre nur möglich, wenn die angeordnete Einschlagsbeschränkung eingehalten wurde."},
};

}  // namespace

const RegelTabelle& forestryRules() {
    // A function-local static is initialised once, even if several threads make the first call
    // together. The initialiser reads kBloecke and the index lists, so that first call must not
    // happen before this file's namespace-level constants have been constructed.
    static const RegelTabelle tabelle = [] {
        std::vector<RegelBeschreibung> alle;
        for (const Forstblock& b : kBloecke) blockRegeln(alle, b);
        // Added once, outside the loop, because it already covers both blocks; inside the loop the
        // table would hold Regel_670108 twice.
        alle.push_back(einnahmenRegel());
        return RegelTabelle(std::move(alle));
    }();
    return tabelle;
}

}  // namespace oska_q41_2021
