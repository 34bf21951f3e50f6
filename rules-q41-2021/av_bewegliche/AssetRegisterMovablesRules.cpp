// Every class keeps an item list ("Einz", rows 1 to 99) beside its totals ("Sum"). The
// tables below give each class's columns once and the families build the total-beside-items,
// total-against-sum and designation rules from them; what fits no family (grand totals, the
// pools of earlier years, the two rules that read the main form) is written out.
#include "rules-q41-2021/av_bewegliche/AssetRegisterMovablesRules.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/RuleFamilies.h"
#include "util/PathLevels.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

// Number of path elements of a container path ("/AVZARU/Umlaufvermoegen" has two).
int32_t tiefe(const std::string& pfad) { return static_cast<int32_t>(oska::util::pathLevels(pfad)); }

// A field of the container `pfad` (a single instance): index 1 on every layer.
OperandRef einzelfeld(const std::string& pfad, const std::string& id) {
    // The path supplies only its depth; feld never sees the path itself. The vector has one index
    // per path element plus one for the field's own layer, so "/AVZARU/Umlaufvermoegen/Sum" with
    // three elements yields {1, 1, 1, 1}. The parentheses matter: they select the count-and-value
    // constructor, whereas braces would list two elements.
    return feld(id, std::vector<Ebene>(static_cast<std::size_t>(tiefe(pfad)) + 1, 1));
}

// A field of the item rows below the class `klasse`, at the row layer `zeile`.
OperandRef zeilenfeld(const std::string& klasse, const std::string& id, Ebene zeile) {
    // Layers above the row: one index 1 per element of the class path. The row index pushed next
    // therefore sits at the zero-based position tiefe(klasse), which bezeichnungen() relies on
    // when it sets the row bound.
    std::vector<Ebene> ebenen(static_cast<std::size_t>(tiefe(klasse)), 1);
    ebenen.push_back(zeile);
    // The field's own layer below the row. For "/AVZARU/Umlaufvermoegen" the finished list is {1,
    // 1, zeile, 1}, as long as the list of a total below "/Sum".
    ebenen.emplace_back(1);
    return feld(id, std::move(ebenen));
}

// Expects the class path without "/Sum", because the suffix is appended here and counts as one
// more layer.
OperandRef summenfeld(const std::string& klasse, const std::string& id) { return einzelfeld(klasse + "/Sum", id); }
// One operand spans rows 1 to 99, so a rule using it looks at the whole column at once and needs
// no row range of its own.
OperandRef alleZeilen(const std::string& klasse, const std::string& id) {
    return zeilenfeld(klasse, id, zeilen(1, 99));
}
// The row index comes from the state being evaluated, so operands built this way within one rule
// all refer to the same row. Such a rule needs a range over the row layer, as in bezeichnungen()
// and mitHauptvordruck().
OperandRef aktuelleZeile(const std::string& klasse, const std::string& id) {
    return zeilenfeld(klasse, id, kAusZustand);
}

// The lower bounds of a rule on `gemeldet`: sub-area number -2, then index 1 on every layer. A
// single-state rule has them as its upper bounds too.
std::vector<int32_t> ersteIndizes(const OperandRef& gemeldet) {
    // Position 0 holds the sub-area number, so layer n of the operand is found at position n + 1
    // of the bounds.
    std::vector<int32_t> grenzen{kKeinSubbereich};
    // Resizing keeps the sub-area entry and fills the rest with 1. A total with four layers gives
    // five entries: the sub-area number followed by four ones.
    grenzen.resize(gemeldet->ebenen.size() + 1, 1);
    return grenzen;
}

// A single-state rule at its reported field.
RegelBeschreibung einzelregel(const std::string& name, const std::string& ort, const OperandRef& gemeldet,
                              Bedingung kette, const std::string& meldung) {
    // The rule name doubles as the last element of the rule's path. The bounds and the field named
    // in the message both come from gemeldet, so the two cannot drift apart.
    return regel(name, ort + "/" + name).dokument(ersteIndizes(gemeldet)).wenn(std::move(kette)).meldung(gemeldet->name,
                                                                                                       meldung);
}

// Yields, for example, "Zaru_606878" from 606878. The number goes in unpadded, so the tables can
// hold plain integers and use 0 as a marker for no rule.
std::string zaru(int32_t nummer) { return "Zaru_" + std::to_string(nummer); }

// ---- classes with item lists and totals ----------------------------------------------------------

enum class Spalte : uint8_t { Kosten, BuchwertBeginn, Zugaenge, Sonderabschreibung, AfA, Abgaenge, BuchwertEnde };

// The column as the messages name it: first mention, and in full (in parentheses, in the sums).
const char* kurzname(Spalte s) {
    // There is no default branch, which lets compilers that check enum switches warn when a new
    // column has no text here.
    switch (s) {
    case Spalte::Kosten: return "Anschaffungs-/Herstellungskosten/Einlagewert";
    case Spalte::BuchwertBeginn: return "Buchwert zu Beginn des Gewinnermittlungszeitraums";
    case Spalte::Zugaenge: return "Zugänge";
    case Spalte::Sonderabschreibung: return "Sonderabschreibung";
    case Spalte::AfA: return "AfA/Auflösungsbetrag";
    case Spalte::Abgaenge: return "Abgänge";
    case Spalte::BuchwertEnde: return "Buchwert am Ende des Gewinnermittlungszeitraums";
    }
    // Reached only with a value outside the enumerators; it gives the function a defined result on
    // that path too.
    return "";
}

// Only Sonderabschreibung has a longer form; the other columns fall back to kurzname(). The
// missing-total message uses both forms, the short one for the item values and this one for the
// total.
std::string vollname(Spalte s) {
    return s == Spalte::Sonderabschreibung ? "Sonderabschreibung nach § 7g Absatz 5 und 6 EStG" : kurzname(s);
}

// One column of a class: item field, total field, the number of the rule on item values without
// a total and of the rule on the total against the item sum (0: the class has no such rule).
struct Spaltenregeln {
    // Selects only the wording of the messages. The fields checked come from the two identifiers
    // below, so column and identifiers must be kept in step by hand.
    Spalte spalte;
    const char* einzel;
    const char* summe;
    // Cars show the 0 case: their AfA column has 0 here and 607779 below, so it gets the
    // comparison rule alone.
    int32_t ohneSumme;
    int32_t summeWeichtAb;
    // Affects the comparison message only; the missing-total message keeps the wording from
    // kurzname() and vollname(). As the last member with a default, it can be left out of the
    // table rows.
    const char* nameImSummenvergleich = nullptr;  // where the sum message spells the column otherwise
};

// One class with its columns. The text pointers refer to string literals, so entries may be copied
// freely without owning anything.
struct Klasse {
    // Path of the class itself, without "/Einz" or "/Sum". Its depth determines the layers of the
    // operands, so a path with a wrong number of elements would address other indices.
    const char* pfad;
    const char* wortlaut;         // the class as the messages name it
    // With true, the text ends in "dem erklärten Summenwert (Zugänge) überein."; with false, the
    // parenthesis is dropped.
    bool summenwertNenntSpalte;   // the sum message repeats the column after "Summenwert"
    std::vector<Spaltenregeln> spalten;
};

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. The order of classes and columns here is the order in which spaltenregeln() emits its
// rules.
const std::vector<Klasse>& klassen() {
    static const std::vector<Klasse> k = {
        {"/AVZARU/Bewegliche_WG/KFZ",
         "bewegliche Wirtschaftsgüter: Kraftfahrzeuge",
         false,
         {{Spalte::AfA, "E6007320", "E6007321", 0, 607779}}},
        {"/AVZARU/Bewegliche_WG/Buero",
         "bewegliche Wirtschaftsgüter: Büroausstattung",
         false,
         {{Spalte::Kosten, "E6007332", "E6007333", 606878, 607788},
          {Spalte::BuchwertBeginn, "E6007334", "E6007335", 606879, 607782},
          {Spalte::Zugaenge, "E6007336", "E6007337", 606880, 607783},
          {Spalte::Sonderabschreibung, "E6007338", "E6007339", 606881, 607784},
          {Spalte::AfA, "E6007340", "E6007341", 606882, 607789},
          {Spalte::Abgaenge, "E6007342", "E6007343", 606883, 607786},
          {Spalte::BuchwertEnde, "E6007344", "E6007345", 606884, 607787}}},
        {"/AVZARU/Bewegliche_WG/Andere",
         "bewegliche Wirtschaftsgüter: Andere",
         false,
         {{Spalte::Kosten, "E6007352", "E6007353", 606885, 607798},
          {Spalte::BuchwertBeginn, "E6007354", "E6007355", 606886, 607792},
          {Spalte::Zugaenge, "E6007356", "E6007357", 606887, 607793},
          {Spalte::Sonderabschreibung, "E6007358", "E6007359", 606888, 607794},
          {Spalte::AfA, "E6007360", "E6007361", 606889, 607799},
          {Spalte::Abgaenge, "E6007362", "E6007363", 606890, 607796},
          {Spalte::BuchwertEnde, "E6007364", "E6007365", 606891, 607797}}},
        {"/AVZARU/Sammelposten_VZ",
         "Sammelposten zum laufenden Jahr",
         true,
         {{Spalte::Zugaenge, "E6007384", "E6007393", 606901, 607808},
          {Spalte::AfA, "E6007385", "E6007394", 606902, 607809, "AfA-/Auflösungsbetrag"},
          {Spalte::BuchwertEnde, "E6007386", "E6007395", 606903, 607810}}},
        {"/AVZARU/Finanzanlage/Unternehmensanteile",
         "Finanzanlagen: Anteile an Unternehmen",
         false,
         {{Spalte::Kosten, "E6007412", "E6007413", 606911, 607807},
          {Spalte::BuchwertBeginn, "E6007414", "E6007415", 606912, 607802},
          {Spalte::Zugaenge, "E6007416", "E6007417", 606913, 607803},
          {Spalte::Abgaenge, "E6007420", "E6007421", 606914, 607804},
          {Spalte::BuchwertEnde, "E6007422", "E6007423", 606915, 607805}}},
        {"/AVZARU/Finanzanlage/Andere",
         "Finanzanlagen: Andere",
         false,
         {{Spalte::Kosten, "E6007432", "E6007433", 606931, 607816},
          {Spalte::BuchwertBeginn, "E6007434", "E6007435", 606932, 607812},
          {Spalte::Zugaenge, "E6007436", "E6007437", 606933, 607813},
          {Spalte::Abgaenge, "E6007440", "E6007441", 606934, 607814},
          {Spalte::BuchwertEnde, "E6007442", "E6007443", 606935, 607815}}},
        {"/AVZARU/Umlaufvermoegen",
         "Umlaufvermögen",
         false,
         {{Spalte::Kosten, "E6007512", "E6007513", 606941, 607825},
          {Spalte::Zugaenge, "E6007514", "E6007515", 606942, 607822},
          {Spalte::Abgaenge, "E6007516", "E6007517", 606943, 607823},
          {Spalte::BuchwertEnde, "E6007518", "E6007519", 606944, 607824}}},
    };
    return k;
}

// Item values without a total, and the total against the sum of its items: two rules per column.
std::vector<RegelBeschreibung> spaltenregeln() {
    // The 32 columns of the table give 63 rules: two each, except for the AfA column of cars,
    // which has no missing-total rule.
    std::vector<RegelBeschreibung> regeln;
    for (const Klasse& k : klassen()) {
        const std::string klasse = k.pfad;
        for (const Spaltenregeln& s : k.spalten) {
            // Because the items are one operand over all rows, each rule below runs once per class
            // and reports at the total, not at a single row.
            const OperandRef einzel = alleZeilen(klasse, s.einzel);
            const OperandRef summe = summenfeld(klasse, s.summe);
            // The rule is placed under the class path, although the field it reports lies in
            // "Sum". For current assets and cost this gives "/AVZARU/Umlaufvermoegen/Zaru_606941",
            // reported at E6007513.
            if (s.ohneSumme != 0)
                regeln.push_back(einzelregel(zaru(s.ohneSumme), klasse, summe, gegebenDannPflicht({einzel}, {summe}),
                                             std::string("Bei ") + k.wortlaut + ": " + kurzname(s.spalte) +
                                                 " wurden Einzelwerte erklärt, die Summe (" + vollname(s.spalte) +
                                                 ") wurde jedoch nicht angegeben."));
            if (s.summeWeichtAb != 0) {
                // The override wins over the full name. For the current year's pool, AfA becomes
                // "AfA-/Auflösungsbetrag", while its other two columns have no override and use
                // vollname().
                const std::string name =
                    s.nameImSummenvergleich != nullptr ? s.nameImSummenvergleich : vollname(s.spalte);
                // Uses the name chosen just above, so an overridden spelling appears identically
                // in both places of the message.
                const std::string summenwert =
                    k.summenwertNenntSpalte ? "dem erklärten Summenwert (" + name + ")" : "dem erklärten Summenwert";
                regeln.push_back(einzelregel(zaru(s.summeWeichtAb), klasse, summe, summeWeichtAb(summe, {einzel}),
                                             std::string("Die sich rechnerisch ergebende Summe aus den erklärten "
                                                         "Einzelwerten bei ") +
                                                 k.wortlaut + ": " + name + " stimmt nicht mit " + summenwert +
                                                 " überein."));
            }
        }
    }
    return regeln;
}

// ---- item designations ---------------------------------------------------------------------------

struct Bezeichnungsregel {
    // Class path without "/Einz"; the suffix is added when the rule is placed, and the row layer
    // is derived from this path's depth.
    const char* klasse;
    // Must be empty for the rule to fire, and is also the field the message is attached to.
    const char* bezeichnung;
    std::vector<const char*> werte;  // every other column of the row, in form order
    int32_t nummer;
    const char* wortlaut;  // the class between quotation marks; nullptr: the pool's own message
};

// One rule per class, evaluated row by row: it reports a row whose designation is empty while
// value columns are filled. A completely empty row is not reported, since the chain also requires
// values.
std::vector<RegelBeschreibung> bezeichnungen() {
    const std::vector<Bezeichnungsregel> liste = {
        {"/AVZARU/Bewegliche_WG/KFZ",
         "E6007311",
         {"E6007312", "E6007314", "E6007316", "E6007318", "E6007320", "E6007322", "E6007324", "E6007326"},
         606507,
         "Bewegliche Wirtschaftsgüter: Kraftfahrzeuge"},
        {"/AVZARU/Bewegliche_WG/Buero",
         "E6007331",
         {"E6007332", "E6007334", "E6007336", "E6007338", "E6007340", "E6007342", "E6007344", "E6007346"},
         606508,
         "Bewegliche Wirtschaftsgüter: Büroausstattung"},
        {"/AVZARU/Bewegliche_WG/Andere",
         "E6007351",
         {"E6007352", "E6007354", "E6007356", "E6007358", "E6007360", "E6007362", "E6007364", "E6007366"},
         606509,
         "Bewegliche Wirtschaftsgüter: Andere"},
        {"/AVZARU/Finanzanlage/Unternehmensanteile",
         "E6007411",
         {"E6007412", "E6007414", "E6007416", "E6007420", "E6007422"},
         606510,
         "Finanzanlagen: Anteile an Unternehmen"},
        {"/AVZARU/Finanzanlage/Andere",
         "E6007431",
         {"E6007432", "E6007434", "E6007436", "E6007440", "E6007442"},
         606512,
         "Finanzanlagen: Andere"},
        {"/AVZARU/Umlaufvermoegen",
         "E6007511",
         {"E6007512", "E6007514", "E6007516", "E6007518"},
         606513,
         "Umlaufvermögen"},
        {"/AVZARU/Sammelposten_VZ", "E6007381", {"E6007384", "E6007385", "E6007386"}, 606514, nullptr},
    };
    std::vector<RegelBeschreibung> regeln;
    for (const Bezeichnungsregel& b : liste) {
        const std::string klasse = b.klasse;
        // Designation and values both take their row from the state. Mixing in alleZeilen() here
        // would let a value in row 5 trigger a report for row 2.
        const OperandRef bezeichnung = aktuelleZeile(klasse, b.bezeichnung);
        Liste werte;
        for (const char* id : b.werte) werte.push_back(aktuelleZeile(klasse, id));
        // Rows 1 to min(getAnzahl(row layer), 99) of the rows present; every other layer 1.
        const int32_t zeilenEbene = tiefe(klasse);
        // For cars, with three path elements, the operand has five layers and the lower bounds
        // therefore have six entries.
        std::vector<int32_t> unten = ersteIndizes(bezeichnung);
        // Starts as a copy of the lower bounds, fixing each position to a single value; only the
        // row position is widened next. The copy has to be taken before unten is moved away below.
        std::vector<Obergrenze> oben(unten.begin(), unten.end());
        // anzahl() takes the plain layer number, while the position in the bounds is one higher
        // because of the sub-area entry. For cars, layer 3 goes to position 4; for current assets,
        // layer 2 goes to position 3.
        oben[static_cast<std::size_t>(zeilenEbene) + 1] = anzahl(zeilenEbene, 99);
        const std::string meldung =
            b.wortlaut != nullptr
                ? std::string("Bei der Einzelaufstellung bei \"") + b.wortlaut +
                      "\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."
                : "Bei der Einzelaufstellung zu Sammelposten des laufenden Jahres ist jeweils die Bezeichnung für den "
                  "einzelnen Sammelposten anzugeben.";
        const std::string name = zaru(b.nummer);
        // Placed under "/Einz", since this rule works on rows and not on the class as a whole.
        // Both bound vectors are moved from here and must not be used afterwards.
        regeln.push_back(regel(name, klasse + "/Einz/" + name)
                             .bereich(gruppenBereich(std::move(unten), std::move(oben)))
                             .wenn(und({sindAlleLeer({bezeichnung}), istVorhanden(werte)}))
                             .meldung(bezeichnung->name, meldung));
    }
    return regeln;
}

// ---- grand totals of movable assets ----------------------------------------------------------------

struct Gesamtsumme {
    // Field in "GesamtSum" that holds the grand total; the three rules of an entry all report
    // here.
    const char* feld;
    // The entries are paired by position with klassenPfade in gesamtsummen(), so there must be no
    // more than three and their order must match.
    std::vector<const char*> klassensummen;  // cars, office equipment, other movable assets
    int32_t fehlt;                           // class total given, grand total missing
    int32_t ohneKlassen;                     // grand total given without any class total
    int32_t weichtAb;                        // grand total differs from the sum
    // The three messages follow the order of the three numbers above; swapping two of them would
    // still compile, but attach the wrong text to a rule.
    const char* meldungFehlt;
    const char* meldungOhneKlassen;
    const char* meldungWeichtAb;
};

// Compares the grand totals with the class totals, not with the item rows. The class totals are
// tied to their items separately by spaltenregeln(), so an error in a row surfaces there first.
std::vector<RegelBeschreibung> gesamtsummen() {
    const std::string ort = "/AVZARU/Bewegliche_WG/GesamtSum";
    const std::vector<Gesamtsumme> liste = {
        {"E6007371",
         {"E6007319", "E6007339", "E6007359"},
         606955,
         606956,
         607834,
         "Bei beweglichen Wirtschaftsgütern wurde die Sonderabschreibung für Kraftfahrzeuge und/oder die "
         "Sonderabschreibung für Büroausstattung und/oder die Sonderabschreibung für andere bewegliche "
         "Wirtschaftsgüter angegeben, die Summe Sonderabschreibung nach § 7g Absatz 5 und 6 EStG wurde jedoch nicht "
         "erklärt.",
         "Bei beweglichen Wirtschaftsgütern wurde die Summe Sonderabschreibung nach § 7g Absatz 5 und 6 EStG "
         "angegeben, es wurde jedoch weder Sonderabschreibung für Kraftfahrzeuge noch Sonderabschreibung für "
         "Büroausstattung noch Sonderabschreibung für andere bewegliche Wirtschaftsgüter erklärt.",
         "Die eingetragene Summe der Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG stimmt nicht mit der sich "
         "rechnerisch anhand der erklärten Sonderabschreibungen ergebenden Summe überein."},
        {"E6007372",
         {"E6007321", "E6007341", "E6007361"},
         606957,
         606958,
         607837,
         "Bei beweglichen Wirtschaftsgütern wurde die AfA / der Auflösungsbetrag für Kraftfahrzeuge und/oder die "
         "AfA / der Auflösungsbetrag für Büroausstattung und/oder die AfA / der Auflösungsbetrag für andere "
         "bewegliche Wirtschaftsgüter angegeben, die Summe AfA/Auflösungsbetrag wurde jedoch nicht erklärt.",
         "Bei beweglichen Wirtschaftsgütern wurde die Summe AfA/Auflösungsbetrag angegeben, es wurde jedoch weder "
         "die AfA / der Auflösungsbetrag für Kraftfahrzeuge noch die AfA / der Auflösungsbetrag für Büroausstattung "
         "noch die AfA / der Auflösungsbetrag für andere bewegliche Wirtschaftsgüter angegeben.",
         "Die eingetragene Summe der AfA-/Auflösungsbeträge für bewegliche Wirtschaftsgüter stimmt nicht mit der "
         "sich rechnerisch anhand der erklärten AfA-/Auflösungsbeträge ergebenden Summe überein."},
    };
    // Same order as klassensummen, which indexes into this array without a bounds check. A fourth
    // class needs an entry both here and in each list.
    const char* const klassenPfade[] = {"/AVZARU/Bewegliche_WG/KFZ", "/AVZARU/Bewegliche_WG/Buero",
                                        "/AVZARU/Bewegliche_WG/Andere"};
    std::vector<RegelBeschreibung> regeln;
    for (const Gesamtsumme& g : liste) {
        const OperandRef gesamt = einzelfeld(ort, g.feld);
        Liste klassenListe;
        // Car special depreciation E6007319 is read here as a class total, although klassen()
        // lists no such column for cars.
        for (std::size_t i = 0; i < g.klassensummen.size(); ++i)
            klassenListe.push_back(summenfeld(klassenPfade[i], g.klassensummen[i]));
        // The first two rules are mirror images: here the class totals demand the grand total, and
        // in the next one the grand total demands class totals. The list is passed by copy or
        // reference, never moved, as all three rules need it.
        regeln.push_back(
            einzelregel(zaru(g.fehlt), ort, gesamt, gegebenDannPflicht(klassenListe, {gesamt}), g.meldungFehlt));
        regeln.push_back(einzelregel(zaru(g.ohneKlassen), ort, gesamt, bedingtePflicht({gesamt}, klassenListe),
                                     g.meldungOhneKlassen));
        // With class totals of 100, 200 and 50, a grand total of 350 agrees and 300 is reported.
        regeln.push_back(
            einzelregel(zaru(g.weichtAb), ort, gesamt, summeWeichtAb(gesamt, klassenListe), g.meldungWeichtAb));
    }
    return regeln;
}

// ---- pools of earlier years --------------------------------------------------------------------------

std::vector<RegelBeschreibung> fruehereSammelposten() {
    // The earlier pools have no item list: their fields sit directly in the pool container, so
    // einzelfeld() takes the container path without "/Sum".
    const std::string vzm3 = "/AVZARU/Sammelposten_VZm3";
    const std::string vzm4 = "/AVZARU/Sammelposten_VZm4";
    const std::string gesamt = "/AVZARU/GesamtSum";

    const OperandRef restwert3 = einzelfeld(vzm3, "E6017403");
    const OperandRef beginn3 = einzelfeld(vzm3, "E6017401");
    const OperandRef aufloesung3 = einzelfeld(vzm3, "E6017402");
    // The empty dissolution amount reads as 0; only the opening value is demanded.
    const Zahl rechnerisch = zahl(beginn3) - zahl(aufloesung3);

    const OperandRef aufloesung4 = einzelfeld(vzm4, "E6017406");
    const OperandRef beginn4 = einzelfeld(vzm4, "E6017405");

    const OperandRef summe = einzelfeld(gesamt, "E6017399");
    // Only the current year's pool is read through "Sum", using the same total that klassen()
    // checks against its items. The operands of the two oldest pools are shared with the rules
    // above them.
    const Liste aufloesungen{summenfeld("/AVZARU/Sammelposten_VZ", "E6007394"),
                             einzelfeld("/AVZARU/Sammelposten_VZm1", "E6017393"),
                             einzelfeld("/AVZARU/Sammelposten_VZm2", "E6017397"), aufloesung3, aufloesung4};

    // The first rule stays silent when the computed value is negative: opening value 500 less 100
    // gives 400, so a residual of 300 is reported, but 200 less 250 gives -50 and is skipped. The
    // second wants the full opening value dissolved, so 70 against 80 is reported. Both need their
    // two presence checks, so an empty field does not count as a deviation.
    return {
        einzelregel("Zaru_606836", vzm3, restwert3,
                    und({sindAlleVorhanden({restwert3}), sindAlleVorhanden({beginn3}),
                         vergleiche(kGroesserGleich, rechnerisch, konst("0")),
                         vergleiche(kUngleich, zahl(restwert3), rechnerisch)}),
                    "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach § 6 "
                    "Absatz 2a EStG weicht vom rechnerischen Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums "
                    "- AfA/Auflösungsbetrag) ab."),
        einzelregel("Zaru_606959", vzm4, aufloesung4,
                    und({sindAlleVorhanden({aufloesung4}), sindAlleVorhanden({beginn4}),
                         vergleiche(kUngleich, zahl(aufloesung4), zahl(beginn4))}),
                    "Der eingetragene Auflösungsbetrag für den Sammelposten nach § 6 Absatz 2a EStG weicht vom "
                    "Buchwert zu Beginn des Gewinnermittlungszeitraums ab, obwohl der fünfjährige Auflösungszeitraum "
                    "abgelaufen ist."),
        einzelregel("Zaru_606960", gesamt, summe, summeWeichtAb(summe, aufloesungen),
                    "Die eingetragene Summe der Auflösungsbeträge nach § 6 Absatz 2a EStG weicht vom rechnerisch "
                    "ermittelten Wert ab."),
    };
}

// ---- rules that read the main form -------------------------------------------------------------------

std::vector<RegelBeschreibung> mitHauptvordruck() {
    const std::string andere = "/AVZARU/Bewegliche_WG/Andere";
    const OperandRef afa = aktuelleZeile(andere, "E6007360");
    // Has a fixed index 1 on its layers, so the same main-form entry is compared with each row of
    // the asset list.
    const OperandRef einkunftsart = einzelfeld("/ZARU/Allg", "E6000603");
    std::vector<int32_t> unten = ersteIndizes(afa);
    // Written out by hand, so it must keep the length of unten: sub-area, three class layers, the
    // row at layer 3 and the field. A change to the depth of the path above has to be repeated
    // here.
    std::vector<Obergrenze> oben{kKeinSubbereich, 1, 1, 1, anzahl(3, 99), 1};

    const std::string anteile = "/AVZARU/Finanzanlage/Unternehmensanteile";
    // The same total that klassen() checks for disposals of company shares, so this rule trusts
    // the declared total and does not add up the rows.
    const OperandRef abgaenge = summenfeld(anteile, "E6007421");
    const std::string p8b = "/ZARU/Ermittlung_Gewinn/Teileinkuenfte_P8b/Sum";
    const OperandRef betrag = einzelfeld(p8b, "E6006902");
    const OperandRef korrektur = einzelfeld(p8b, "E6006903");

    // An AfA of -50 is reported if the income type is present and not "1"; an empty income type
    // keeps the rule silent. The second rule needs disposals above 0 and both main-form fields
    // empty, so an entry in either one is enough to satisfy it.
    return {
        regel("Zaru_600083", andere + "/Einz/Zaru_600083")
            .bereich(gruppenBereich(std::move(unten), std::move(oben)))
            .wenn(und({sindAlleVorhanden({afa}), sindAlleVorhanden({einkunftsart}),
                       vergleiche(kKleiner, zahl(afa), konst("0")), wertNichtInMenge(einkunftsart, {"1"})}))
            .meldung(afa->name,
                     "Negative Eingabewerte bei der AfA auf bewegliche Wirtschaftsgüter sind nicht zulässig, sofern "
                     "bei der Zuordnung zur Einkunftsart nicht der Wert 1 (= Einkünfte aus Land- und Forstwirtschaft) "
                     "angegeben wurde."),
        einzelregel("Zaru_600649", anteile + "/Sum", abgaenge,
                    und({sindAlleVorhanden({abgaenge}), vergleiche(kGroesser, zahl(abgaenge), konst("0")),
                         sindAlleLeer({betrag, korrektur})}),
                    "Es liegen Eintragungen zum Anlagenabgang bei Unternehmensanteilen vor, deren Erträge dem "
                    "Teileinkünfteverfahren oder § 8b KStG unterliegen (Anlage AVZARU, Summe der Abgänge von Anteilen "
                    "an Unternehmen et cetera). Jedoch wurde in der Anlage ZARU keine Eintragung zur Korrektur des "
                    "Gewinns, für bereits berücksichtigte Beträge für die das Teileinkünfteverfahren oder § 8b KStG "
                    "gilt, gemacht."),
    };
}

}  // namespace

// The only function here visible outside this source; it joins the rules of the five families into
// one table.
const RegelTabelle& assetRegisterMovablesRules() {
    // The lambda runs once, on the first call, and the language guarantees this even if several
    // threads call at the same time. Later calls return the finished table.
    static const RegelTabelle tabelle = [] {
        std::vector<RegelBeschreibung> alle;
        // The five builders share one signature, which the deduced list of function pointers
        // requires. Their order fixes the order of the rules in the table. The vector returned by
        // teil() lives until its loop ends, so its elements can be moved out.
        for (auto teil : {spaltenregeln, bezeichnungen, gesamtsummen, fruehereSammelposten, mitHauptvordruck})
            for (RegelBeschreibung& r : teil()) alle.push_back(std::move(r));
        return RegelTabelle(std::move(alle));
    }();
    return tabelle;
}

}  // namespace oska_q41_2021
