// Each class has a totals row (Sum, one state) and item rows (Einz, rows 1 to 99 in the group
// form), both with opening value, additions, the class's deductions and closing value; so every
// class gets the same eight rules, built from its record (Klasse) below.
#include "rules-q41-2021/av_salden/AssetRegisterBalanceRules.h"

#include <string>
#include <tuple>
#include <vector>

#include "rules-q41-2021/engine/RuleFamilies.h"

namespace oska_q41_2021 {

using namespace engine;  // the rule notation

namespace {

// The columns of a totals row or an item row; the deductions in the order of the form.
struct Spalten {
    // Identifier of the opening value, as operanden() hands it to feld(). The entries in klassen()
    // fill this struct by position, so the order opening, additions, deductions, closing has to
    // hold here and there alike.
    std::string anfang;
    std::string zugang;
    // Holds one to three identifiers depending on the class: one for Grund_u_Boden, three for
    // Gebaeude. The sequence carries over into the subtraction and into the operand lists of the
    // rules; the computed value is the same in whichever order the deductions stand.
    std::vector<std::string> abzuege;
    // Besides being compared with the computed value, this field is the one to which every message
    // of the row is attached, including the messages about a missing opening value or addition.
    std::string ende;
};

struct Regel {
    // Becomes part of the rule's name and path: 608006 gives "Zaru_608006".
    int32_t nummer;
    // The complete German text, passed on unchanged. Shared endings are already appended in
    // klassen(), so nothing is filled in when a rule is built.
    std::string meldung;
};

// One asset class: its container below AVZARU, the layers above Sum / Einz (AVZARU and class,
// plus the sub-class where there is one), its two rows and its eight rules.
struct Klasse {
    // Starts with a slash and ends without one, because the container strings "/Sum/" and "/Einz/"
    // bring their own slashes on both sides.
    std::string ort;
    // Has to equal the number of segments in ort: "/AVZARU/Immaterielle_WG" has 2,
    // "/AVZARU/Grundstueck/Gebaeude" has 3. The level and bound vectors below are sized and
    // indexed from it, so a wrong value would put the row index or the row count on another layer.
    int32_t tiefe;
    // Both rows of a class list the same kinds of deduction in the same order. The identifiers are
    // spelled out for each row since they follow no common pattern: in five classes the total's
    // number is the item's plus one (E6007015 and E6007014), but Immaterielle_WG pairs E6007225
    // with E6007246.
    Spalten summe;
    Spalten zeile;
    // From here on eight members of the same type are filled by position, so two exchanged entries
    // would still compile and would attach a number and text to the wrong condition. In the
    // present entries an item row's balance rule has the number of its totals counterpart plus
    // 100, for example 608006 and 608106.
    Regel saldoSumme;
    Regel negativSumme;
    Regel saldoZeile;
    Regel negativZeile;
    // The completeness numbers have their own spacing: the item row's number is the totals number
    // plus 28, for example 609501 and 609529, or 609512 and 609540.
    Regel endeFehltSumme;
    Regel ohneBasisSumme;
    Regel endeFehltZeile;
    Regel ohneBasisZeile;
};

// Ending for the totals messages on a negative value. It begins with a space because it is
// appended directly after the closing bracket of the formula in each text.
const std::string kNegativ =
    " ergibt einen negativen Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie "
    "gegebenenfalls fehlende Eintragungen.";
// Counterpart for the item rows. It is worded differently because those sentences have the entered
// book value as their subject and need "ist ein negativer Wert" to read correctly.
const std::string kNegativZeile =
    " ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie "
    "gegebenenfalls fehlende Eintragungen.";
// Unlike the two endings above this is a whole message. It names no asset class, so all six
// classes use it as it stands and only the rule number differs, from 609530 to 609540 in steps of
// two.
const std::string kOhneBasisZeile =
    "Zur Ermittlung des eingetragenen Buchwertes am Ende des Gewinnermittlungszeitraums muss entweder eine "
    "Angabe zum Buchwert zu Beginn des Gewinnermittlungszeitraums oder zu den Zugängen erfolgen.";

// The class records in the order in which their rules enter the table. A further class needs only
// another entry here, provided it has the same two rows and fits the eight rule patterns; its
// path, depth and identifiers must agree with one another.
const std::vector<Klasse>& klassen() {
    // Built once, on the first call, and then kept for the rest of the program, so the returned
    // reference stays valid. The entries copy and join the message strings above, which therefore
    // have to be initialised before that first call.
    static const std::vector<Klasse> k = {
        {"/AVZARU/Grundstueck/Grund_u_Boden",
         3,
         {"E6007015", "E6007017", {"E6007021"}, "E6007023"},
         {"E6007014", "E6007016", {"E6007020"}, "E6007022"},
         {608006,
          "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden "
          "entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des "
          "Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge (Summe))."},
         {608008,
          "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden "
          "(Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge (Summe))" +
              kNegativ},
         {608106,
          "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden entspricht "
          "nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + "
          "Zugänge - Abgänge)."},
         {608108,
          "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden (Buchwert zu "
          "Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge)" +
              kNegativZeile},
         {609501,
          "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der "
          "Zugänge und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des "
          "Gewinnermittlungszeitraums für den Grund und Boden wurde jedoch nicht angegeben."},
         {609502,
          "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund "
          "und Boden angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des "
          "Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
         {609529,
          "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder der Zugang und/oder der "
          "Abgang erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und "
          "Boden wurde jedoch nicht angegeben."},
         {609530, kOhneBasisZeile}},
        {"/AVZARU/Grundstueck/Gebaeude",
         3,
         {"E6007035", "E6007037", {"E6007045", "E6007039", "E6007041"}, "E6007043"},
         {"E6007034", "E6007036", {"E6007044", "E6007038", "E6007040"}, "E6007042"},
         {608010,
          "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Gebäude entspricht "
          "nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums "
          "(Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7b EStG (Summe) - AfA/Auflösungsbetrag "
          "(Summe) - Abgänge (Summe))."},
         {608012,
          "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Gebäude (Buchwert zu "
          "Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7b EStG "
          "(Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe))" +
              kNegativ},
         {608110,
          "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Gebäude entspricht nicht dem "
          "sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - "
          "Sonderabschreibung nach § 7b EStG - AfA/Auflösungsbetrag - Abgänge)."},
         {608112,
          "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Gebäude (Buchwert zu Beginn des "
          "Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7b EStG - AfA/Auflösungsbetrag - "
          "Abgänge)" +
              kNegativZeile},
         {609503,
          "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der "
          "Zugänge und/oder die Summe der Sonderabschreibungen nach § 7b EStG und/oder die Summe der AfA / des "
          "Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am "
          "Ende des Gewinnermittlungszeitraums für Gebäude wurde jedoch nicht angegeben."},
         {609504,
          "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Gebäude "
          "angegeben, es wurden jedoch keine Angaben zu der Summe der Buchwerte zu Beginn des "
          "Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
         {609531,
          "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die "
          "Sonderabschreibung nach § 7b EStG und/oder die AfA / der Auflösungsbetrag und/oder die Abgänge "
          "erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Gebäude wurde jedoch "
          "nicht angegeben."},
         {609532, kOhneBasisZeile}},
        {"/AVZARU/Grundstueck/Andere",
         3,
         {"E6007055", "E6007057", {"E6007059", "E6007061"}, "E6007063"},
         {"E6007054", "E6007056", {"E6007058", "E6007060"}, "E6007062"},
         {608015,
          "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für grundstücksgleiche "
          "Rechte entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des "
          "Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge "
          "(Summe))."},
         {608017,
          "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für grundstücksgleiche "
          "Rechte (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - "
          "AfA/Auflösungsbetrag (Summe) - Abgänge (Summe))" +
              kNegativ},
         {608115,
          "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für grundstücksgleiche Rechte "
          "entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des "
          "Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge)."},
         {608117,
          "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für grundstücksgleiche Rechte "
          "(Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge)" +
              kNegativZeile},
         {609505,
          "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der "
          "Zugänge und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, "
          "die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für grundstücksgleiche "
          "Rechte wurde jedoch nicht angegeben."},
         {609506,
          "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für "
          "grundstücksgleiche Rechte angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn "
          "des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
         {609533,
          "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA "
          "/ der Auflösungsbetrag und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des "
          "Gewinnermittlungszeitraums für grundstücksgleiche Rechte wurde jedoch nicht angegeben."},
         {609534, kOhneBasisZeile}},
        {"/AVZARU/Arbeitszimmer/Anteil_Grund_u_Boden",
         3,
         {"E6007115", "E6007117", {"E6007121"}, "E6007123"},
         {"E6007114", "E6007116", {"E6007120"}, "E6007122"},
         {608021,
          "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden "
          "des häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu "
          "Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge(Summe))."},
         {608024,
          "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden "
          "des häuslichen Arbeitszimmers (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge "
          "(Summe) - Abgänge(Summe))" +
              kNegativ},
         {608121,
          "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden des "
          "häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn "
          "des Gewinnermittlungszeitraums + Zugänge - Abgänge)."},
         {608124,
          "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden des "
          "häuslichen Arbeitszimmers (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge)" +
              kNegativZeile},
         {609507,
          "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der "
          "Zugänge und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des "
          "Gewinnermittlungszeitraums für den Grund und Boden des häuslichen Arbeitszimmers wurde jedoch nicht "
          "angegeben."},
         {609508,
          "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund "
          "und Boden des häuslichen Arbeitszimmers angegeben, es wurden jedoch keine Angaben zur Summe der "
          "Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
         {609535,
          "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die "
          "Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und "
          "Boden des häuslichen Arbeitszimmers wurde jedoch nicht angegeben."},
         {609536, kOhneBasisZeile}},
        {"/AVZARU/Arbeitszimmer/Anteil_Gebauede",
         3,
         {"E6007135", "E6007137", {"E6007139", "E6007141"}, "E6007143"},
         {"E6007134", "E6007136", {"E6007138", "E6007140"}, "E6007142"},
         {608030,
          "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des "
          "häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn "
          "des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge "
          "(Summe))."},
         {608033,
          "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des "
          "häuslichen Arbeitszimmers (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge "
          "(Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe))" +
              kNegativ},
         {608130,
          "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen "
          "Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des "
          "Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge)."},
         {608133,
          "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen "
          "Arbeitszimmers (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - "
          "Abgänge)" +
              kNegativZeile},
         {609509,
          "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der "
          "Zugänge und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, "
          "die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des "
          "häuslichen Arbeitszimmers wurde jedoch nicht angegeben."},
         {609510,
          "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den "
          "Gebäudeteil des häuslichen Arbeitszimmers angegeben, es wurden jedoch keine Angaben zur Summe der "
          "Buchwerte zu Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
         {609537,
          "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA "
          "/ der Auflösungsbetrag und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des "
          "Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen Arbeitszimmers wurde jedoch nicht "
          "angegeben."},
         {609538, kOhneBasisZeile}},
        {"/AVZARU/Immaterielle_WG",
         2,
         {"E6007225", "E6007226", {"E6007227", "E6007228"}, "E6007229"},
         {"E6007246", "E6007247", {"E6007248", "E6007249"}, "E6007250"},
         {608046,
          "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für die immateriellen "
          "Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des "
          "Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge "
          "(Summe))."},
         {608048,
          "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für die immateriellen "
          "Wirtschaftsgüter (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - "
          "AfA/Auflösungsbetrag (Summe) - Abgänge (Summe))" +
              kNegativ},
         {608146,
          "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter "
          "entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des "
          "Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge)."},
         {608148,
          "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter "
          "(Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge)" +
              kNegativZeile},
         {609511,
          "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der "
          "Zugänge und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, "
          "die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für die immateriellen "
          "Wirtschaftsgüter wurde jedoch nicht angegeben."},
         {609512,
          "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für die "
          "immateriellen Wirtschaftsgüter angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu "
          "Beginn des Gewinnermittlungszeitraums oder der Summe der Zugänge getätigt."},
         {609539,
          "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA "
          "/ der Auflösungsbetrag und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des "
          "Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter wurde jedoch nicht angegeben."},
         {609540, kOhneBasisZeile}},
    };
    return k;
}

// The operands of one row of a class: `zeile` is the index at the Sum / Einz layer (1 for the
// totals, kAusZustand for the item row of the state).
struct Zeile {
    // Operands already bound to their place in the form, index of the row layer included. The
    // methods below therefore need no further position, and the same code serves the totals row
    // and the item rows.
    OperandRef anfang;
    OperandRef zugang;
    // May have any length, even none; then the computed closing value is simply opening plus
    // additions.
    Liste abzuege;
    OperandRef ende;

    // Opening plus additions minus each deduction, left to right.
    Zahl rechnerischesEnde() const {
        // This puts together a term in the rule notation, not a finished amount: the table is
        // built without any form data at hand. For the Gebaeude totals the term is E6007035 +
        // E6007037 - E6007045 - E6007039 - E6007041, so entries of 100000, 20000, 5000, 3000 and
        // 2000 stand for 110000.
        Zahl wert = zahl(anfang) + zahl(zugang);
        for (const OperandRef& a : abzuege) wert = wert - zahl(a);
        return wert;
    }
    // The two values that can explain a closing value. They serve as the comparison rule's operand
    // list and as the entries demanded by the rules on a missing basis.
    Liste basis() const { return {anfang, zugang}; }
    // Everything that can change the closing value, but not the closing value itself. That makes
    // it usable as the trigger for "closing value missing", where including the closing value
    // would defeat the purpose. Grund_u_Boden yields three operands, Gebaeude five.
    Liste bewegungen() const {
        Liste l = basis();
        l.insert(l.end(), abzuege.begin(), abzuege.end());
        return l;
    }
    // Trigger list for the item rows' missing-basis rule. It works on a copy, so abzuege stays
    // free of the closing value and rechnerischesEnde() does not subtract it.
    Liste abzuegeUndEnde() const {
        Liste l = abzuege;
        l.push_back(ende);
        return l;
    }
};

// Binds the identifiers of one row to their position. The columns must come from the same class as
// k, since only the depth is taken from k and nothing checks that the two belong together.
Zeile operanden(const Klasse& k, const Spalten& s, Ebene zeile) {
    // One slot for each layer above the row, one for the row layer and one below it. Depth 3 gives
    // {1, 1, 1, zeile, 1}, depth 2 gives {1, 1, zeile, 1}; apart from the row slot everything
    // stays at 1.
    std::vector<Ebene> ebenen(static_cast<std::size_t>(k.tiefe) + 2, Ebene(1));
    // The layers above occupy indices 0 to tiefe - 1, so the row layer sits at index tiefe. This
    // must be set before op is first called, because the lambda reads the vector by reference.
    ebenen[static_cast<std::size_t>(k.tiefe)] = zeile;
    const auto op = [&](const std::string& id) { return feld(id, ebenen); };
    // The deductions start out empty since their number varies by class; the loop below appends
    // them in the order of the columns.
    Zeile z{op(s.anfang), op(s.zugang), {}, op(s.ende)};
    for (const std::string& a : s.abzuege) z.abzuege.push_back(op(a));
    return z;
}

// The single state of the totals row, and the item rows 1 to min(99, getAnzahl) of the row layer.
Bereich summenBereich(const Klasse& k) {
    // One slot more than the level vector in operanden(), because slot 0 is reserved for the
    // sub-range marker and every layer moves up by one. Depth 3 gives six slots: the marker and
    // five ones.
    std::vector<int32_t> grenzen(static_cast<std::size_t>(k.tiefe) + 3, 1);
    grenzen[0] = kKeinSubbereich;
    return dokumentBereich(grenzen);
}

Bereich zeilenBereich(const Klasse& k) {
    // The same layout as for the totals, here as the lower bounds, so the item rows start at 1.
    std::vector<int32_t> unten(static_cast<std::size_t>(k.tiefe) + 3, 1);
    unten[0] = kKeinSubbereich;
    // The upper bounds begin as a copy of the lower ones, which pins every layer to a single
    // value. They have a type of their own because one of them is a count taken from the form and
    // not a fixed number.
    std::vector<Obergrenze> oben(unten.begin(), unten.end());
    // Only the row layer is opened up. Its slot is tiefe + 1 because of the leading marker, while
    // anzahl() receives the layer's plain index tiefe, as in the level vector. With 5 rows the
    // range is 1 to 5; with 120 it ends at 99.
    oben[static_cast<std::size_t>(k.tiefe) + 1] = anzahl(k.tiefe, 99);
    return gruppenBereich(unten, oben);
}

// Appends the eight rules of one class to out: first the comparison and the negative-value rule
// for the totals, the same pair for the item rows, then the four completeness rules. Rules already
// in out are left untouched, so calling it class after class builds up the whole list.
void fuegeKlasseHinzu(const Klasse& k, std::vector<RegelBeschreibung>& out) {
    const Zeile summe = operanden(k, k.summe, 1);
    // Here the row index is not fixed but comes from the state under examination, so one rule
    // covers all item rows in the range. It has to be used together with zeilenBereich(), which
    // steps through those rows.
    const Zeile zeile = operanden(k, k.zeile, kAusZustand);
    // Common frame of the eight rules; only number, container, range, row and condition vary. The
    // caller must pass a matching set, that is "/Sum/" with the totals range and totals operands,
    // or "/Einz/" with their item row counterparts.
    const auto baue = [&](const Regel& r, const char* container, const Bereich& b, const Zeile& z,
                          Bedingung kette) {
        // The name is also the last segment of the path, for example
        // "/AVZARU/Grundstueck/Grund_u_Boden/Sum/Zaru_608006".
        const std::string name = "Zaru_" + std::to_string(r.nummer);
        // The condition is taken by value and moved into the rule. The message goes to the closing
        // value's field, whichever entry set the rule off.
        out.push_back(regel(name, k.ort + container + name).bereich(b).wenn(std::move(kette)).meldung(z.ende->name,
                                                                                                      r.meldung));
    };
    const Bereich sb = summenBereich(k);
    const Bereich zb = zeilenBereich(k);
    // Both rows take the same two arithmetic rules, so the pairs are listed once and run through
    // one body. The two tuples must have the same type to form one list; the container literals,
    // though of different length, both become const char* there.
    for (const auto& [bereich, z, container, saldo, negativ] :
         {std::tuple{sb, summe, "/Sum/", k.saldoSumme, k.negativSumme},
          std::tuple{zb, zeile, "/Einz/", k.saldoZeile, k.negativZeile}}) {
        // Compares the entered closing value with the computed one. Only opening value and
        // additions go along as the operand list; the deductions enter through the computed value
        // alone.
        baue(saldo, container, bereich, z, saldoWeichtAb(z.ende, z.basis(), z.rechnerischesEnde()));
        // Uses the same computed value but passes the deductions in the operand list as well,
        // unlike the comparison above.
        baue(negativ, container, bereich, z, saldoNegativ(z.ende, z.bewegungen(), z.rechnerischesEnde()));
    }
    // Completeness: the totals' second rule asks for the closing total alone, the rows' second rule
    // is set off by a deduction as well.
    baue(k.endeFehltSumme, "/Sum/", sb, summe, gegebenDannPflicht(summe.bewegungen(), {summe.ende}));
    // Counterpart to the rule before it: there a movement calls for the closing total, here the
    // closing total calls for an opening value or additions. A deduction total alone does not set
    // this rule off.
    baue(k.ohneBasisSumme, "/Sum/", sb, summe, bedingtePflicht({summe.ende}, summe.basis()));
    // The same pattern as for the totals, but evaluated for each item row by itself: the operands
    // carry the row index of the state, so a closing value in row 2 does not make up for a missing
    // one in row 1.
    baue(k.endeFehltZeile, "/Einz/", zb, zeile, gegebenDannPflicht(zeile.bewegungen(), {zeile.ende}));
    // An item row that contains only a deduction is therefore caught by this rule as well as by
    // the one before it: it lacks both a closing value and a basis.
    baue(k.ohneBasisZeile, "/Einz/", zb, zeile, gegebenDannPflicht(zeile.abzuegeUndEnde(), zeile.basis()));
}

}  // namespace

// Entry point of these rules. The table holds 48 of them, eight for each of the six classes,
// grouped by class in the order of klassen().
const RegelTabelle& assetRegisterBalanceRules() {
    // The lambda runs only on the first call, and the language guarantees a single initialisation
    // even if several threads arrive together. Later calls return the same object, so callers may
    // keep the reference.
    static const RegelTabelle tabelle = [] {
        std::vector<RegelBeschreibung> alle;
        for (const Klasse& k : klassen()) fuegeKlasseHinzu(k, alle);
        // The collected list is handed over by move, as it is not needed after this point.
        return RegelTabelle(std::move(alle));
    }();
    return tabelle;
}

}  // namespace oska_q41_2021
