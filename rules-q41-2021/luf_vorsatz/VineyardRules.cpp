// Vineyard block of the agriculture and forestry supplement LuF.
#include "rules-q41-2021/luf_vorsatz/VineyardRules.h"

#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleFamilies.h"
#include "rules-q41-2021/engine/TableRuleBody.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

const std::vector<int32_t> kWeinbau{-2, 1, 1, 1};
const std::vector<int32_t> kZeile{-2, 1, 1, 1, 1, 1};

// "/LuF/Weinbau/<id>", "/LuF/Weinbau/<container>/<id>" and a field of the lines 6 to 11.
OperandRef weinbau(const std::string& id) { return feld(id, {1, 1, 1}); }
OperandRef summenFeld(const std::string& id) { return feld(id, {1, 1, 1, 1}); }
OperandRef zeilenFeld(const std::string& id) { return feld(id, {1, 1, 1, 1, 1}); }

// A guide amount per litre: rate times litres gives the line's expenses.
struct LiterZeile {
    std::string container;
    std::string satz;
    std::string menge;
    std::string ausgaben;
    std::string alleOderKeinesRegel;
    std::string richtbetragRegel;
    std::string phrase;
    std::string zeile;
};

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

std::vector<RegelBeschreibung> flaecheUndTatsaechlich() {
    const std::string basis = "/LuF/Weinbau/Richtbetrag/Ertragsrebflaeche/";
    const OperandRef richtbetrag = zeilenFeld("E6700601");
    const OperandRef flaeche = zeilenFeld("E6700602");
    const OperandRef ausgaben = zeilenFeld("E6700603");
    Liste richtbetraege{richtbetrag, flaeche};
    for (const char* id : {"E6700703", "E6700701", "E6700803", "E6700801", "E6700903", "E6700901", "E6701003",
                           "E6701001", "E6701004", "E6701005"})
        richtbetraege.push_back(zeilenFeld(id));
    richtbetraege.push_back(summenFeld("E6701101"));
    return {
        regel("Regel_670000", "/LuF/Weinbau/Regel_670000")
            .dokument(kWeinbau)
            .wenn(und({sindAlleVorhanden({weinbau("E6700501")}), istVorhanden(richtbetraege)}))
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

}  // namespace

const RegelTabelle& vineyardRules() {
    static const RegelTabelle tabelle = [] {
        std::vector<RegelBeschreibung> alle = flaecheUndTatsaechlich();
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
        return RegelTabelle(std::move(alle));
    }();
    return tabelle;
}

#define OSKA_VINEYARD_RULE(name) OSKA_TABLE_RULE_BODY(vineyardRules, name)
#include "rules-q41-2021/luf_vorsatz/VineyardRules.def"
#undef OSKA_VINEYARD_RULE

}  // namespace oska_q41_2021
