// The five row lists of the hidden-reserves block get the item triple from the item-list
// family; the investment deduction sections, the grand totals and the compensating items are
// written out.
#include "rules-q41-2021/se_gewinn/PartnerProfitRules.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rules-q41-2021/engine/RuleFamilies.h"
#include "rules-q41-2021/frame/lists/InstanceCaps.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

// Ends in a slash because the builders append a container or side directly to it. Like
// kBlockEbenen it is built at program start, so no builder here may run from another source file's
// static initialiser, where both could still be unconstructed.
const std::string kReserven = "/SE/Sonderberechnung/Erg_Angabe/Rueckl_stille_Reserve/";

// One record yields one call of postenRegeln. All text members point to string literals, so a
// record owns nothing and can be copied freely.
struct ReserveListe {
    // Has no leading or trailing slash: kReserven supplies the one in front.
    const char* container;  // side and row list below the reserves block
    // The same id serves as an addend of the side's grand total in gesamtsummenDazu, and the two §
    // 4g totals also feed ausgleichspostenDazu. Changing one here means changing it there.
    const char* summe;
    const char* bezeichnung;
    const char* betrag;
    PostenNummern nummern;
    // Spliced into the middle of three sentences that bring their own blanks, so it neither starts
    // nor ends with one. The last record gives "Es wurde ein Einzelbetrag zu Ausgleichsposten nach
    // § 4g EStG (Auflösung) angegeben, aber nicht der Gesamtbetrag."
    const char* wortlaut;  // the list as the messages name it, with its preposition and side
};

// Three lists belong to Bildung_Uebertragung and two to Aufloesung, the same split as the addends
// in gesamtsummenDazu. Ruecklage_P6c_P6b and Rueckl_P6c_P6b are two different lists on the first
// side, with their own fields and rule numbers, although the container names look alike.
const ReserveListe kListen[] = {
    {"Bildung_Uebertragung/Ruecklage_P6c_P6b", "E6305901", "E6305904", "E6305905", {630458, 630459, 630460},
     "zu Rücklagen nach § 6c in Verbindung mit § 6b EStG, R 6.6 EStR (Bildung/Übertragung)"},
    {"Bildung_Uebertragung/Rueckl_P6c_P6b", "E6306901", "E6306904", "E6306905", {630461, 630462, 630463},
     "zur Übertragung von stillen Reserven nach § 6c in Verbindung mit § 6b EStG, R 6.6 EStR "
     "(Bildung/Übertragung)"},
    {"Bildung_Uebertragung/Ausgleichsposten_P4g", "E6305401", "E6305403", "E6305404", {630464, 630465, 630466},
     "zu Ausgleichsposten nach § 4g EStG (Bildung/Übertragung)"},
    {"Aufloesung/Ruecklage_P6c_P6b", "E6305902", "E6305906", "E6305907", {630467, 630468, 630469},
     "zu Rücklagen nach § 6c in Verbindung mit § 6b EStG, R 6.6 EStR (Auflösung)"},
    {"Aufloesung/Ausgleichsposten_P4g", "E6305402", "E6305405", "E6305406", {630470, 630471, 630472},
     "zu Ausgleichsposten nach § 4g EStG (Auflösung)"},
};

// Layers from SE down to a row list or a grand-total block: the partner from the state, then
// Sonderberechnung, Erg_Angabe, Rueckl_stille_Reserve, the side and the list or block.
const std::vector<Ebene> kBlockEbenen{kAusZustand, 1, 1, 1, 1, 1};

// Rules are appended in table order, and nothing already in the vector is read or changed.
void listenDazu(std::vector<RegelBeschreibung>& regeln) {
    for (const ReserveListe& l : kListen) {
        // Turned into a std::string first because the messages below join it to literals with +,
        // which two plain character pointers do not support.
        const std::string w = l.wortlaut;
        // Filled by position, so the order of the arguments matters. The bounds have six entries
        // like kBlockEbenen and, unlike the gruppenBereich calls further down, no leading
        // kKeinSubbereich.
        const Posten p{kReserven + l.container,
                       kBlockEbenen,
                       {anzahl(0, kPartnerInstanceCap), 1, 1, 1, 1, 1},
                       l.summe,
                       l.bezeichnung,
                       l.betrag,
                       l.nummern,
                       "Die Bezeichnung und der Betrag " + w + " müssen in der Einzelaufstellung gemeinsam angegeben werden.",
                       "Es wurde ein Einzelbetrag " + w + " angegeben, aber nicht der Gesamtbetrag.",
                       "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten " + w +
                           " stimmt nicht mit dem erklärten Gesamtbetrag überein."};
        // The rules are moved out of the result, which is not used again after the loop.
        for (RegelBeschreibung& r : postenRegeln(p, "SE_")) regeln.push_back(std::move(r));
    }
}

// One layer more than gesamtSumme, because a list total lies below the list in its own Sum block,
// while the grand total lies directly in GesamtSum. Both take the partner from the state, so a
// grand total is only ever set against the list totals of the same partner.
OperandRef listenSumme(const char* id) { return feld(id, {kAusZustand, 1, 1, 1, 1, 1, 1, 1}); }
OperandRef gesamtSumme(const char* id) { return feld(id, {kAusZustand, 1, 1, 1, 1, 1, 1}); }

// The grand total of a side over its list totals: totals without the grand total, a grand total
// without any list total, and the grand total against the sum of the declared list totals.
struct Seite {
    // Path segment directly below kReserven; the GesamtSum block of that side is appended to it.
    const char* seite;
    // Besides being compared, this field is the one that all three messages of the side are
    // attached to, even when the list totals are what was filled in.
    const char* gesamt;
    // Must name the totals of exactly those kListen records whose container starts with this side.
    // A list added there but not here would be left out of the sum, so a correct grand total would
    // no longer match it.
    std::vector<const char*> teile;
    // The rule name doubles as the last segment of the rule's path, here and for the other two
    // names.
    const char* ohneGesamt;  // rule and message: list totals given, grand total empty
    const char* ohneGesamtText;
    const char* ohneTeile;  // grand total given, every list total empty
    const char* ohneTeileText;
    const char* abweichung;  // grand total differs from the sum
    const char* abweichungText;
};

// Works one level above listenDazu: that builder checks rows against a list total, this one checks
// list totals against the grand total. Each side gets three rules, which share one operand for the
// grand total and one list of addends.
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
    // The bounds start with kKeinSubbereich and then hold one entry for each layer of the field,
    // so they are one longer than the layer list in gesamtSumme (eight against seven). The 0 in
    // anzahl is the position of the partner in that layer list. The other scopes in this namespace
    // follow the same pattern, so a changed depth must be changed in both.
    const Bereich bereich = gruppenBereich({kKeinSubbereich, 1, 1, 1, 1, 1, 1, 1},
                                           {kKeinSubbereich, anzahl(0, kPartnerInstanceCap), 1, 1, 1, 1, 1, 1});
    for (const Seite& s : seiten) {
        const std::string pfad = kReserven + s.seite + "/GesamtSum/";
        const OperandRef g = gesamtSumme(s.gesamt);
        Liste teile;
        // The addends are read through listenSumme, one layer deeper than the grand total. For
        // Aufloesung this gives two operands, for Bildung_Uebertragung three.
        for (const char* id : s.teile) teile.push_back(listenSumme(id));
        regeln.push_back(regel(s.ohneGesamt, pfad + s.ohneGesamt)
                             .bereich(bereich)
                             .wenn(gegebenDannPflicht(teile, {g}))
                             .meldung(s.gesamt, s.ohneGesamtText));
        // Cannot fire together with the rule before it, since that one needs an empty grand total
        // and this one a filled one.
        regeln.push_back(regel(s.ohneTeile, pfad + s.ohneTeile)
                             .bereich(bereich)
                             .wenn(und({sindAlleVorhanden({g}), sindAlleLeer(teile)}))
                             .meldung(s.gesamt, s.ohneTeileText));
        // With list totals of 1000, 500 and 250 on the Bildung_Uebertragung side, the grand total
        // is measured against 1750.
        regeln.push_back(regel(s.abweichung, pfad + s.abweichung)
                             .bereich(bereich)
                             .wenn(summeWeichtAb(g, teile))
                             .meldung(s.gesamt, s.abweichungText));
    }
}

// Compensating items: formed items above 0 need a release; the release reaches 20 percent of
// the formed items less one cent; the formed items stay within the fixed-asset disposal income.
void ausgleichspostenDazu(std::vector<RegelBeschreibung>& regeln) {
    // Nine entries, one more than in gesamtsummenDazu, because the list totals read here have
    // eight layers.
    const Bereich bereich = gruppenBereich({kKeinSubbereich, 1, 1, 1, 1, 1, 1, 1, 1},
                                           {kKeinSubbereich, anzahl(0, kPartnerInstanceCap), 1, 1, 1, 1, 1, 1, 1});
    // Formed and released amounts come from different sides of the block, but the layer list is
    // the same for both; the field id alone tells them apart.
    const OperandRef gebildet = listenSumme("E6305401");
    const OperandRef aufgeloest = listenSumme("E6305402");
    // Lies outside the reserves block and has only six layers, so listenSumme cannot be used for
    // it.
    const OperandRef anlagevermoegen = feld("E6300801", {kAusZustand, 1, 1, 1, 1, 1});
    // A rule is filed under the block of the field it reports: the first two below the release,
    // the third below the formed items.
    const std::string bildung = kReserven + "Bildung_Uebertragung/Ausgleichsposten_P4g/Sum/";
    const std::string aufloesung = kReserven + "Aufloesung/Ausgleichsposten_P4g/Sum/";

    // The presence test and the comparison with 0 are both needed: an empty formed item and one
    // declared as 0 leave the release optional.
    regeln.push_back(regel("SE_630872", aufloesung + "SE_630872")
                         .bereich(bereich)
                         .wenn(und({sindAlleVorhanden({gebildet}), vergleiche(kGroesser, zahl(gebildet), konst("0")),
                                    sindAlleLeer({aufgeloest})}))
                         .meldung("E6305402", "Es wurde ein Ausgleichsposten nach § 4g EStG gebildet, ein "
                                              "Auflösungsbetrag wurde jedoch nicht angegeben."));
    // Takes over where the previous rule stops, since it needs a declared release. For a formed
    // item of 1000.00 the threshold is 1000.00 * 0.20 - 0.01 = 199.99: a release of 199.99 passes
    // and 199.98 is reported. The cent taken off tolerates a release that was rounded down.
    regeln.push_back(
        regel("SE_630873", aufloesung + "SE_630873")
            .bereich(bereich)
            .wenn(und({sindAlleVorhanden({gebildet}), sindAlleVorhanden({aufgeloest}),
                       vergleiche(kKleiner, zahl(aufgeloest), zahl(gebildet) * konst("0.20") - konst("0.01"))}))
            .meldung("E6305402",
                     "Es wurde ein Ausgleichsposten nach § 4g EStG gebildet. Der Auflösungsbetrag beträgt jedoch "
                     "nicht mindestens 20 Prozent vom angegebenen Ausgleichsposten (§ 4g Absatz 2 EStG)."));
    // The comparison is strict, so a formed item equal to the disposal income passes: 5000.00
    // against 5000.00 is accepted, 5000.01 is reported. If no disposal income is declared, this
    // rule stays silent.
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
    // Used without slashes at either end. The row rules go below its Einz part, the two section
    // rules directly below the section.
    const char* abschnitt;  // below /SE/Sonderberechnung/Ermittlung_Gewinn/
    // Also the field at which an incomplete row is reported.
    const char* wirtschaftsgut;
    const char* kosten;
    const char* hinzurechnung;
    // Not part of the trio that must be given together, so a row without a reduction is complete.
    const char* herabsetzung;
    // The declared total of the additions alone; reductions do not enter it.
    const char* summe;
    // Follows a phrase that already ends in a blank, so it starts directly with "aus".
    const char* jahr;  // as the messages name it
    const char* alleOderKeinesRegel;
    const char* vergleichRegel;
    const char* summeRegel;
    const char* ohneSummeRegel;
    bool ohneSummeMitJahr;  // the items-without-total text of the later sections names "Satz 1" and the year
};

// The field ids follow no common scheme and must be listed one by one: in the first three sections
// the total has a lower number than the row fields, in VZm4 it comes after them and in VZm5 before
// them again. The cost and addition ids appear a second time in kGrenzen and have to agree with
// it. The rule names stand in the order of the struct, which is why SE_630666 precedes SE_630665.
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

// Adds four rules per section: two that look at a single row and two that look at the section as a
// whole. The percentage limits for the same rows are built separately in grenzenDazu.
void abzugsjahreDazu(std::vector<RegelBeschreibung>& regeln) {
    // Scope of the row rules: besides the partner, the row varies as well. The 4 in anzahl is the
    // zero-based position of the row in the layer list of inZeile, and 99 is the highest row taken
    // into account.
    const Bereich zeilenBereich = gruppenBereich({kKeinSubbereich, 1, 1, 1, 1, 1, 1},
                                                 {kKeinSubbereich, anzahl(0, kPartnerInstanceCap), 1, 1, 1, anzahl(4, 99), 1});
    // Scope of the section rules: the row layer is fixed at 1, so they are set up per partner and
    // not per row. Using the row scope here would tie a section total to single rows.
    const Bereich abschnittBereich = gruppenBereich({kKeinSubbereich, 1, 1, 1, 1, 1, 1},
                                                    {kKeinSubbereich, anzahl(0, kPartnerInstanceCap), 1, 1, 1, 1, 1});
    const std::string basis = "/SE/Sonderberechnung/Ermittlung_Gewinn/";
    const std::string paragraf = "nach § 7g Absatz 2 Satz 1 EStG ";
    for (const Abzugsjahr& a : kAbzugsjahre) {
        const std::string pfad = basis + a.abschnitt + "/";
        const std::string jahr = a.jahr;
        // Reads the field in the row the rule is currently looking at, so the values compared
        // belong to the same row.
        const auto inZeile = [](const char* id) { return feld(id, {kAusZustand, 1, 1, 1, kAusZustand, 1}); };
        // Covers rows 1 to 99 at once. The upper end has to stay equal to the 99 in the row scope,
        // or the sum and the row rules would cover different rows.
        const auto alleZeilen = [](const char* id) { return feld(id, {kAusZustand, 1, 1, 1, zeilen(1, 99), 1}); };
        const OperandRef summe = feld(a.summe, {kAusZustand, 1, 1, 1, 1, 1});

        // Asset, costs and addition must be all filled or all empty. A row with an asset and costs
        // but no addition is reported, while a row holding only a reduction is not a matter for
        // this rule.
        regeln.push_back(regel(a.alleOderKeinesRegel, pfad + "Einz/" + a.alleOderKeinesRegel)
                             .bereich(zeilenBereich)
                             .wenn(alleOderKeines({inZeile(a.wirtschaftsgut), inZeile(a.kosten),
                                                   inZeile(a.hinzurechnung)}))
                             .meldung(a.wirtschaftsgut,
                                      "Das einzelne Wirtschaftsgut, die tatsächlichen Anschaffungs-/Herstellungskosten "
                                      "und die Hinzurechnung des Investitionsabzugsbetrages " +
                                          paragraf + jahr + " müssen gemeinsam angegeben werden."));
        // Strictly greater, so a reduction may use up the whole addition: 500 against 500 passes,
        // 600 against 500 is reported.
        regeln.push_back(regel(a.vergleichRegel, pfad + "Einz/" + a.vergleichRegel)
                             .bereich(zeilenBereich)
                             .wenn(vergleichsRegel(inZeile(a.herabsetzung), kGroesser, inZeile(a.hinzurechnung)))
                             .meldung(a.herabsetzung,
                                      "Der Wert der Herabsetzung darf nicht größer sein als der Wert der Hinzurechnung "
                                      "der Investitionsabzugsbeträge " +
                                          paragraf + jahr + "."));
        // Only the additions are summed. Rows with additions of 1000 and 2000 and a reduction of
        // 500 give 3000 and not 2500.
        regeln.push_back(regel(a.summeRegel, pfad + a.summeRegel)
                             .bereich(abschnittBereich)
                             .wenn(summeWeichtAb(summe, {alleZeilen(a.hinzurechnung)}))
                             .meldung(a.summe,
                                      "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei "
                                      "Hinzurechnung der Investitionsabzugsbeträge " +
                                          paragraf + jahr + " stimmt nicht mit dem erklärten Summenwert überein."));
        // Picks the end of the sentence. The first three sections close with "nach § 7g Absatz 2
        // EStG eingegeben haben."; VZm4 closes with "nach § 7g Absatz 2 Satz 1 EStG aus 2017
        // (aufgrund Corona-Pandemie) eingegeben haben."
        const std::string ohneSumme =
            a.ohneSummeMitJahr ? paragraf + jahr + " eingegeben haben." : std::string("nach § 7g Absatz 2 EStG eingegeben haben.");
        // Here the reduction counts too: an entry in one of the four row fields, in whichever row,
        // requires the section total.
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

// Carry-overs into the calculation schemes: per pair a value S and the field T of the scheme
// that carries it; T filled without S, S not carried, and T differing from S (exactly).
struct Uebertrag {
    // All three messages of a pair are attached to this field, also when it is the empty one.
    const char* t;
    // Without slashes at the ends; the prefix and the rule number are added around it.
    const char* tPfad;  // container of T below /SE/Sonderberechnung/
    int32_t tTiefe;     // layers of T's path, partner included
    const char* s;
    // Only used to read S. The scope of the rules follows the depth of T alone, so S may lie
    // deeper, as in the first pair with 7 against 5.
    int32_t sTiefe;
    // The position is the index used by name and ort in uebertraegeDazu, and the three message
    // texts below follow the same order.
    std::array<int32_t, 3> nummern;  // carried value missing, value not carried, carried wrongly
    const char* ohneWert;
    const char* nichtUebertragen;
    const char* fehlerhaft;
};

// The pairs form a chain. The two grand totals of the reserves block, checked in gesamtsummenDazu,
// go into the income and the expense scheme; the sums of these two schemes then go into the profit
// determination. A wrong value is thus reported at the step where it was carried over.
const Uebertrag kUebertraege[] = {
    {"E6301101", "Sonder_BEin/Ruecklagen_Ausgleichsposten", 5, "E6306302", 7, {634008, 634009, 634010},
     "Der Wert für die Auflösung von Rücklagen und Ausgleichsposten wurde in das Berechnungsschema zur Ermittlung "
     "der Summe Sonderbetriebseinnahmen eingetragen. Der zu übertragende Wert selbst (Gesamtsumme Auflösung der "
     "Rücklagen und Ausgleichsposten) wurde jedoch nicht angegeben.",
     "Die Gesamtsumme aus der Auflösung der Rücklagen und Ausgleichsposten wurde nicht in das Berechnungsschema zur "
     "Ermittlung der Summe Sonderbetriebseinnahmen übertragen.",
     "Der Wert für die Auflösung von Rücklagen und Ausgleichsposten wurde fehlerhaft übertragen."},
    {"E6305201", "Sonder_BAus/Sonst_unbeschraenkt/Weitere_Angabe", 6, "E6306301", 7, {634018, 634019, 634020},
     "Der Wert für die Rücklagen, stillen Reserven und/oder Ausgleichsposten wurde in das Berechnungsschema zur "
     "Ermittlung der Summe Sonderbetriebsausgaben eingetragen. Der zu übertragende Wert selbst (Gesamtsumme "
     "Bildung/Übertragung der Rücklagen, stillen Reserven und Ausgleichsposten) wurde jedoch nicht angegeben.",
     "Die Gesamtsumme aus Bildung/Übertragung der Rücklagen, stillen Reserven und Ausgleichsposten wurde nicht in "
     "das Berechnungsschema zur Ermittlung der Summe Sonderbetriebsausgaben übertragen.",
     "Der Wert für die Bildung/Übertragung von Rücklagen und/oder stillen Reserven und/oder Ausgleichsposten wurde "
     "fehlerhaft übertragen."},
    {"E6305501", "Ermittlung_Gewinn/Uebertrag", 5, "E6301201", 5, {634028, 634029, 634030},
     "Die Summe der Sonderbetriebseinnahmen wurde in das Berechnungsschema zur Ermittlung des Gewinns eingetragen. "
     "Der zu übertragende Wert selbst (Summe Sonderbetriebseinnahmen) wurde jedoch nicht angegeben.",
     "Die Summe der Sonderbetriebseinnahmen wurde nicht in das Berechnungsschema zur Ermittlung des Gewinns "
     "übertragen.",
     "Der Wert der Summe der Sonderbetriebseinnahmen wurde fehlerhaft übertragen."},
    {"E6305601", "Ermittlung_Gewinn/Uebertrag", 5, "E6305301", 5, {634038, 634039, 634040},
     "Die Summe der Sonderbetriebsausgaben wurde in das Berechnungsschema zur Ermittlung des Gewinns eingetragen. "
     "Der zu übertragende Wert selbst (Summe Sonderbetriebsausgaben) wurde jedoch nicht angegeben.",
     "Die Summe der Sonderbetriebsausgaben wurde nicht in das Berechnungsschema zur Ermittlung des Gewinns "
     "übertragen.",
     "Der Wert der Summe der Sonderbetriebsausgaben wurde fehlerhaft übertragen."},
};

// A field read at the partner of the current state, every other layer fixed at 1.
OperandRef amPartner(const char* id, int32_t tiefe) {
    // Round brackets matter: they ask for that many layers of value 1, while braces would make a
    // list of two entries. The depth must be at least 1, because the next line writes the first
    // layer. A depth of 7 gives the same layers as gesamtSumme.
    std::vector<Ebene> ebenen(static_cast<size_t>(tiefe), 1);
    ebenen[0] = kAusZustand;
    return feld(id, ebenen);
}

// Each pair gets three rules that exclude one another by which of T and S is filled, so a partner
// sees at most one message per pair. With both empty none applies.
void uebertraegeDazu(std::vector<RegelBeschreibung>& regeln) {
    for (const Uebertrag& u : kUebertraege) {
        // The scope is built from the depth because T lies at different levels. A depth of 5 gives
        // six entries: kKeinSubbereich followed by five times 1.
        std::vector<int32_t> unten(static_cast<size_t>(u.tTiefe) + 1, 1);
        unten[0] = kKeinSubbereich;
        // Copied only after the first entry has been set, so that the upper bounds start with
        // kKeinSubbereich as well. The partner entry is then the only one that differs from the
        // lower bounds.
        std::vector<Obergrenze> oben(unten.begin(), unten.end());
        oben[1] = anzahl(0, kPartnerInstanceCap);
        const Bereich bereich = gruppenBereich(unten, oben);
        const OperandRef t = amPartner(u.t, u.tTiefe);
        const OperandRef s = amPartner(u.s, u.sTiefe);
        // Already contains the "SE_" of the rule name, so only the number may be appended.
        const std::string pfad = std::string("/SE/Sonderberechnung/") + u.tPfad + "/SE_";
        // The parameter hides the function regel inside the lambda, where it is only an index from
        // 0 to 2. For the first pair, name(0) is "SE_634008" and ort(0) ends in
        // "Sonder_BEin/Ruecklagen_Ausgleichsposten/SE_634008".
        const auto name = [&](int32_t regel) { return "SE_" + std::to_string(u.nummern[regel]); };
        const auto ort = [&](int32_t regel) { return pfad + std::to_string(u.nummern[regel]); };
        regeln.push_back(regel(name(0), ort(0))
                             .bereich(bereich)
                             .wenn(und({sindAlleVorhanden({t}), sindAlleLeer({s})}))
                             .meldung(u.t, u.ohneWert));
        regeln.push_back(regel(name(1), ort(1))
                             .bereich(bereich)
                             .wenn(und({sindAlleVorhanden({s}), sindAlleLeer({t})}))
                             .meldung(u.t, u.nichtUebertragen));
        // Both presence tests keep this rule apart from the two above, which deal with a missing
        // side. It compares directly with kUngleich and allows no difference: 1000.01 carried from
        // 1000.00 is reported.
        regeln.push_back(regel(name(2), ort(2))
                             .bereich(bereich)
                             .wenn(und({sindAlleVorhanden({t}), sindAlleVorhanden({s}),
                                        vergleiche(kUngleich, zahl(t), zahl(s))}))
                             .meldung(u.t, u.fehlerhaft));
    }
}

// Profit determination of the special calculation: the bound of line 76, lines 76 to 78 and 79 to
// 81 against the declared totals, the change of the profit method, the amounts under the
// investment tax act and the taxable profit or loss to set.
void gewinnermittlungDazu(std::vector<RegelBeschreibung>& regeln) {
    const std::string basis = "/SE/Sonderberechnung/Ermittlung_Gewinn/";
    // Three scopes serve this builder, and each rule needs the one that fits its fields: this one
    // for fields five layers below the partner, proZeile for rules about a single row, and kurz
    // where the fields lie one layer higher.
    const Bereich partner = gruppenBereich({kKeinSubbereich, 1, 1, 1, 1, 1, 1},
                                           {kKeinSubbereich, anzahl(0, kPartnerInstanceCap), 1, 1, 1, 1, 1});
    const Bereich proZeile = gruppenBereich({kKeinSubbereich, 1, 1, 1, 1, 1, 1},
                                            {kKeinSubbereich, anzahl(0, kPartnerInstanceCap), 1, 1, 1, anzahl(4, 99), 1});
    const Bereich kurz = gruppenBereich({kKeinSubbereich, 1, 1, 1, 1, 1},
                                        {kKeinSubbereich, anzahl(0, kPartnerInstanceCap), 1, 1, 1, 1});
    // Fields with four or five layers below the partner; row fields in the state's row or over
    // every row.
    const auto f4 = [](const char* id) { return feld(id, {kAusZustand, 1, 1, 1, 1}); };
    const auto f5 = [](const char* id) { return feld(id, {kAusZustand, 1, 1, 1, 1, 1}); };
    const auto zeile = [](const char* id) { return feld(id, {kAusZustand, 1, 1, 1, kAusZustand, 1}); };
    const auto alle = [](const char* id) { return feld(id, {kAusZustand, 1, 1, 1, zeilen(1, 99), 1}); };
    // Joins the common path, the given part and the name, so the given part has to end in a slash.
    // The condition is taken by value and moved on, which spares a copy of the nested expression.
    const auto dazu = [&](const char* name, const std::string& pfad, const Bereich& b, Bedingung wenn,
                          const char* melde, const std::string& text) {
        regeln.push_back(regel(name, basis + pfad + name).bereich(b).wenn(std::move(wenn)).meldung(melde, text));
    };
    // Ends without punctuation; the messages that use it add the comma themselves, so that the
    // relative clause is closed before the sentence goes on.
    const std::string invStG = "bereits berücksichtigten Beträgen, für die Steuerbefreiungen nach InvStG gelten "
                               "(ohne Beträge laut Zeile 92)";

    // The limit itself is still allowed: 3000.00 passes and 3000.01 is reported. It is applied to
    // each partner separately, not to the sum over the partners.
    dazu("SE_630678", "P3_26_26a_26b_abziehbar/Sum/", partner,
         und({sindAlleVorhanden({f5("E6307203")}), vergleiche(kGroesser, zahl(f5("E6307203")), konst("3000"))}),
         "E6307203", "Der Wert in Zeile 76 übersteigt den maximal zulässigen Betrag von 3.000,00 Euro.");
    // The third field is read with f4 because it lies one layer higher than the others, in a block
    // without a Sum level. Reading it with f5 would give it a layer too many.
    const Liste zeilen76 = {f5("E6307203"), f5("E6307204"), f4("E6307205")};
    // At least one of the lines must be filled and the income total must be declared, otherwise
    // there is nothing to compare. Lines of 2000 and 500 are accepted up to an income of exactly
    // 2500. The message goes to the first line even if only another one was filled.
    dazu("SE_630680", "P3_26_26a_26b_abziehbar/Sum/", partner,
         und({istVorhanden(zeilen76), sindAlleVorhanden({f4("E6301201")}),
              vergleiche(kGroesser, summe(zeilen76), zahl(f4("E6301201")))}),
         "E6307203",
         "Als Kürzung wegen steuerfreier Einnahmen (Zeilen 76 bis 78) soll ein Betrag abgezogen werden, der die "
         "insgesamt erklärten Sonderbetriebseinnahmen in Zeile 17 übersteigt. Eine Kürzung ist nur bis zur Höhe der "
         "erklärten Sonderbetriebseinnahmen zulässig.");
    const Liste zeilen79 = {f5("E6307206"), f5("E6307207"), f4("E6307208")};
    // Mirror image of the rule above for expenses: the same structure, with the add-back measured
    // against the expense total E6305301.
    dazu("SE_630681", "P3_26_26a_26b_nicht_abziehbar/Sum/", partner,
         und({istVorhanden(zeilen79), sindAlleVorhanden({f4("E6305301")}),
              vergleiche(kGroesser, summe(zeilen79), zahl(f4("E6305301")))}),
         "E6307206",
         "Als Hinzurechnung wegen nicht abziehbarer Sonderbetriebsausgaben (Zeilen 79 bis 81) soll ein Betrag "
         "addiert werden, der die insgesamt erklärten Sonderbetriebsausgaben in Zeile 73 übersteigt. Eine "
         "Hinzurechnung ist nur bis zur Höhe der erklärten Sonderbetriebsausgaben zulässig.");

    // Needs the row scope, since designation and value have to match within the same row; a
    // designation in row 1 does not complete a value in row 2.
    dazu("SE_630690", "Wechsel_Gewinnermittlung/Einz/", proZeile, zeilenPaar(zeile("E6306705"), zeile("E6306706")),
         "E6306705", "Die Bezeichnung und der Wert der Hinzurechnung/Abrechnung müssen gemeinsam angegeben werden.");
    // The total is compared with the values of rows 1 to 99 of the same partner.
    dazu("SE_630691", "Wechsel_Gewinnermittlung/", partner, summeWeichtAb(f5("E6306702"), {alle("E6306706")}),
         "E6306702",
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Hinzurechnungen/Abrechnungen bei "
         "Wechsel der Gewinnermittlungsart stimmt nicht mit dem erklärten Summenwert überein.");
    // A designation on its own already requires the total here, unlike in the fund rules below,
    // where only the amounts do.
    dazu("SE_630692", "Wechsel_Gewinnermittlung/", partner,
         gegebenDannPflicht({alle("E6306705"), alle("E6306706")}, {f5("E6306702")}), "E6306702",
         "Bitte tragen Sie ausschließlich dann Einzelwerte ein, wenn Sie auch Hinzurechnungen und Abrechnungen bei "
         "Wechsel der Gewinnermittlungsart eingegeben haben.");

    // Concerns the two totals only; the rows behind them are covered by the next rule.
    dazu("SE_630693", "Teilfreistellung_InvStG/Sum/", partner, alleOderKeines({f5("E6308104"), f5("E6308105")}),
         "E6308104",
         "Der Gesamtbetrag und der Korrekturbetrag für bereits berücksichtigte Beträge, für die Steuerbefreiungen "
         "nach InvStG gelten (Zeile 91) wurden nicht gemeinsam angegeben.");
    // All three entries of a row belong together, so an amount without its correction amount is
    // reported here, before either column is summed.
    dazu("SE_630694", "Teilfreistellung_InvStG/Einz/", proZeile,
         alleOderKeines({zeile("E6308106"), zeile("E6308107"), zeile("E6308108")}), "E6308106",
         "Die Bezeichnung, der Betrag und der Korrekturbetrag zu " + invStG +
             ", müssen in der Einzelaufstellung gemeinsam angegeben werden.");
    // From here on the rows are checked column by column: E6308107 belongs to the total E6308104,
    // E6308108 to the total E6308105. Each column gets one rule for a missing total and one for a
    // differing sum, so an error in one does not hide an error in the other.
    dazu("SE_630695", "Teilfreistellung_InvStG/", partner, gegebenDannPflicht({alle("E6308107")}, {f5("E6308104")}),
         "E6308104", "Es wurde ein Einzelbetrag zu " + invStG + ", angegeben, aber nicht der Gesamtbetrag.");
    dazu("SE_630696", "Teilfreistellung_InvStG/", partner, summeWeichtAb(f5("E6308104"), {alle("E6308107")}),
         "E6308104",
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei " + invStG +
             ", stimmt nicht mit dem erklärten Gesamtbetrag überein.");
    dazu("SE_630697", "Teilfreistellung_InvStG/", partner, gegebenDannPflicht({alle("E6308108")}, {f5("E6308105")}),
         "E6308105",
         "Es wurde ein einzelner Korrekturbetrag zu " + invStG + ", angegeben, aber nicht der gesamte Korrekturbetrag.");
    // Two rows with correction amounts of 300 and 200 are measured against a declared total of
    // 500, whatever their main amounts are.
    dazu("SE_630698", "Teilfreistellung_InvStG/", partner, summeWeichtAb(f5("E6308105"), {alle("E6308108")}),
         "E6308105",
         "Die Summe der einzelnen Korrekturbeträge zu " + invStG + ", entspricht nicht dem gesamten Korrekturbetrag.");

    // Uses the short scope because the three fields lie only four layers below the partner. The
    // addends carry their signs: a corrected loss of -2000 and an add-back of 500 lead to -1500.
    dazu("SE_630660", "Anzusetzender_GV/", kurz, summeWeichtAb(f4("E6308503"), {f4("E6306801"), f4("E6307102")}),
         "E6308503",
         "Der anzusetzende steuerpflichtige Gewinn/Verlust der Sonderberechnung entspricht nicht dem korrigierten "
         "Gewinn/Verlust der Sonderberechnung zuzüglich des Hinzurechnungsbetrags nach § 4 Absatz 4a EStG.");
}

// Limits of the investment deduction additions, run once for the whole statement: in every row
// of every partner the addition stays within a percentage of the row's costs, rounded up to
// whole cents. An error unless the statement is assigned to agriculture (entry "1"), then a
// hint; without an entry nothing. The 2019 section takes 40 percent without the fiscal-year
// dates and 50 percent with both.
enum class Geschaeftsjahr { egal, ohneDaten, mitDaten };

// One record makes one rule. A section has several records when the severity, the percentage or
// the date condition differs.
struct Grenze {
    const char* name;
    // Decides two things at once: whether the rule is a hint, and whether it asks for the kind of
    // income to be "1" or to be something else. An error and a hint for the same section therefore
    // never fire together.
    bool hinweis;
    const char* abschnitt;
    // The message is attached to the costs, not to the addition that exceeds the limit.
    const char* kosten;
    const char* hinzurechnung;
    // Kept as text because it goes both into the calculation and into the message, so the figure
    // shown is the one that was applied.
    const char* prozent;
    // With egal the dates play no part. If just one of the two dates is filled, neither ohneDaten
    // nor mitDaten is met.
    Geschaeftsjahr daten;
    const char* jahr;  // the year as the message names it, with "bei einem abweichendem" for dates
};

// Four sections have one error and one hint with the same percentage. VZm2 has three records
// instead: errors at 40 and at 50 percent, separated by the dates, and a hint at 50 percent with
// dates.
const Grenze kGrenzen[] = {
    {"SE_630664", false, "InvestAbzugsbetrag_P7g_VZm3", "E6307306", "E6307307", "40", Geschaeftsjahr::egal,
     "aus 2018"},
    {"SE_630712", true, "InvestAbzugsbetrag_P7g_VZm3", "E6307306", "E6307307", "40", Geschaeftsjahr::egal,
     "aus 2018"},
    {"SE_630674", false, "InvestAbzugsbetrag_P7g_VZm2", "E6307406", "E6307407", "40", Geschaeftsjahr::ohneDaten,
     "aus 2019"},
    {"SE_630688", false, "InvestAbzugsbetrag_P7g_VZm2", "E6307406", "E6307407", "50", Geschaeftsjahr::mitDaten,
     "aus 2019 darf bei einem abweichendem Wirtschaftsjahr"},
    {"SE_630713", true, "InvestAbzugsbetrag_P7g_VZm2", "E6307406", "E6307407", "50", Geschaeftsjahr::mitDaten,
     "aus 2019 darf bei einem abweichendem Wirtschaftsjahr"},
    {"SE_630684", false, "InvestAbzugsbetrag_P7g_VZm1", "E6307506", "E6307507", "50", Geschaeftsjahr::egal,
     "aus 2020"},
    {"SE_630714", true, "InvestAbzugsbetrag_P7g_VZm1", "E6307506", "E6307507", "50", Geschaeftsjahr::egal,
     "aus 2020"},
    {"SE_630706", false, "InvestAbzugsbetrag_P7g_VZm4", "E6309603", "E6309604", "40", Geschaeftsjahr::egal,
     "aus 2017 (aufgrund Corona-Pandemie)"},
    {"SE_630711", true, "InvestAbzugsbetrag_P7g_VZm4", "E6309603", "E6309604", "40", Geschaeftsjahr::egal,
     "aus 2017 (aufgrund Corona-Pandemie)"},
    {"SE_630716", false, "InvestAbzugsbetrag_P7g_VZm5", "E6309609", "E6309610", "40", Geschaeftsjahr::egal,
     "aus 2016 (aufgrund Corona-Pandemie bei abweichendem WJ)"},
    {"SE_630718", true, "InvestAbzugsbetrag_P7g_VZm5", "E6309609", "E6309610", "40", Geschaeftsjahr::egal,
     "aus 2016 (aufgrund Corona-Pandemie bei abweichendem WJ)"},
};

// Complements the row comparison in abzugsjahreDazu: there the addition bounds the reduction, here
// the costs bound the addition.
void grenzenDazu(std::vector<RegelBeschreibung>& regeln) {
    const Bereich bereich = gruppenBereich({kKeinSubbereich, 1, 1, 1, 1, 1, 1},
                                           {kKeinSubbereich, anzahl(0, kPartnerInstanceCap), 1, 1, 1, anzahl(4, 99), 1});
    // Fixed layers without the state's partner: kind of income and fiscal-year dates are entries
    // of the statement as a whole and apply equally to the rows of all partners.
    const OperandRef einkunftsart = feld("E6000603", {1, 1, 1});
    const Liste daten = {feld("E6000302", {1, 1, 1}), feld("E6000303", {1, 1, 1})};
    for (const Grenze& g : kGrenzen) {
        const OperandRef k = feld(g.kosten, {kAusZustand, 1, 1, 1, kAusZustand, 1});
        const OperandRef h = feld(g.hinzurechnung, {kAusZustand, 1, 1, 1, kAusZustand, 1});
        // The conditions are collected in a vector because their number depends on the record:
        // three with egal, four with one of the date settings. A row lacking costs or addition is
        // left alone.
        std::vector<Bedingung> kette{sindAlleVorhanden({k, h}),
                                     vergleiche(g.hinweis ? kGleich : kUngleich, text(einkunftsart), "1")};
        if (g.daten == Geschaeftsjahr::ohneDaten) kette.push_back(sindAlleLeer(daten));
        if (g.daten == Geschaeftsjahr::mitDaten) kette.push_back(sindAlleVorhanden(daten));
        // Costs of 1234.56 at 40 percent give 493.824, rounded up to 493.83. An addition of 493.83
        // passes and 493.84 is reported; without the rounding, 493.83 would already be too high.
        kette.push_back(vergleiche(kGroesser, zahl(h), rundeAuf(konst(g.prozent) * zahl(k) / konst("100"), 2)));
        const std::string jahr = g.jahr;
        // The verb "darf" is added only where the year text lacks it. This gives "aus 2018 darf
        // maximal 40 Prozent" and "aus 2019 darf bei einem abweichendem Wirtschaftsjahr maximal 50
        // Prozent".
        const std::string meldungText = "Der Wert der Hinzurechnung des Investitionsabzugsbetrages nach § 7g Absatz 2 "
                                 "Satz 1 EStG " +
                                 (g.daten == Geschaeftsjahr::mitDaten ? jahr : jahr + " darf") + " maximal " +
                                 g.prozent +
                                 " Prozent der tatsächlichen Anschaffungs-/Herstellungskosten im Wirtschaftsjahr "
                                 "betragen.";
        // Held in a variable and not chained in one expression, so that the hint marking can be
        // applied under a condition.
        RegelBau b = regel(g.name, std::string("/SE/Sonderberechnung/Ermittlung_Gewinn/") + g.abschnitt + "/Einz/" +
                                       g.name);
        if (g.hinweis) b.hinweis();
        // The chain is moved into the condition and must not be used afterwards; the next record
        // starts a new one.
        regeln.push_back(b.bereich(bereich).wenn(und(std::move(kette))).meldung(g.kosten, meldungText));
    }
}

// The 2016 additions belong only to agriculture statements whose fiscal year is not the calendar
// year of the tax year: a partner's 2016 total is rejected for any other kind of income, and for
// agriculture with a fiscal year from 1 January to 31 December of the tax year.
void jahr2016Dazu(std::vector<RegelBeschreibung>& regeln) {
    // The row layer stays at 1 because the rule looks at the section total, so a partner gets one
    // message however many rows there are.
    const Bereich bereich = gruppenBereich({kKeinSubbereich, 1, 1, 1, 1, 1, 1},
                                           {kKeinSubbereich, anzahl(0, kPartnerInstanceCap), 1, 1, 1, 1, 1});
    const OperandRef summe = feld("E6309607", {kAusZustand, 1, 1, 1, 1, 1});
    const OperandRef einkunftsart = feld("E6000603", {1, 1, 1});
    const OperandRef beginn = feld("E6000302", {1, 1, 1});
    const OperandRef ende = feld("E6000303", {1, 1, 1});
    // Both dates have to be present, so an agriculture statement lacking one of them is not
    // rejected. The start is compared by day and month only, and the year is checked on the end
    // date. For tax year 2021, a year ending on 31.12.2021 that began on 1 January meets the
    // condition; one ending on 30.06.2022 does not.
    const Bedingung kalenderjahr =
        und({wertInMenge(einkunftsart, {"1"}), sindAlleVorhanden({beginn, ende}),
             vergleiche(kGleich, datum(beginn), datumAusText("01.01.", "dd.MM.")),
             vergleiche(kGleich, tag(datum(ende)), konst("31")), vergleiche(kGleich, monat(datum(ende)), konst("12")),
             vergleiche(kGleich, jahr(datum(ende)), veranlagungsjahr())});
    // The presence test on the kind of income keeps a statement without that entry from counting
    // as "not agriculture". After it, one of the two alternatives is enough.
    regeln.push_back(regel("SE_630719", "/SE/Sonderberechnung/Ermittlung_Gewinn/InvestAbzugsbetrag_P7g_VZm5/Sum/SE_630719")
                         .bereich(bereich)
                         .wenn(und({sindAlleVorhanden({summe}), sindAlleVorhanden({einkunftsart}),
                                    oder({wertNichtInMenge(einkunftsart, {"1"}), kalenderjahr})}))
                         .meldung("E6309607",
                                  "In Zeile 81a wurden Angaben zu Hinzurechnungsbeträgen aus 2016 gemacht. Diese "
                                  "Angaben sind nur bei land- und forstwirtschaftlichen Betrieben zulässig, bei denen "
                                  "das Wirtschaftsjahr nicht dem Kalenderjahr entspricht."));
}

// Restructuring income and costs (lines 78 and 81) of any partner are not for corporations: they
// go on the corporation's own forms. Runs once for the statement, over every partner.
void sanierungDazu(std::vector<RegelBeschreibung>& regeln) {
    // Six entries, since both restructuring fields lie four layers below the partner, as they do
    // for f4 in gewinnermittlungDazu.
    const Bereich bereich = gruppenBereich({kKeinSubbereich, 1, 1, 1, 1, 1},
                                           {kKeinSubbereich, anzahl(0, kPartnerInstanceCap), 1, 1, 1, 1});
    const OperandRef ertraege = feld("E6307205", {kAusZustand, 1, 1, 1, 1});
    const OperandRef kosten = feld("E6307208", {kAusZustand, 1, 1, 1, 1});
    // Serves only the presence test; the decision is made on the group below.
    const OperandRef rechtsform = feld("E6000602", {1, 1, 1});
    // Reads the same field under a second name, so that the rule can test for the group "KOE" and
    // need not list the single legal forms.
    const OperandRef gruppe = feldMitZweitname("E6000602", {1, 1, 1}, "Rechtsformgruppe");
    // Income or costs alone are enough to trigger it. The message is attached to the income field
    // even if only costs were entered.
    regeln.push_back(regel("SE_630679", "/SE/Sonderberechnung/Ermittlung_Gewinn/P3a/SE_630679")
                         .bereich(bereich)
                         .wenn(und({istVorhanden({ertraege, kosten}), sindAlleVorhanden({rechtsform}),
                                    wertInMenge(gruppe, {"KOE"})}))
                         .meldung("E6307205",
                                  "Eingaben zu Sanierungserträgen in Zeile 78 und/oder zu Sanierungskosten in Zeile 81 "
                                  "sind bei Körperschaften ausschließlich auf der Anlage ZVE und, soweit erforderlich, "
                                  "auf der Anlage SAN der Körperschaftsteuererklärung zu machen."));
}

}  // namespace

// Hands out the builders without running them. Each one only appends to the vector it is given and
// reads nothing that another added, so their order affects just the sequence of the rules. A new
// builder has no effect until it is entered here.
const RegelTabelle& partnerProfitRules() {
    // Created on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls get the same table.
    static const RegelTabelle tabelle{abzugsjahreDazu, listenDazu, gesamtsummenDazu, ausgleichspostenDazu,
                                      uebertraegeDazu, gewinnermittlungDazu, grenzenDazu, jahr2016Dazu, sanierungDazu};
    return tabelle;
}

}  // namespace oska_q41_2021
