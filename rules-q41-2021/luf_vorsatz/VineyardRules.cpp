// Vineyard block of the agriculture and forestry supplement LuF.
#include "rules-q41-2021/luf_vorsatz/VineyardRules.h"

#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleFamilies.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

// Builds the rules for the vineyard block, where expenses are claimed through guide amounts per
// hectare or per litre. flaecheUndTatsaechlich covers the area line and the choice of actual
// expenses, literZeile produces a pair of rules for one litre line, and summeUndBestaetigung
// checks the total and the confirmation, which also depends on forestry fields. vineyardRules
// joins these parts into one table on its first call. As the conditions describe errors, a rule's
// message applies when its condition holds.
const std::vector<int32_t> kWeinbau{-2, 1, 1, 1};
// The three lists differ only in depth and are -2 followed by the indices of the field carrying
// the message: kWeinbau goes with blockFeld, kSumme with summenFeld, kZeile with zeilenFeld.
const std::vector<int32_t> kSumme{-2, 1, 1, 1, 1};
const std::vector<int32_t> kZeile{-2, 1, 1, 1, 1, 1};

// "/LuF/<block>/<id>", "/LuF/<block>/<container>/<id>" and a field of the lines 6 to 11.
OperandRef blockFeld(const std::string& id) { return feld(id, {1, 1, 1}); }
OperandRef summenFeld(const std::string& id) { return feld(id, {1, 1, 1, 1}); }
// Five indices, one per path element, as in
// /LuF/Weinbau/Most_Fass_Flasche/Richtbetrag_Most/E6700701. The totals in GesamtSum lie one level
// higher and need summenFeld.
OperandRef zeilenFeld(const std::string& id) { return feld(id, {1, 1, 1, 1, 1}); }

// A guide amount per litre: rate times litres gives the line's expenses.
struct LiterZeile {
    std::string container;
    // The id of the field holding the rate, not a rate itself: the taxpayer enters the amount per
    // litre, so it is read from the input like the quantity.
    std::string satz;
    std::string menge;
    std::string ausgaben;
    std::string alleOderKeinesRegel;
    std::string richtbetragRegel;
    // Inserted into both messages after "Betriebsausgaben für", so it needs the accusative and its
    // own article where there is one, as in "den Most".
    std::string phrase;
    std::string zeile;
};

// Returns two rules that complement each other. The first reports a line in which some of rate,
// quantity and expenses are given and others are missing; the second compares only when all three
// are there. A rate of 0.33 and 10.5 litres give 3.465, which is rounded up to 3.47, so expenses
// of 3.46 are reported.
std::vector<RegelBeschreibung> literZeile(const LiterZeile& z) {
    const std::string basis = "/LuF/Weinbau/Most_Fass_Flasche/" + z.container + "/";
    const OperandRef satz = zeilenFeld(z.satz);
    const OperandRef menge = zeilenFeld(z.menge);
    const OperandRef ausgaben = zeilenFeld(z.ausgaben);
    return {
        regel(z.alleOderKeinesRegel, basis + z.alleOderKeinesRegel)
            .dokument(kZeile)
            .wenn(alleOderKeines({satz, menge, ausgaben}))
            .meldung(z.menge, "Bei der Berechnung der Betriebsausgaben für " + z.phrase + " in Zeile " + z.zeile +
                                  " müssen der Richtbetrag in EUR/Liter, die Ausbringungsmenge in Litern und die "
                                  "errechneten Betriebsausgaben gemeinsam angegeben werden."),
        regel(z.richtbetragRegel, basis + z.richtbetragRegel)
            .dokument(kZeile)
            .wenn(und({sindAlleVorhanden({ausgaben}), sindAlleVorhanden({satz, menge}),
                       vergleiche(kUngleich, zahl(ausgaben), rundeAuf(zahl(satz) * zahl(menge), 2))}))
            .meldung(z.ausgaben,
                     "Das sich rechnerisch ergebende Produkt aus Richtbetrag in EUR/Liter und der Ausbringungsmenge "
                     "in Litern entspricht nicht den eingetragenen Betriebsausgaben für " +
                         z.phrase + " in Zeile " + z.zeile + "."),
    };
}

// The guide-amount inputs of lines 6 to 11 (rates, area and quantities, not the expenses) and the
// total of line 12.
Liste richtbetragsAngaben() {
    Liste angaben;
    // Expense fields are left out on purpose of the two users of this list, Regel_670000 and
    // Regel_670050. In a litre line an expense standing alone is still reported, by the
    // all-or-nothing rule of literZeile. A new guide-amount line needs its inputs added here.
    for (const char* id : {"E6700601", "E6700602", "E6700703", "E6700701", "E6700803", "E6700801", "E6700903",
                           "E6700901", "E6701003", "E6701001", "E6701004", "E6701005"})
        angaben.push_back(zeilenFeld(id));
    angaben.push_back(summenFeld("E6701101"));
    return angaben;
}

// Regel_670000 rejects guide amounts next to a declaration of actual expenses. The other three
// deal with the area line: expenses whose rate or area is missing, rate or area without expenses,
// and a wrong product. That product is compared unrounded, unlike in the litre lines: 2000 per
// hectare times 1.5 hectares must be entered as 3000. All three attach their message to the
// expenses, E6700603.
std::vector<RegelBeschreibung> flaecheUndTatsaechlich() {
    const std::string basis = "/LuF/Weinbau/Richtbetrag/Ertragsrebflaeche/";
    const OperandRef richtbetrag = zeilenFeld("E6700601");
    const OperandRef flaeche = zeilenFeld("E6700602");
    const OperandRef ausgaben = zeilenFeld("E6700603");
    return {
        regel("Regel_670000", "/LuF/Weinbau/Regel_670000")
            .dokument(kWeinbau)
            .wenn(und({sindAlleVorhanden({blockFeld("E6700501")}), istVorhanden(richtbetragsAngaben())}))
            .meldung("E6700501",
                     "Es wurde angegeben, dass unwiderruflich die tatsächlichen Betriebsausgaben geltend gemacht "
                     "werden. Der Ansatz der Richtbeträge für die Betriebsausgaben in den Zeilen 6 bis 12 ist daher "
                     "nicht zulässig."),
        regel("Regel_670001", basis + "Regel_670001")
            .dokument(kZeile)
            .wenn(und({sindAlleVorhanden({ausgaben}), teilweiseVorhanden({richtbetrag, flaeche})}))
            .meldung("E6700603",
                     "Es wurden Angaben zu Betriebsausgaben in EUR (beim Ansatz des Bebauungskosten-Richtbetrages) "
                     "gemacht, jedoch fehlen Angaben zum Richtbetrag in EUR/ha beziehungsweise zur bestockten "
                     "Rebfläche - ohne Jungfelder - in ha."),
        regel("Regel_670002", basis + "Regel_670002")
            .dokument(kZeile)
            .wenn(und({sindAlleLeer({ausgaben}), istVorhanden({richtbetrag, flaeche})}))
            .meldung("E6700603",
                     "Es wurden beim Ansatz des Bebauungskosten-Richtbetrages Angaben zum Richtbetrag in EUR/ha "
                     "beziehungsweise zur bestockten Rebfläche - ohne Jungfelder - in ha gemacht, jedoch fehlt eine "
                     "Angabe zu den Betriebsausgaben in EUR."),
        regel("Regel_670003", basis + "Regel_670003")
            .dokument(kZeile)
            .wenn(und({sindAlleVorhanden({ausgaben}), istVorhanden({richtbetrag, flaeche}),
                       vergleiche(kUngleich, zahl(ausgaben), zahl(richtbetrag) * zahl(flaeche))}))
            .meldung("E6700603",
                     "Das rechnerische Ergebnis beim Ansatz des Bebauungskosten-Richtbetrages (Betriebsausgaben in "
                     "EUR) stimmt nicht mit den Angaben zum Richtbetrag in EUR/ha beziehungsweise zur bestockten "
                     "Rebfläche - ohne Jungfelder - in ha überein."),
    };
}

// The total of line 12 against the expenses of lines 6 to 11, and the confirmation of line 4 that
// expenses covered by guide amounts or flat rates are not claimed twice.
std::vector<RegelBeschreibung> summeUndBestaetigung() {
    const std::string basis = "/LuF/Weinbau/GesamtSum/";
    const OperandRef total = summenFeld("E6701101");
    const Liste ausgaben{zeilenFeld("E6700603"), zeilenFeld("E6700702"), zeilenFeld("E6700802"),
                         zeilenFeld("E6700902"), zeilenFeld("E6701002"), zeilenFeld("E6701006")};
    // A fresh list that can be extended without affecting Regel_670000, which gets its own from
    // another call.
    Liste eingaben = richtbetragsAngaben();
    for (const char* id : {"E6701301", "E6701401", "E6701501", "E6701701", "E6701801", "E6701901"})
        eingaben.push_back(summenFeld(id));
    return {
        regel("Regel_670012", basis + "Regel_670012")
            .dokument(kSumme)
            .wenn(fehltTrotzAngaben({total}, ausgaben))
            .meldung("E6701101",
                     "Es wurden Einzelbeträge für Richtbeträge für Betriebsausgaben in den Zeilen 6 bis 11 erklärt. "
                     "Die Summe der Betriebsausgaben in Zeile 12 wurde jedoch nicht eingetragen."),
        regel("Regel_670013", basis + "Regel_670013")
            .dokument(kSumme)
            .wenn(summeWeichtAb(total, ausgaben))
            .meldung("E6701101", "Die sich rechnerisch ergebende Summe aus den Betriebsausgaben stimmt nicht mit der "
                                 "angegebenen Summe in Zeile 12 überein."),
        regel("Regel_670014", basis + "Regel_670014")
            .dokument(kSumme)
            .wenn(bedingtePflicht({total}, ausgaben))
            .meldung("E6701101", "Die Summe der Betriebsausgaben in Zeile 12 wurde erklärt. Es wurde jedoch kein "
                                 "Einzelbetrag in den Zeilen 6 bis 11 eingetragen."),
        regel("Regel_670050", "/LuF/Allg/Regel_670050")
            .dokument(kWeinbau)
            .wenn(fehltTrotzAngaben({blockFeld("E6700401")}, eingaben))
            .meldung("E6700401",
                     "Es sind Eingaben zu den Richtbeträgen für Betriebsausgaben im Weinbau oder zu pauschalen "
                     "Betriebsausgaben für Holznutzungen nach § 51 EStDV oder nach § 4 ForstSchAusglG vorhanden, aber "
                     "es fehlt eine Eintragung in Zeile 4. Die Bestätigung, dass pauschal abgegoltene Betriebsausgaben "
                     "nicht doppelt erklärt wurden, ist zwingend vorzunehmen."),
    };
}

}  // namespace

const RegelTabelle& vineyardRules() {
    // The initialiser runs once, on the first call, and reads the index lists above, which must
    // have been constructed by then.
    static const RegelTabelle tabelle = [] {
        std::vector<RegelBeschreibung> alle = flaecheUndTatsaechlich();
        // The elements name their type because a braced list in a range-based for cannot deduce it
        // from nested braces alone. Values go by position as rate, quantity, expenses. The ids
        // show no pattern to rely on: the first four lines end in 03, 01, 02, the last in 04, 05,
        // 06.
        for (const LiterZeile& z : {
                 LiterZeile{"Richtbetrag_Most", "E6700703", "E6700701", "E6700702", "Regel_670004", "Regel_670005",
                            "den Most", "7"},
                 LiterZeile{"Richbetrag_Most_zu_Fass", "E6700803", "E6700801", "E6700802", "Regel_670006",
                            "Regel_670007", "den Ausbau von Most zu Fasswein", "8"},
                 LiterZeile{"Richtbetrag_Fass_zu_Flasche", "E6700903", "E6700901", "E6700902", "Regel_670008",
                            "Regel_670009", "den Ausbau vom Fasswein zu Flaschenwein", "9"},
                 LiterZeile{"Richtbetrag_Flasche", "E6701003", "E6701001", "E6701002", "Regel_670010",
                            "Regel_670011", "die abgefüllte und ausgestattete 0,75-Liter-Flasche", "10"},
                 LiterZeile{"Richtbetrag_andere_Flaschen", "E6701004", "E6701005", "E6701006", "Regel_670015",
                            "Regel_670016", "andere abgefüllte und ausgestattete Flaschen mit Richtbeträgen", "11"},
             })
            for (RegelBeschreibung& r : literZeile(z)) alle.push_back(std::move(r));
        // The returned vector lives until the loop ends, so its rules can be moved out instead of
        // copied.
        for (RegelBeschreibung& r : summeUndBestaetigung()) alle.push_back(std::move(r));
        return RegelTabelle(std::move(alle));
    }();
    return tabelle;
}

}  // namespace oska_q41_2021
