// Every class under "/ER/Minderbetraege" has three amounts, each an item list ("Einz", rows
// 1 to 99) against its total ("Sum"). Each amount is judged on its own, with an item-without-total
// rule and a total-mismatch rule.
#include "rules-q41-2021/er_abgaenge/SupplementaryDecreaseRules.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rules-q41-2021/engine/RuleFamilies.h"
#include "rules-q41-2021/frame/lists/InstanceCaps.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

// The three amounts in form order, as the messages name them.
const char* const kStufen[3] = {
    "Minderbeträgen zu Beginn des Gewinnermittlungszeitraums",
    "gewinnneutralen Zu- und Abgängen bei Minderbeträgen",
    "gewinnwirksamen Erhöhungen und Minderungen der Minderbeträge",
};

// One amount of one class: the pair of fields to compare and the numbers of the two rules that do
// it.
struct Betrag {
    const char* einzeln;  // item field of "Einz"
    // Both ids are written out because the total's id cannot be computed from the item's: under
    // "Sammel", E6607386 belongs to E6607395.
    const char* summe;    // total field of "Sum", reported
    // Reports items that were given while the total is empty.
    int32_t ohneSummeRegel;
    // Reports a total that differs from the sum of its items.
    int32_t abweichungRegel;
};

// The order of `betraege` is that of kStufen, as one index reads both. Index 2, the
// profit-effective amount, also supplies the parts of the grand total E6600820.
struct Klasse {
    const char* container;  // below "/ER/Minderbetraege/"
    const char* wortlaut;   // the class as the messages name it
    Betrag betraege[3];
};

// Positions count here: kZeilenregeln refers to classes by index, so an entry inserted before the
// end moves those rules to other classes. A new class also becomes a part of the grand total of
// the decreases without further change.
const Klasse kKlassen[] = {
    {"Grund_u_Boden", "Grund und Boden",
     {{"E6607020", "E6607021", 669201, 669202},
      {"E6607022", "E6607023", 669203, 669204},
      {"E6607024", "E6607025", 669205, 669206}}},
    {"Gebaeude", "Gebäude",
     {{"E6607040", "E6607041", 669211, 669212},
      {"E6607042", "E6607043", 669213, 669214},
      {"E6607044", "E6607045", 669215, 669216}}},
    {"Andere", "Andere (zum Beispiel grundstücksgleiche Rechte)",
     {{"E6607060", "E6607061", 669221, 669222},
      {"E6607062", "E6607063", 669223, 669224},
      {"E6607064", "E6607065", 669225, 669226}}},
    // the data model's ids of the intangible assets do not pair as item id + 1
    {"Immaterielle_WG", "Immaterielle Wirtschaftsgüter",
     {{"E6607249", "E6607228", 669231, 669232},
      {"E6607250", "E6607229", 669233, 669234},
      {"E6607254", "E6607255", 669235, 669236}}},
    {"KFZ", "Kraftfahrzeuge",
     {{"E6607322", "E6607323", 669241, 669242},
      {"E6607324", "E6607325", 669243, 669244},
      {"E6607326", "E6607327", 669245, 669246}}},
    {"Buero", "Büroausstattung",
     {{"E6607342", "E6607343", 669251, 669252},
      {"E6607344", "E6607345", 669253, 669254},
      {"E6607346", "E6607347", 669255, 669256}}},
    {"Andere_bewegl_WG", "Andere bewegliche Wirtschaftsgüter",
     {{"E6607362", "E6607363", 669261, 669262},
      {"E6607364", "E6607365", 669263, 669264},
      {"E6607366", "E6607367", 669265, 669266}}},
    {"Sammel", "Sammelposten",
     {{"E6607622", "E6607623", 669271, 669272},
      {"E6607386", "E6607395", 669273, 669274},
      {"E6607626", "E6607627", 669275, 669276}}},
    {"Unternehmensanteile", "Anteile an Unternehmen",
     {{"E6607420", "E6607421", 669301, 669302},
      {"E6607422", "E6607423", 669303, 669304},
      {"E6607424", "E6607425", 669305, 669306}}},
    {"Andere_Finanzanlagen", "Andere Finanzanlagen",
     {{"E6607440", "E6607441", 669311, 669312},
      {"E6607442", "E6607443", 669313, 669314},
      {"E6607444", "E6607445", 669315, 669316}}},
    {"Umlaufvermoegen", "Umlaufvermögen",
     {{"E6607516", "E6607517", 669321, 669322},
      {"E6607518", "E6607519", 669323, 669324},
      {"E6607520", "E6607521", 669325, 669326}}},
    {"Rueckl_6c_6b", "Rücklagen nach § 6c in Verbindung mit § 6b EStG, Richtlinie 6.6 EStR",
     {{"E6607720", "E6607721", 669331, 669332},
      {"E6607722", "E6607723", 669333, 669334},
      {"E6607724", "E6607725", 669335, 669336}}},
    {"Sonst_Korrekturen", "Sonstige Korrekturen",
     {{"E6607740", "E6607741", 669341, 669342},
      {"E6607742", "E6607743", 669343, 669344},
      {"E6607744", "E6607745", 669345, 669346}}},
};

// Classes whose item rows must name their asset: an amount of any stage without a designation.
struct Zeilenregel {
    // Must stay within 0 to 12, the entries of kKlassen. It selects the path, the wording and the
    // three item fields together, so a wrong index yields a rule that looks consistent but joins
    // its designation to another class's amounts.
    int32_t klasse;           // index into kKlassen
    const char* bezeichnung;  // designation field of "Einz", reported
    int32_t nummer;
};

const Zeilenregel kZeilenregeln[] = {
    {9, "E6607430", 666562},
    {10, "E6607510", 666563},
    {11, "E6607710", 666571},
    {12, "E6607730", 666572},
};

// Adds six rules per class, 78 in all, ordered by class, then by amount, with the
// item-without-total rule ahead of the mismatch rule.
void minderbetraegeDazu(std::vector<RegelBeschreibung>& regeln) {
    // The two lists give the first and last index of each layer after the start layer. Only the
    // partner instance runs, up to kPartnerInstanceCap; the rest stay at 1, so a rule is judged
    // once per partner instance and not once per item row.
    const Bereich bereich = gruppenBereich({kKeinSubbereich, 1, 1, 1, 1, 1},
                                           {kKeinSubbereich, anzahl(0, kPartnerInstanceCap), 1, 1, 1, 1});
    for (const Klasse& k : kKlassen) {
        const std::string pfad = std::string("/ER/Minderbetraege/") + k.container + "/";
        for (int32_t s = 0; s < 3; ++s) {
            const Betrag& b = k.betraege[s];
            // A std::string is needed for the messages: "Bei " + stufe would not compile with two
            // character pointers.
            const std::string stufe = kStufen[s];
            const std::string ohneSumme = "ER_" + std::to_string(b.ohneSummeRegel);
            const std::string abweichung = "ER_" + std::to_string(b.abweichungRegel);
            {
                // item operand first
                const OperandRef einzeln = feld(b.einzeln, {kAusZustand, 1, 1, zeilen(1, 99), 1});
                // kAusZustand takes the partner instance from the current state in both operands,
                // so one partner's items are never held against another's total. The item operand
                // spans rows 1 to 99 within that single state.
                const OperandRef total = feld(b.summe, {kAusZustand, 1, 1, 1, 1});
                // For example, with E6607322 filled in any row of "KFZ" and E6607323 empty,
                // ER_669241 reports E6607323, the field that has to be completed.
                regeln.push_back(regel(ohneSumme, pfad + ohneSumme)
                                     .bereich(bereich)
                                     .wenn(gegebenDannPflicht({einzeln}, {total}))
                                     .meldung(b.summe, "Bei " + stufe + " wurden für " + k.wortlaut +
                                                           " Einzelwerte erklärt, die Summe wurde jedoch nicht "
                                                           "angegeben."));
            }
            {
                // total operand first
                const OperandRef total = feld(b.summe, {kAusZustand, 1, 1, 1, 1});
                // The same two operands as in the block above; equal operands are shared, so
                // naming them again creates no second pair.
                const OperandRef einzeln = feld(b.einzeln, {kAusZustand, 1, 1, zeilen(1, 99), 1});
                // Rows of 100 and 50 against a declared total of 140 give a finding at the total,
                // since the rows add up to 150.
                regeln.push_back(regel(abweichung, pfad + abweichung)
                                     .bereich(bereich)
                                     .wenn(summeWeichtAb(total, {einzeln}))
                                     .meldung(b.summe, "Die sich rechnerisch ergebende Summe aus den erklärten "
                                                       "Einzelwerten bei " + stufe + " für " + k.wortlaut +
                                                           " stimmt nicht mit dem erklärten Summenwert überein."));
            }
        }
    }
}

// One state per item row of the partner instance; the row layer of every operand follows the state.
void zeilenDazu(std::vector<RegelBeschreibung>& regeln) {
    // Besides the partner instance, the fourth layer runs here, up to 99, the same bound that
    // zeilen(1, 99) sets for the totals.
    const Bereich bereich = gruppenBereich({kKeinSubbereich, 1, 1, 1, 1, 1},
                                           {kKeinSubbereich, anzahl(0, kPartnerInstanceCap), 1, 1, anzahl(3, 99), 1});
    // Designation and amounts take their row from the same state. With a row range instead, a
    // designation in row 1 would satisfy an amount in row 2.
    const std::vector<Ebene> zeile = {kAusZustand, 1, 1, kAusZustand, 1};
    for (const Zeilenregel& z : kZeilenregeln) {
        const Klasse& k = kKlassen[z.klasse];
        const std::string name = "ER_" + std::to_string(z.nummer);
        const OperandRef bezeichnung = feld(z.bezeichnung, zeile);
        Liste betraege;
        // All three amounts go into one list, so a row with several amounts but no designation
        // gives one finding, not one per amount.
        for (const Betrag& b : k.betraege) betraege.push_back(feld(b.einzeln, zeile));
        // Fires when the designation is empty and at least one amount of the row is given. In
        // "Umlaufvermoegen", a row with E6607520 but no E6607510 makes ER_666563 report E6607510;
        // an entirely empty row stays silent.
        regeln.push_back(regel(name, std::string("/ER/Minderbetraege/") + k.container + "/Einz/" + name)
                             .bereich(bereich)
                             .wenn(und({sindAlleLeer({bezeichnung}), istVorhanden(betraege)}))
                             .meldung(z.bezeichnung, std::string("Bei der Einzelaufstellung zu Minderbeträge für ") +
                                                         k.wortlaut +
                                                         " ist jeweils die Bezeichnung des Wirtschaftsguts "
                                                         "anzugeben."));
    }
}

// The closing lines: the grand totals of the profit-effective changes of increases and decreases,
// the effect on profit, the taxable profit and the two correction pairs.
void abschlussDazu(std::vector<RegelBeschreibung>& regeln) {
    // The state is as deep as the reported field: four layers for the grand totals, three for the
    // closing lines. Operands that lie deeper still fit, because they take only the partner
    // instance from the state and fix their other layers at 1.
    const Bereich gesamtBereich =
        gruppenBereich({kKeinSubbereich, 1, 1, 1, 1}, {kKeinSubbereich, anzahl(0, kPartnerInstanceCap), 1, 1, 1});
    const Bereich zeilenBereich =
        gruppenBereich({kKeinSubbereich, 1, 1, 1}, {kKeinSubbereich, anzahl(0, kPartnerInstanceCap), 1, 1});
    // The three helpers differ only in the number of layers, which must match the field's depth in
    // the form: five for a class total, four for a grand total, three for a closing line.
    const auto klassenSumme = [](const char* id) { return feld(id, {kAusZustand, 1, 1, 1, 1}); };
    const auto gesamt = [](const char* id) { return feld(id, {kAusZustand, 1, 1, 1}); };
    const auto zeile = [](const char* id) { return feld(id, {kAusZustand, 1, 1}); };
    // `container` must end with "/", because the rule name is appended directly, as in
    // "/ER/Gewinnauswirkung/ER_669555".
    const auto dazu = [&regeln](const char* name, const char* container, const Bereich& bereich, Bedingung wenn,
                                const char* gemeldet, const char* text) {
        regeln.push_back(regel(name, std::string(container) + name).bereich(bereich).wenn(std::move(wenn)).meldung(
            gemeldet, text));
    };
    // The result given, none of its parts; the parts given, not the result (result tested first).
    const auto ohneErgebnis = [](const OperandRef& ergebnis, const Liste& teile) {
        // One given part is enough to require the result.
        return und({sindAlleLeer({ergebnis}), istVorhanden(teile)});
    };
    // The values are compared only when the result and at least one part are given. Where one side
    // is wholly missing, the two companion rules report instead, so a single omission does not
    // also show up as a wrong value.
    const auto ergebnisWeichtAb = [](const OperandRef& ergebnis, const Liste& teile, const Zahl& wert) {
        return und({sindAlleVorhanden({ergebnis}), istVorhanden(teile), vergleiche(kUngleich, zahl(ergebnis), wert)});
    };

    // A grand total against its class totals: mismatch, parts without the total, total without parts.
    struct Gesamtsumme {
        const char* pfad;
        const char* feld;
        std::vector<const char*> teile;
        // `namen` and `texte` run in parallel and in fixed order: mismatch, parts without the
        // total, total without parts. The loop below picks the condition by that position.
        const char* namen[3];
        const char* texte[3];
    };
    std::vector<const char*> minderTeile;
    // Takes the totals of the third amount, not its items, so the grand total is checked against
    // what was declared per class.
    for (const Klasse& k : kKlassen) minderTeile.push_back(k.betraege[2].summe);
    // The increases list their 14 class totals by hand, matching rows 6 to 19 in the messages; the
    // decreases take their 13 from kKlassen, matching rows 21 to 33. A changed class list
    // therefore needs its message text changed too.
    const Gesamtsumme summen[] = {
        {"/ER/Mehrbetrag/GesamtSum/",
         "E6600810",
         {"E6607017", "E6607037", "E6607057", "E6607226", "E6607317", "E6607337", "E6607357", "E6607393", "E6607637",
          "E6607417", "E6607437", "E6607515", "E6607717", "E6607737"},
         {"ER_669500", "ER_669603", "ER_669604"},
         {"Die Gesamtsumme der gewinnwirksamen Erhöhungen beziehungsweise Minderungen der Mehrbeträge weicht von der "
          "Summe der Einzelbeträge ab.",
          "Es wurden gewinnwirksame Erhöhungen und Minderungen der Mehrbeträge in den Zeilen 6 bis 19 eingegeben, die "
          "Gesamtsumme in Zeile 20 jedoch nicht.",
          "Es wurde die Gesamtsumme in Zeile 20 angegeben, jedoch keine gewinnwirksamen Erhöhungen beziehungsweise "
          "Minderungen der Mehrbeträge in den Zeilen 6 bis 19."}},
        {"/ER/Minderbetraege/GesamtSum/",
         "E6600820",
         minderTeile,
         {"ER_669550", "ER_669606", "ER_669607"},
         {"Die Gesamtsumme der gewinnwirksamen Erhöhungen beziehungsweise Minderungen der Minderbeträge weicht von der "
          "Summe der Einzelbeträge ab.",
          "Es wurden gewinnwirksame Erhöhungen und Minderungen der Minderbeträge in den Zeilen 21 bis 33 eingegeben, "
          "die Gesamtsumme in Zeile 34 jedoch nicht.",
          "Es wurde die Gesamtsumme in Zeile 34 angegeben, jedoch keine gewinnwirksamen Erhöhungen und Minderungen der "
          "Minderbeträge in den Zeilen 21 bis 33."}},
    };
    for (const Gesamtsumme& g : summen) {
        const OperandRef total = gesamt(g.feld);
        Liste teile;
        for (const char* id : g.teile) teile.push_back(klassenSumme(id));
        dazu(g.namen[0], g.pfad, gesamtBereich, summeWeichtAb(total, teile), g.feld, g.texte[0]);
        dazu(g.namen[1], g.pfad, gesamtBereich, ohneErgebnis(total, teile), g.feld, g.texte[1]);
        // The total stands on the condition side and the parts on the required side; one given
        // class total satisfies the rule.
        dazu(g.namen[2], g.pfad, gesamtBereich, bedingtePflicht({total}, teile), g.feld, g.texte[2]);
    }

    const OperandRef wirkung = zeile("E6600830");
    // The effect on profit is checked against the two grand totals as declared, not against sums
    // recomputed from the classes. A wrong grand total is reported by its own mismatch rule.
    const OperandRef mehrWert = gesamt("E6600810");
    const OperandRef minderWert = gesamt("E6600820");
    const Liste wirkungTeile = {mehrWert, minderWert};
    const char* const wirkungPfad = "/ER/Gewinnauswirkung/";
    // Decreases are subtracted. With 500 for the increases and 200 for the decreases, 300 is
    // expected, and a declared 250 is reported at E6600830.
    dazu("ER_669555", wirkungPfad, zeilenBereich,
         ergebnisWeichtAb(wirkung, wirkungTeile, zahl(mehrWert) - zahl(minderWert)), "E6600830",
         "Die Gewinnauswirkung aller Erhöhungen und Minderungen der Mehr- und Minderbeträge weicht vom Saldo der "
         "Einzelbeträge ab.");
    dazu("ER_669608", wirkungPfad, zeilenBereich, ohneErgebnis(wirkung, wirkungTeile), "E6600830",
         "Es wurde die Gesamtsumme der Minderbeträge oder die Gesamtsumme der Mehrbeträge eingegeben, die "
         "Gewinnauswirkung aller Erhöhungen und Minderungen der Mehr- und Minderbeträge jedoch nicht.");
    dazu("ER_669609", wirkungPfad, zeilenBereich, bedingtePflicht({wirkung}, wirkungTeile), "E6600830",
         "Es wurde die Gewinnauswirkung aller Erhöhungen und Minderungen der Mehr- und Minderbeträge eingegeben, aber "
         "weder die Gesamtsumme der Minderbeträge noch die Gesamtsumme der Mehrbeträge.");

    const char* const guvPfad = "/ER/Stpfl_GuV/";
    // Both fields or neither. The finding is placed at the first field of the pair whichever one
    // is missing, so E6600862 given alone is reported at E6600861.
    dazu("ER_669600", guvPfad, zeilenBereich, alleOderKeines({zeile("E6600861"), zeile("E6600862")}), "E6600861",
         "Der Gesamtbetrag und der Korrekturbetrag zum Teileinkünfteverfahren beziehungsweise § 8b KStG wurden nicht "
         "gemeinsam angegeben.");
    dazu("ER_669601", guvPfad, zeilenBereich, alleOderKeines({zeile("E6600863"), zeile("E6600864")}), "E6600863",
         "Der Gesamtbetrag und der Korrekturbetrag für bereits berücksichtigte Beträge, für die Steuerbefreiungen nach "
         "InvStG gelten (ohne Beträge laut Zeile 39), wurden nicht gemeinsam angegeben.");
    const OperandRef gewinn = zeile("E6600889");
    const OperandRef wirkungWert = zeile("E6600830");
    const OperandRef korrekturInv = zeile("E6600864");
    const OperandRef korrekturTeil = zeile("E6600862");
    // From each correction pair only the second field, the correction amount, enters the profit;
    // E6600861 and E6600863 play no part in it.
    const Liste gewinnTeile = {wirkungWert, korrekturInv, korrekturTeil};
    // The parts are added with their signs, unlike the difference used for the effect on profit.
    // An effect of 300 with corrections of 20 and -50 calls for 270. The effect is again the
    // declared value of E6600830.
    dazu("ER_669605", guvPfad, zeilenBereich,
         ergebnisWeichtAb(gewinn, gewinnTeile, zahl(wirkungWert) + zahl(korrekturInv) + zahl(korrekturTeil)),
         "E6600889", "Der steuerpflichtige Gewinn/Verlust der Ergänzungsrechnung weicht vom Saldo der Einzelbeträge ab.");
    dazu("ER_669610", guvPfad, zeilenBereich, ohneErgebnis(gewinn, gewinnTeile), "E6600889",
         "Es wurde die Gewinnauswirkung aller Erhöhungen und Minderungen der Mehr- und Minderbeträge oder "
         "Korrekturbeträge in Zeile 38 oder 39 eingegeben, der steuerpflichtige Gewinn/Verlust der "
         "Ergänzungsrechnung jedoch nicht.");
    // One of the three parts is enough: a profit that rests on a correction amount alone is
    // accepted here, even without E6600830.
    dazu("ER_669611", guvPfad, zeilenBereich, bedingtePflicht({gewinn}, gewinnTeile), "E6600889",
         "Es wurde der steuerpflichtige Gewinn/Verlust der Ergänzungsrechnung angegeben, jedoch weder die "
         "Gewinnauswirkung aller Erhöhungen und Minderungen der Mehr- und Minderbeträge noch Korrekturbeträge in "
         "Zeile 38 oder 39.");
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. It lists the three builders in form order: class amounts, item rows, closing lines.
const RegelTabelle& supplementaryDecreaseRules() {
    static const RegelTabelle tabelle{minderbetraegeDazu, zeilenDazu, abschlussDazu};
    return tabelle;
}

}  // namespace oska_q41_2021
