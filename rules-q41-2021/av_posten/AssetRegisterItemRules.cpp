// Each class is an item list ("Einz", rows 1 to 99) with a total row ("Sum"), and every
// amount column has an item and a total field; so every class gets one row rule and, per
// column, a totals-present and a sum rule from the families. The land group's three rules
// on its grand total of depreciation are written out.
#include "rules-q41-2021/av_posten/AssetRegisterItemRules.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/AssetColumnCaptions.h"
#include "rules-q41-2021/engine/RuleFamilies.h"
#include "util/PathLevels.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

// One amount column of a class. A rule number 0: the column has no such rule. A message given
// here replaces the one the class's wording makes.
struct Spalte {
    // The char pointers here and in the class record point at string literals or caption
    // constants, not at storage the record owns, so copying a record copies only the pointers.
    const char* posten;  // item field, in every row
    const char* summe;   // total field
    // Column caption that takes the place of '%' in the class's wordings. It is turned into a
    // std::string for every rule, even where an own message wins, so it must not be null.
    const char* wort;
    // The number also makes the rule's name and the last element of its path: 606700 becomes
    // "Zaru_606700".
    int32_t vorhandenRegel;
    int32_t summenRegel;
    // Empty means that the class's wording applies. The initializers are positional, so a column
    // that replaces only its sum message has to pass "" here first.
    std::string meldungVorhanden = {};
    std::string meldungSumme = {};
};

// A class: its container below "/AVZARU/", the designation of its rows (nullptr: no row rule
// here), the label the row message quotes, the wordings of its totals-present and sum messages
// ('%' stands for the column) and its amount columns in the order an item row holds them.
struct Klasse {
    // One or two path elements without a leading slash. Their number decides how long the index
    // vectors of the class's rules are, so moving a class to another depth changes its indices
    // too.
    const char* pfad;
    const char* bezeichnung;
    // Read only when the designation is set; the vehicle class leaves it at 0.
    int32_t zeilenRegel;
    // May be null only together with the designation, because the row rule appends it to a
    // std::string.
    const char* label;
    std::string wortlautVorhanden;
    std::string wortlautSumme;
    // The order also fixes the order in which the column rules are created and in which the row
    // rule lists the amounts.
    std::vector<Spalte> spalten;
};

// Fills in the class only. Both '%' stay in the text until meldung() puts the column in, so the
// result is a template and not yet a finished message.
std::string wortlautVorhanden(const std::string& klasse) {
    return "Bei " + klasse + ": % wurden Einzelwerte erklärt, die Summe (%) wurde jedoch nicht angegeben.";
}
// A template like the one above, but with a single '%'.
std::string wortlautSumme(const std::string& klasse) {
    return "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei " + klasse +
           ": % stimmt nicht mit dem erklärten Summenwert überein.";
}

// Ends in a colon and a space, so the class name can follow directly; the wording then adds its
// own colon before the column.
const char* const kGrundstueck = "Grundstücke und grundstücksgleiche Rechte: ";
// Opening of the complete sum messages for the class of other rights. The trailing space belongs
// to the sentence, since the middle part is appended without one.
const char* const kAndereAbschnitt =
    "Die sich im Abschnitt \"Grundstücke und grundstücksgleiche Rechte\" aus den erklärten Einzelwerten rechnerisch "
    "ergebende Summe ";
// Starts with the comma that closes the inserted clause, so the middle parts end without
// punctuation.
const char* const kAndereSchluss = ", stimmt nicht mit dem erklärten Summenwert überein.";

// Builds the whole table anew on each call and returns it by value. The local strings are copied
// into the records, so nothing in the result refers back to them.
std::vector<Klasse> klassen() {
    const std::string grund = std::string(kGrundstueck) + "Grund und Boden";
    const std::string gebaeude = std::string(kGrundstueck) + "Gebäude";
    const std::string andere = std::string(kGrundstueck) + "Andere (zum Beispiel grundstücksgleiche Rechte)";
    // This text and the four after it are finished sentences without '%'. They are used as own
    // messages because the inflected phrase for the column can't be made by inserting a caption.
    const std::string andereKosten = std::string(kAndereAbschnitt) +
                                            "der Anschaffungskosten / der Herstellungskosten / des Einlagewertes "
                                            "anderer, zum Beispiel grundstücksgleicher Rechte" +
                                            kAndereSchluss;
    const std::string andereBuchwert = std::string(kAndereAbschnitt) +
                                              "des Buchwerts zu Beginn des Gewinnermittlungszeitraums anderer, zum "
                                              "Beispiel grundstücksgleicher Rechte" +
                                              kAndereSchluss;
    const std::string andereZugaenge = std::string(kAndereAbschnitt) +
                                              "der Zugänge von anderen, zum Beispiel grundstücksgleichen Rechten" +
                                              kAndereSchluss;
    const std::string andereAfA = std::string(kAndereAbschnitt) +
                                         "der AfA / des Auflösungsbetrags von anderen, zum Beispiel "
                                         "grundstücksgleichen Rechten" +
                                         kAndereSchluss;
    const std::string andereAbgaenge = std::string(kAndereAbschnitt) +
                                              "der Abgänge von anderen, zum Beispiel grundstücksgleichen Rechten" +
                                              kAndereSchluss;
    // Lower case because the name stands in mid-sentence in the totals messages; the row message
    // has its own capitalised label.
    const std::string zimmerGrund = "häusliches Arbeitszimmer: Anteil Grund und Boden";
    const std::string zimmerGebaeude = "häusliches Arbeitszimmer: Gebäudeteil";
    // This class's two wordings are written out in its record instead of coming from the helpers:
    // one says "Summe der Einzelwerte", the other names the column a second time in brackets.
    const std::string immateriell = "Immaterielle Wirtschaftsgüter";
    // Item and total field numbers follow no fixed distance, 7012 and 7013 in one class but 7245
    // and 7224 in another, so each pair is spelled out and neither can be computed from the other.
    return {
        {"Grundstueck/Grund_u_Boden",
         "E6007011",
         606500,
         "Grundstücke und grundstücksgleiche Rechte: Grund und Boden",
         wortlautVorhanden(grund),
         wortlautSumme(grund),
         {
             {"E6007012", "E6007013", kKosten, 607700, 607707,
              "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Anschaffungs-/Herstellungskosten/"
              "Einlagewert wurden Einzelwerte erklärt, die Summe wurde jedoch nicht angegeben."},
             {"E6007014", "E6007015", kBuchwertBeginn, 606700, 607702},
             {"E6007016", "E6007017", kZugaenge, 606707, 607703},
             {"E6007020", "E6007021", kAbgaenge, 606708, 607705},
             {"E6007022", "E6007023", kBuchwertEnde, 606709, 607706},
         }},
        {"Grundstueck/Gebaeude",
         "E6007031",
         606501,
         "Grundstücke und grundstücksgleiche Rechte: Gebäude",
         wortlautVorhanden(gebaeude),
         wortlautSumme(gebaeude),
         {
             {"E6007032", "E6007033", kKosten, 606710, 607717},
             {"E6007034", "E6007035", kBuchwertBeginn, 606717, 607712},
             {"E6007036", "E6007037", kZugaenge, 606718, 607713},
             {"E6007044", "E6007045", kSonderAfA7b, 606778, 607719},
             {"E6007038", "E6007039", kAfA, 606719, 607718},
             {"E6007040", "E6007041", kAbgaenge, 606720, 607715},
             {"E6007042", "E6007043", kBuchwertEnde, 606727, 607716},
         }},
        {"Grundstueck/Andere",
         "E6007051",
         606502,
         "Grundstücke und grundstücksgleiche Rechte: Andere (zum Beispiel grundstücksgleiche Rechte)",
         wortlautVorhanden(andere),
         wortlautSumme(andere),
         {
             {"E6007052", "E6007053", kKosten, 606728, 607727, "", andereKosten},
             {"E6007054", "E6007055", kBuchwertBeginn, 606729, 607722, "", andereBuchwert},
             {"E6007056", "E6007057", kZugaenge, 606730, 607723, "", andereZugaenge},
             {"E6007058", "E6007059", kAfA, 606737, 607728, "", andereAfA},
             {"E6007060", "E6007061", kAbgaenge, 606738, 607725, "", andereAbgaenge},
             {"E6007062", "E6007063", kBuchwertEnde, 606739, 607726},
         }},
        {"Arbeitszimmer/Anteil_Grund_u_Boden",
         "E6007111",
         606503,
         "Häusliches Arbeitszimmer: Anteil Grund und Boden",
         wortlautVorhanden(zimmerGrund),
         wortlautSumme(zimmerGrund),
         {
             {"E6007112", "E6007113", kKosten, 606740, 607737},
             {"E6007114", "E6007115", kBuchwertBeginn, 606747, 607732},
             {"E6007116", "E6007117", kZugaenge, 606748, 607733},
             {"E6007120", "E6007121", kAbgaenge, 606749, 607735},
             {"E6007122", "E6007123", kBuchwertEnde, 606750, 607736},
         }},
        {"Arbeitszimmer/Anteil_Gebauede",
         "E6007131",
         606504,
         "Häusliches Arbeitszimmer: Gebäudeteil",
         wortlautVorhanden(zimmerGebaeude),
         wortlautSumme(zimmerGebaeude),
         {
             // These two sum messages write the class with a capital letter.
             {"E6007132", "E6007133", kKosten, 606757, 607747, "",
              "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Häusliches Arbeitszimmer: "
              "Gebäudeteil: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert "
              "überein."},
             {"E6007134", "E6007135", kBuchwertBeginn, 606758, 607742},
             {"E6007136", "E6007137", kZugaenge, 606759, 607743},
             {"E6007138", "E6007139", kAfA, 606760, 607748, "",
              "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Häusliches Arbeitszimmer: "
              "Gebäudeteil: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert überein."},
             {"E6007140", "E6007141", kAbgaenge, 606767, 607745},
             {"E6007142", "E6007143", kBuchwertEnde, 606768, 607746},
         }},
        {"Immaterielle_WG",
         "E6007244",
         606515,
         "Immaterielle Wirtschaftsgüter",
         "Bei " + immateriell + ": % wurden Einzelwerte erklärt, die Summe der Einzelwerte wurde jedoch nicht angegeben.",
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei " + immateriell +
             ": % stimmt nicht mit dem erklärten Summenwert (%) überein.",
         {
             {"E6007245", "E6007224", kKosten, 607861, 607862,
              "Bei Immaterielle Wirtschaftsgüter: Anschaffungs-/Herstellungskosten/Einlagewerte wurden Einzelwerte "
              "erklärt, die Summe der Anschaffungs-/Herstellungskosten/Einlagewerte wurde jedoch nicht angegeben.",
              "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: "
              "Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert "
              "(Anschaffungs-/Herstellungskosten/Einlagewert für immaterielle Wirtschaftsgüter) überein."},
             {"E6007246", "E6007225", kBuchwertBeginn, 607863, 607864},
             {"E6007247", "E6007226", kZugaenge, 607865, 607866},
             {"E6007248", "E6007227", kAfA, 607867, 607868},
             {"E6007249", "E6007228", kAbgaenge, 607869, 607870},
             {"E6007250", "E6007229", kBuchwertEnde, 607871, 607872},
         }},
        {"Bewegliche_WG/KFZ",
         nullptr,
         0,
         nullptr,
         wortlautVorhanden("bewegliche Wirtschaftsgüter: Kraftfahrzeuge"),
         wortlautSumme("bewegliche Wirtschaftsgüter: Kraftfahrzeuge"),
         {
             {"E6007312", "E6007313", kKosten, 606871, 607778},
             {"E6007314", "E6007315", kBuchwertBeginn, 606872, 607772},
             {"E6007316", "E6007317", kZugaenge, 606873, 607773},
             {"E6007318", "E6007319", kSonderAfA7g, 606874, 607774,
              "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Sonderabschreibung wurden Einzelwerte erklärt, die "
              "Summe (Sonderabschreibung nach § 7g Absatz 5 und 6 EStG) wurde jedoch nicht angegeben."},
             {"E6007320", "E6007321", kAfA, 606875, 0},
             {"E6007322", "E6007323", kAbgaenge, 606876, 607776},
             {"E6007324", "E6007325", kBuchwertEnde, 606877, 607777},
         }},
    };
}

// The column's own message, or the wording with every '%' replaced by the column.
std::string meldung(const std::string& wortlaut, const std::string& eigene, const std::string& spalte) {
    // An own message is returned as it stands; a '%' in it would not be replaced.
    if (!eigene.empty()) return eigene;
    std::string out;
    // Working byte by byte is fine for UTF-8 umlauts, because '%' never occurs inside a multi-byte
    // character. A wording can't contain a literal percent sign, though, as each one is taken for
    // the column.
    for (char c : wortlaut) {
        if (c == '%')
            out += spalte;
        else
            out += c;
    }
    return out;
}

// Completes a class's layer indices to those of a field: first the row, then a last layer fixed at
// 1. The vector is taken by value, so the caller's prefix stays unchanged and can be reused: {1,
// 1, 1} with row 1 gives {1, 1, 1, 1, 1}.
std::vector<Ebene> mit(std::vector<Ebene> ebenen, Ebene zeile) {
    ebenen.push_back(zeile);
    ebenen.push_back(1);
    return ebenen;
}

std::string name(int32_t nummer) { return "Zaru_" + std::to_string(nummer); }

// Appends up to two rules per column and then, if the class has a designation, its row rule. For
// five columns with both numbers set that makes eleven rules.
void klassenRegeln(const Klasse& k, std::vector<RegelBeschreibung>& regeln) {
    // Serves both as the base of the rule paths and as the source of the depth, so the two can't
    // drift apart.
    const std::string pfad = std::string("/AVZARU/") + k.pfad;
    // One layer per path element: AVZARU, the class group if any, the class.
    const auto tiefe = oska::util::pathLevels(pfad);
    // Every layer down to the class has index 1. The parentheses matter: they ask for a count and
    // a value, where braces would list two elements.
    const std::vector<Ebene> ebenen(tiefe, 1);

    // Totals-present and sum rules: one state at the class, the column in rows 1 to 99.
    std::vector<int32_t> zustand(tiefe + 3, 1);
    // The state has one leading entry more than a field's indices: entry 0 is the sub-area,
    // entries 1 to tiefe are the path layers, tiefe + 1 is the row and tiefe + 2 the last layer.
    // For Grundstueck/Gebaeude, with depth 3, that is six entries with the row at index 4.
    zustand[0] = kKeinSubbereich;
    for (const Spalte& s : k.spalten) {
        // The total occurs once per class, so its row index is the constant 1, whereas the item
        // operand below spans the rows.
        const OperandRef total = feld(s.summe, mit(ebenen, 1));
        const OperandRef posten = feld(s.posten, mit(ebenen, zeilen(1, 99)));
        // Items are the trigger and the total is what they require. The message is attached to the
        // total field, the one that has to be filled in.
        if (s.vorhandenRegel != 0)
            regeln.push_back(regel(name(s.vorhandenRegel), pfad + "/" + name(s.vorhandenRegel))
                                 .dokument(zustand)
                                 .wenn(gegebenDannPflicht({posten}, {total}))
                                 .meldung(s.summe, meldung(k.wortlautVorhanden, s.meldungVorhanden, s.wort)));
        // Tested separately from the number above, since a column may have one rule without the
        // other: depreciation of vehicles has 606875 but no sum rule.
        if (s.summenRegel != 0)
            regeln.push_back(regel(name(s.summenRegel), pfad + "/" + name(s.summenRegel))
                                 .dokument(zustand)
                                 .wenn(summeWeichtAb(total, {posten}))
                                 .meldung(s.summe, meldung(k.wortlautSumme, s.meldungSumme, s.wort)));
    }
    // Has to come before the row rule is built, because label and designation are null here and
    // the rule number is 0. The column rules above have been added by then.
    if (k.bezeichnung == nullptr) return;

    // Row rule: every present row up to min(getAnzahl(row layer), 99) of the runner's instance;
    // the designation is tested first, then the amounts of the row.
    std::vector<Obergrenze> oben(zustand.begin(), zustand.end());
    // Start and upper bound agree in every layer except the row, so only the row varies. The row
    // is entry tiefe + 1 of the state but layer tiefe for anzahl(), which counts without the
    // leading sub-area entry.
    oben[tiefe + 1] = anzahl(static_cast<int32_t>(tiefe), 99);
    // The row index is taken from the runner's current state instead of being fixed. The amounts
    // below use the same marker, so designation and amounts come from the same row.
    const OperandRef bezeichnung = feld(k.bezeichnung, mit(ebenen, kAusZustand));
    Liste betraege;
    for (const Spalte& s : k.spalten) betraege.push_back(feld(s.posten, mit(ebenen, kAusZustand)));
    // Pairs an empty designation with amounts being present, so a row without either gives no
    // message. The path goes through "/Einz/" because this rule belongs to the item row, unlike
    // the column rules, which sit at the class.
    regeln.push_back(regel(name(k.zeilenRegel), pfad + "/Einz/" + name(k.zeilenRegel))
                         .bereich(gruppenBereich(zustand, oben))
                         .wenn(und({sindAlleLeer({bezeichnung}), istVorhanden(betraege)}))
                         .meldung(k.bezeichnung, std::string("Bei der Einzelaufstellung bei \"") + k.label +
                                                     "\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts "
                                                     "anzugeben."));
}

// The land group's grand total of depreciation against the class totals of buildings and others.
void gesamtSummenRegeln(std::vector<RegelBeschreibung>& regeln) {
    // Ends in a slash, so the rule name is appended directly.
    const std::string ort = "/AVZARU/Grundstueck/GesamtSum/";
    // Four indices, one fewer than the class totals have: the grand total sits directly under the
    // land group, without a class layer in between.
    const OperandRef gesamt = feld("E6007071", {1, 1, 1, 1});
    // These are the total fields of the depreciation columns of Gebaeude and Andere in the class
    // table and must be changed together with them. Grund_u_Boden has no depreciation column and
    // so contributes nothing.
    const Liste klassenSummen{feld("E6007039", {1, 1, 1, 1, 1}), feld("E6007059", {1, 1, 1, 1, 1})};
    // The sub-area entry followed by one index for each of the four layers of the grand total.
    const std::vector<int32_t> zustand{kKeinSubbereich, 1, 1, 1, 1};
    // Captures by reference, which is fine because it is called only within this function. All
    // three rules share the state and report at the grand total field.
    const auto baue = [&](const char* n, const Bedingung& kette, const char* text) {
        regeln.push_back(regel(n, ort + n).dokument(zustand).wenn(kette).meldung(gesamt->name, text));
    };
    // From the class totals to the grand total: if they are declared, the grand total must be too.
    baue("Zaru_606951", gegebenDannPflicht(klassenSummen, {gesamt}),
         "Bei Grundstücke und grundstücksgleiche Rechte wurde die Summe AfA/Auflösungsbetrag für Gebäude und/oder die "
         "Summe AfA/Auflösungsbetrag für Andere (zum Beispiel grundstücksgleiche Rechte) angegeben, die Summe aller "
         "AfA-Beträge/Auflösungsbeträge bei Grundstücke und grundstücksgleiche Rechte wurde jedoch nicht erklärt.");
    // The opposite direction: a declared grand total calls for the class totals it is made up of.
    baue("Zaru_606952", bedingtePflicht({gesamt}, klassenSummen),
         "Bei Grundstücke und grundstücksgleiche Rechte wurde die Summe aller AfA-Beträge/Auflösungsbeträge bei "
         "Grundstücke und grundstücksgleiche Rechte angegeben, es wurde jedoch weder die Summe AfA/Auflösungsbetrag "
         "für Gebäude noch die Summe AfA/Auflösungsbetrag für Andere erklärt.");
    // Compares the amounts themselves: class totals of 1,200 and 300 make 1,500, so a declared
    // grand total of 2,000 deviates.
    baue("Zaru_607840", summeWeichtAb(gesamt, klassenSummen),
         "Die eingetragene Summe der AfA-/Auflösungsbeträge für Grundstücke sowie Gebäude und grundstücksgleiche "
         "Rechte stimmt nicht mit der sich rechnerisch anhand der erklärten AfA-/Auflösungsbeträge ergebenden Summe "
         "überein.");
}

// Class rules come first in table order, then the three of the land group. The present table
// yields 92 rules: 89 from the seven classes plus these three.
std::vector<RegelBeschreibung> alleRegeln() {
    std::vector<RegelBeschreibung> regeln;
    // The range-based for keeps the temporary table alive for the whole loop, so the references
    // handed on stay valid during each call.
    for (const Klasse& k : klassen()) klassenRegeln(k, regeln);
    gesamtSummenRegeln(regeln);
    return regeln;
}

}  // namespace

const RegelTabelle& assetRegisterItemRules() {
    // Built on the first call and kept until the program ends. Since C++11 the initialisation of a
    // local static runs once even if several threads arrive together, and later calls get the same
    // table.
    static const RegelTabelle tabelle(alleRegeln());
    return tabelle;
}

}  // namespace oska_q41_2021
