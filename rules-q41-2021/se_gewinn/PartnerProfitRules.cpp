// Per-partner supplement SE, profit determination: the investment deduction amounts added back
// from five earlier years, each section with its row and section rules. Supplementary
// information: the block of reserves for hidden reserves. Each of its five row lists carries the item triple (built by the item-list family);
// each of its two sides has a grand total over its list totals; the compensating items formed
// are held against their release and against the partner's income from fixed-asset disposals.
#include "rules-q41-2021/se_gewinn/PartnerProfitRules.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rules-q41-2021/engine/RuleFamilies.h"
#include "rules-q41-2021/engine/TableRuleBody.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

constexpr int32_t kPartnerKappe = 99999;
const std::string kReserven = "/SE/Sonderberechnung/Erg_Angabe/Rueckl_stille_Reserve/";

struct ReserveListe {
    const char* container;  // side and row list below the reserves block
    const char* summe;
    const char* bezeichnung;
    const char* betrag;
    int32_t nummer;        // row rule; missing-total rule + 1, sum rule + 2
    const char* wortlaut;  // the list as the messages name it, with its preposition and side
};

const ReserveListe kListen[] = {
    {"Bildung_Uebertragung/Ruecklage_P6c_P6b", "E6305901", "E6305904", "E6305905", 630458,
     "zu Rücklagen nach § 6c in Verbindung mit § 6b EStG, R 6.6 EStR (Bildung/Übertragung)"},
    {"Bildung_Uebertragung/Rueckl_P6c_P6b", "E6306901", "E6306904", "E6306905", 630461,
     "zur Übertragung von stillen Reserven nach § 6c in Verbindung mit § 6b EStG, R 6.6 EStR "
     "(Bildung/Übertragung)"},
    {"Bildung_Uebertragung/Ausgleichsposten_P4g", "E6305401", "E6305403", "E6305404", 630464,
     "zu Ausgleichsposten nach § 4g EStG (Bildung/Übertragung)"},
    {"Aufloesung/Ruecklage_P6c_P6b", "E6305902", "E6305906", "E6305907", 630467,
     "zu Rücklagen nach § 6c in Verbindung mit § 6b EStG, R 6.6 EStR (Auflösung)"},
    {"Aufloesung/Ausgleichsposten_P4g", "E6305402", "E6305405", "E6305406", 630470,
     "zu Ausgleichsposten nach § 4g EStG (Auflösung)"},
};

// Layers from SE down to a row list or a grand-total block: the partner from the state, then
// Sonderberechnung, Erg_Angabe, Rueckl_stille_Reserve, the side and the list or block.
const std::vector<Ebene> kBlockEbenen{kAusZustand, 1, 1, 1, 1, 1};

void listenDazu(std::vector<RegelBeschreibung>& regeln) {
    for (const ReserveListe& l : kListen) {
        const std::string w = l.wortlaut;
        const Posten p{kReserven + l.container,
                       kBlockEbenen,
                       {anzahl(0, kPartnerKappe), 1, 1, 1, 1, 1},
                       l.summe,
                       l.bezeichnung,
                       l.betrag,
                       l.nummer,
                       "Die Bezeichnung und der Betrag " + w + " müssen in der Einzelaufstellung gemeinsam angegeben werden.",
                       "Es wurde ein Einzelbetrag " + w + " angegeben, aber nicht der Gesamtbetrag.",
                       "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten " + w +
                           " stimmt nicht mit dem erklärten Gesamtbetrag überein."};
        for (RegelBeschreibung& r : postenRegeln(p, "SE_")) regeln.push_back(std::move(r));
    }
}

OperandRef listenSumme(const char* id) { return feld(id, {kAusZustand, 1, 1, 1, 1, 1, 1, 1}); }
OperandRef gesamtSumme(const char* id) { return feld(id, {kAusZustand, 1, 1, 1, 1, 1, 1}); }

// The grand total of a side over its list totals: totals without the grand total, a grand total
// without any list total, and the grand total against the sum of the declared list totals.
struct Seite {
    const char* seite;
    const char* gesamt;
    std::vector<const char*> teile;
    const char* ohneGesamt;  // rule and message: list totals given, grand total empty
    const char* ohneGesamtText;
    const char* ohneTeile;  // grand total given, every list total empty
    const char* ohneTeileText;
    const char* abweichung;  // grand total differs from the sum
    const char* abweichungText;
};

void gesamtsummenDazu(std::vector<RegelBeschreibung>& regeln) {
    const Seite seiten[] = {
        {"Bildung_Uebertragung", "E6306301", {"E6305901", "E6306901", "E6305401"}, "SE_630859",
         "Es wurden Einzelwerte zu Bildung/Übertragung der Rücklagen, stillen Reserven und Ausgleichsposten "
         "angegeben, die Gesamtsumme (Bildung/Übertrag) wurde jedoch nicht erklärt.",
         "SE_630862",
         "Es wurde die Gesamtsumme der Bildung/Übertragung der Rücklagen, stillen Reserven und Ausgleichsposten "
         "angegeben, aber keine Einzelwerte zur Berechnung der Gesamtsumme.",
         "SE_630875",
         "Der als Gesamtsumme der Bildung/Übertragung der Rücklagen, stillen Reserven und Ausgleichsposten "
         "berechnete Wert entspricht nicht der Summe der Einzelwerte."},
        {"Aufloesung", "E6306302", {"E6305902", "E6305402"}, "SE_630889",
         "Es wurden Einzelwerte zu Rücklagen und Ausgleichsposten nach § 4g EStG angegeben, die Gesamtsumme "
         "(Auflösung) wurde jedoch nicht erklärt.",
         "SE_630884",
         "Es wurde die Gesamtsumme (Auflösung) der Rücklagen und Ausgleichsposten nach § 4g EStG angegeben, aber "
         "keine Einzelwerte.",
         "SE_630990",
         "Der als Gesamtsumme (Auflösung) Rücklagen und Ausgleichsposten nach § 4g EStG eingetragene Wert "
         "entspricht nicht der Summe der Einzelwerte."},
    };
    const Bereich bereich = gruppenBereich({kKeinSubbereich, 1, 1, 1, 1, 1, 1, 1},
                                           {kKeinSubbereich, anzahl(0, kPartnerKappe), 1, 1, 1, 1, 1, 1});
    for (const Seite& s : seiten) {
        const std::string pfad = kReserven + s.seite + "/GesamtSum/";
        const OperandRef g = gesamtSumme(s.gesamt);
        Liste teile;
        for (const char* id : s.teile) teile.push_back(listenSumme(id));
        regeln.push_back(regel(s.ohneGesamt, pfad + s.ohneGesamt)
                             .bereich(bereich)
                             .wenn(gegebenDannPflicht(teile, {g}))
                             .meldung(s.gesamt, s.ohneGesamtText));
        regeln.push_back(regel(s.ohneTeile, pfad + s.ohneTeile)
                             .bereich(bereich)
                             .wenn(und({sindAlleVorhanden({g}), sindAlleLeer(teile)}))
                             .meldung(s.gesamt, s.ohneTeileText));
        regeln.push_back(regel(s.abweichung, pfad + s.abweichung)
                             .bereich(bereich)
                             .wenn(summeWeichtAb(g, teile))
                             .meldung(s.gesamt, s.abweichungText));
    }
}

// Compensating items: formed items above 0 need a release; the release reaches 20 percent of
// the formed items less one cent; the formed items stay within the fixed-asset disposal income.
void ausgleichspostenDazu(std::vector<RegelBeschreibung>& regeln) {
    const Bereich bereich = gruppenBereich({kKeinSubbereich, 1, 1, 1, 1, 1, 1, 1, 1},
                                           {kKeinSubbereich, anzahl(0, kPartnerKappe), 1, 1, 1, 1, 1, 1, 1});
    const OperandRef gebildet = listenSumme("E6305401");
    const OperandRef aufgeloest = listenSumme("E6305402");
    const OperandRef anlagevermoegen = feld("E6300801", {kAusZustand, 1, 1, 1, 1, 1});
    const std::string bildung = kReserven + "Bildung_Uebertragung/Ausgleichsposten_P4g/Sum/";
    const std::string aufloesung = kReserven + "Aufloesung/Ausgleichsposten_P4g/Sum/";

    regeln.push_back(regel("SE_630872", aufloesung + "SE_630872")
                         .bereich(bereich)
                         .wenn(und({sindAlleVorhanden({gebildet}), vergleiche(kGroesser, zahl(gebildet), konst("0")),
                                    sindAlleLeer({aufgeloest})}))
                         .meldung("E6305402", "Es wurde ein Ausgleichsposten nach § 4g EStG gebildet, ein "
                                              "Auflösungsbetrag wurde jedoch nicht angegeben."));
    regeln.push_back(
        regel("SE_630873", aufloesung + "SE_630873")
            .bereich(bereich)
            .wenn(und({sindAlleVorhanden({gebildet}), sindAlleVorhanden({aufgeloest}),
                       vergleiche(kKleiner, zahl(aufgeloest), zahl(gebildet) * konst("0.20") - konst("0.01"))}))
            .meldung("E6305402",
                     "Es wurde ein Ausgleichsposten nach § 4g EStG gebildet. Der Auflösungsbetrag beträgt jedoch "
                     "nicht mindestens 20 Prozent vom angegebenen Ausgleichsposten (§ 4g Absatz 2 EStG)."));
    regeln.push_back(
        regel("SE_630874", bildung + "SE_630874")
            .bereich(bereich)
            .wenn(und({sindAlleVorhanden({gebildet}), sindAlleVorhanden({anlagevermoegen}),
                       vergleiche(kGroesser, zahl(gebildet), zahl(anlagevermoegen))}))
            .meldung("E6305401",
                     "Es wurde ein Ausgleichsposten bei Entnahme nach § 4g EStG gebildet. Der Betrag übersteigt "
                     "jedoch die erklärten Sonderbetriebseinnahmen aus der Veräußerung oder Entnahme von "
                     "Anlagevermögen."));
}

// Investment deduction amounts added back from five earlier years: per section the row rules
// (asset, costs and addition together; reduction not above the addition) and the section rules
// (total against the additions; rows only with a total).
struct Abzugsjahr {
    const char* abschnitt;  // below /SE/Sonderberechnung/Ermittlung_Gewinn/
    const char* wirtschaftsgut;
    const char* kosten;
    const char* hinzurechnung;
    const char* herabsetzung;
    const char* summe;
    const char* jahr;  // as the messages name it
    const char* alleOderKeinesRegel;
    const char* vergleichRegel;
    const char* summeRegel;
    const char* ohneSummeRegel;
    bool ohneSummeMitJahr;  // the items-without-total text of the later sections names "Satz 1" and the year
};

const Abzugsjahr kAbzugsjahre[] = {
    {"InvestAbzugsbetrag_P7g_VZm3", "E6307305", "E6307306", "E6307307", "E6307308", "E6307302", "aus 2018",
     "SE_630663", "SE_630666", "SE_630665", "SE_630667", false},
    {"InvestAbzugsbetrag_P7g_VZm2", "E6307405", "E6307406", "E6307407", "E6307408", "E6307402", "aus 2019",
     "SE_630673", "SE_630676", "SE_630675", "SE_630677", false},
    {"InvestAbzugsbetrag_P7g_VZm1", "E6307505", "E6307506", "E6307507", "E6307508", "E6307502", "aus 2020",
     "SE_630683", "SE_630686", "SE_630685", "SE_630687", false},
    {"InvestAbzugsbetrag_P7g_VZm4", "E6309602", "E6309603", "E6309604", "E6309605", "E6309606",
     "aus 2017 (aufgrund Corona-Pandemie)", "SE_630705", "SE_630707", "SE_630708", "SE_630709", true},
    {"InvestAbzugsbetrag_P7g_VZm5", "E6309608", "E6309609", "E6309610", "E6309611", "E6309607",
     "aus 2016 (aufgrund Corona-Pandemie bei abweichendem WJ)", "SE_630715", "SE_630717", "SE_630720", "SE_630721",
     true},
};

void abzugsjahreDazu(std::vector<RegelBeschreibung>& regeln) {
    const Bereich zeilenBereich = gruppenBereich({kKeinSubbereich, 1, 1, 1, 1, 1, 1},
                                                 {kKeinSubbereich, anzahl(0, kPartnerKappe), 1, 1, 1, anzahl(4, 99), 1});
    const Bereich abschnittBereich = gruppenBereich({kKeinSubbereich, 1, 1, 1, 1, 1, 1},
                                                    {kKeinSubbereich, anzahl(0, kPartnerKappe), 1, 1, 1, 1, 1});
    const std::string basis = "/SE/Sonderberechnung/Ermittlung_Gewinn/";
    const std::string paragraf = "nach § 7g Absatz 2 Satz 1 EStG ";
    for (const Abzugsjahr& a : kAbzugsjahre) {
        const std::string pfad = basis + a.abschnitt + "/";
        const std::string jahr = a.jahr;
        const auto inZeile = [](const char* id) { return feld(id, {kAusZustand, 1, 1, 1, kAusZustand, 1}); };
        const auto alleZeilen = [](const char* id) { return feld(id, {kAusZustand, 1, 1, 1, zeilen(1, 99), 1}); };
        const OperandRef summe = feld(a.summe, {kAusZustand, 1, 1, 1, 1, 1});

        regeln.push_back(regel(a.alleOderKeinesRegel, pfad + "Einz/" + a.alleOderKeinesRegel)
                             .bereich(zeilenBereich)
                             .wenn(alleOderKeines({inZeile(a.wirtschaftsgut), inZeile(a.kosten),
                                                   inZeile(a.hinzurechnung)}))
                             .meldung(a.wirtschaftsgut,
                                      "Das einzelne Wirtschaftsgut, die tatsächlichen Anschaffungs-/Herstellungskosten "
                                      "und die Hinzurechnung des Investitionsabzugsbetrages " +
                                          paragraf + jahr + " müssen gemeinsam angegeben werden."));
        regeln.push_back(regel(a.vergleichRegel, pfad + "Einz/" + a.vergleichRegel)
                             .bereich(zeilenBereich)
                             .wenn(vergleichsRegel(inZeile(a.herabsetzung), kGroesser, inZeile(a.hinzurechnung)))
                             .meldung(a.herabsetzung,
                                      "Der Wert der Herabsetzung darf nicht größer sein als der Wert der Hinzurechnung "
                                      "der Investitionsabzugsbeträge " +
                                          paragraf + jahr + "."));
        regeln.push_back(regel(a.summeRegel, pfad + a.summeRegel)
                             .bereich(abschnittBereich)
                             .wenn(summeWeichtAb(summe, {alleZeilen(a.hinzurechnung)}))
                             .meldung(a.summe,
                                      "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei "
                                      "Hinzurechnung der Investitionsabzugsbeträge " +
                                          paragraf + jahr + " stimmt nicht mit dem erklärten Summenwert überein."));
        const std::string ohneSumme =
            a.ohneSummeMitJahr ? paragraf + jahr + " eingegeben haben." : std::string("nach § 7g Absatz 2 EStG eingegeben haben.");
        regeln.push_back(regel(a.ohneSummeRegel, pfad + a.ohneSummeRegel)
                             .bereich(abschnittBereich)
                             .wenn(gegebenDannPflicht({alleZeilen(a.wirtschaftsgut), alleZeilen(a.kosten),
                                                       alleZeilen(a.hinzurechnung), alleZeilen(a.herabsetzung)},
                                                      {summe}))
                             .meldung(a.summe,
                                      "Bitte tragen Sie ausschließlich dann Einzelwerte ein, wenn Sie auch eine "
                                      "Hinzurechnung der Investitionsabzugsbeträge " +
                                          ohneSumme));
    }
}

std::vector<RegelBeschreibung> alleRegeln() {
    std::vector<RegelBeschreibung> regeln;
    abzugsjahreDazu(regeln);
    listenDazu(regeln);
    gesamtsummenDazu(regeln);
    ausgleichspostenDazu(regeln);
    return regeln;
}

}  // namespace

const RegelTabelle& partnerProfitRules() {
    static const RegelTabelle tabelle(alleRegeln());
    return tabelle;
}

#define OSKA_PARTNER_PROFIT_RULE(name) OSKA_TABLE_RULE_BODY(partnerProfitRules, name)
#include "rules-q41-2021/se_gewinn/PartnerProfitRules.def"
#undef OSKA_PARTNER_PROFIT_RULE

}  // namespace oska_q41_2021
