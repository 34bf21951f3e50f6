// The per-partner book-value balance rules run end to end through the validator: per list or
// class total, the closing value against opening + additions - deductions (balance differs) and the
// balance below zero (balance negative). Expected texts are the form's own, written out here.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules-q41-2021/avse_salden/PartnerAssetBalanceRules.h"
#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;
using test::expectFunde;

// Checks the balance rules from one table: all tests but the last walk kBilanzen, fill a payload
// with amounts for a few partners, run one rule by its number and compare the findings. Paths and
// index vectors are computed from the table entry, and the same helpers place the input and
// describe the expected finding, so both agree on where a value lies. The layer decides which
// container name goes into the path and whether a row number counts. Lists lack different columns,
// so the tests choose the opening field through herkunft instead of naming a column.
enum class Schicht { Zeilen, Summe, Keine };

// One balance: container, layer of its fields, columns (nullptr where absent), the two rules
// (negativ 0: none in this group) and their texts.
struct Bilanz {
    // Ends at the section and leaves out the layer's container. block() supplies that part for the
    // finding, and indizes() counts the slashes behind /AVSE to get one index per level, so a
    // trailing slash or an added container name would make the index vector too long.
    const char* pfad;
    // Keine is for a section whose fields lie directly in it, as in /AVSE/Sammelposten_VZm1.
    // Neither the path nor the indices get a container level then.
    Schicht schicht;
    // At least one of beginn and zugang must be set, because herkunft() falls back from the first
    // to the second and the result is used as a field name. /AVSE/Sammelposten_VZ has no beginn in
    // either layer, /AVSE/Sammelposten_VZm1 has no zugang.
    const char* beginn;
    const char* zugang;
    // Must not be empty, since the first test calls front() and back() on it. With one deduction
    // both give the same field; for buildings they are E6507044 and E6507040.
    std::vector<const char*> abzuege;  // in the order of the balance
    const char* ende;
    // Also serves as the label in SCOPED_TRACE, so a failure can be traced to its entry. That
    // needs a number no other entry shares.
    int32_t weicht;
    // Does not follow from weicht by a fixed distance: 658048 is two above 658046, 658124 is three
    // above 658121, and 658063 lies below 658065.
    int32_t negativ;
    const char* weichtText;
    // nullptr goes together with negativ 0. fund() passes the pointer on as it is, so a test has
    // to look at negativ before it asks for this finding.
    const char* negativText;
};

// A list with both layers has two entries under the same pfad, told apart by schicht and by their
// field ids: for /AVSE/Immaterielle_WG the end value is E6507229 as total and E6507250 per row.
// New entries belong at the end, because the last test picks the row entry of the cars by its
// position.
const Bilanz kBilanzen[] = {
    {"/AVSE/Immaterielle_WG", Schicht::Summe, "E6507225", "E6507226", {"E6507227", "E6507228"}, "E6507229", 658046, 658048,
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)).",
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)) ergibt einen negativen Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {"/AVSE/Bewegliche_WG/KFZ", Schicht::Summe, "E6507315", "E6507317", {"E6507319", "E6507321", "E6507323"}, "E6507325", 658055, 658057,
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)).",
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)) ergibt einen negativen Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {"/AVSE/Bewegliche_WG/Buero", Schicht::Summe, "E6507335", "E6507337", {"E6507339", "E6507341", "E6507343"}, "E6507345", 658060, 658062,
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Büroausstattung entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)).",
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Büroausstattung (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)) ergibt einen negativen Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {"/AVSE/Bewegliche_WG/Andere", Schicht::Summe, "E6507355", "E6507357", {"E6507359", "E6507361", "E6507363"}, "E6507365", 658065, 658063,
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)).",
     "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)) ergibt einen negativen Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {"/AVSE/Sammelposten_VZ", Schicht::Summe, nullptr, "E6507393", {"E6507394"}, "E6507395", 658067, 658064,
     "Die Summe des eingetragenen Restwertes am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG weicht vom rechnerischen Wert (Zugänge (Summe) - AfA/Auflösungsbetrag (Summe)) ab.",
     "Die Summe des eingetragenen Restwertes am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG (Zugänge (Summe) - AfA/Auflösungsbetrag (Summe)) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {"/AVSE/Sammelposten_VZm1", Schicht::Keine, "E6517392", nullptr, {"E6517393"}, "E6517394", 658068, 0,
     "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach § 6 Absatz 2a EStG weicht vom rechnerischen Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums - AfA/Auflösungsbetrag) ab.",
     nullptr},
    {"/AVSE/Grundstueck/Grund_u_Boden", Schicht::Zeilen, "E6507014", "E6507016", {"E6507020"}, "E6507022", 658106, 658108,
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge).",
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {"/AVSE/Grundstueck/Gebaeude", Schicht::Zeilen, "E6507034", "E6507036", {"E6507044", "E6507038", "E6507040"}, "E6507042", 658110, 658112,
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Gebäude entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7b EStG - AfA/Auflösungsbetrag - Abgänge).",
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Gebäude (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7b EStG - AfA/Auflösungsbetrag - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {"/AVSE/Grundstueck/Andere", Schicht::Zeilen, "E6507054", "E6507056", {"E6507058", "E6507060"}, "E6507062", 658115, 658117,
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für grundstücksgleiche Rechte entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge).",
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für grundstücksgleiche Rechte (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {"/AVSE/Arbeitszimmer/Anteil_Grund_u_Boden", Schicht::Zeilen, "E6507114", "E6507116", {"E6507120"}, "E6507122", 658121, 658124,
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden des häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge).",
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden des häuslichen Arbeitszimmers (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {"/AVSE/Arbeitszimmer/Anteil_Gebauede", Schicht::Zeilen, "E6507134", "E6507136", {"E6507138", "E6507140"}, "E6507142", 658130, 658133,
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge).",
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen Arbeitszimmers (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {"/AVSE/Immaterielle_WG", Schicht::Zeilen, "E6507246", "E6507247", {"E6507248", "E6507249"}, "E6507250", 658146, 658148,
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge).",
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {"/AVSE/Bewegliche_WG/KFZ", Schicht::Zeilen, "E6507314", "E6507316", {"E6507318", "E6507320", "E6507322"}, "E6507324", 658155, 658157,
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge).",
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {"/AVSE/Bewegliche_WG/Buero", Schicht::Zeilen, "E6507334", "E6507336", {"E6507338", "E6507340", "E6507342"}, "E6507344", 658160, 658162,
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Büroausstattung entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge).",
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Büroausstattung (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {"/AVSE/Bewegliche_WG/Andere", Schicht::Zeilen, "E6507354", "E6507356", {"E6507358", "E6507360", "E6507362"}, "E6507364", 658165, 658163,
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge).",
     "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
    {"/AVSE/Sammelposten_VZ", Schicht::Zeilen, nullptr, "E6507384", {"E6507385"}, "E6507386", 658167, 658164,
     "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG weicht vom rechnerischen Wert (Zugänge - AfA/Auflösungsbetrag) ab.",
     "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG (Zugänge - AfA/Auflösungsbetrag) ist ein negativer Wert. Dies ist nicht zulässig. Bitte prüfen Sie die Angaben und ergänzen Sie gegebenenfalls fehlende Eintragungen."},
};

// Gives one index per level of a field's path. Row 7 of partner 2 in /AVSE/Bewegliche_WG/KFZ
// becomes 2, 1, 1, 7, 1: the partner, two section levels, the row and the field. In
// /AVSE/Immaterielle_WG the same row is one level shorter, 2, 1, 7, 1.
std::vector<int32_t> indizes(const Bilanz& b, int32_t partner, int32_t zeile) {
    std::vector<int32_t> out{partner};
    const std::string pfad = b.pfad;
    // Starts behind the root, because the partner is already the index of /AVSE. Counting the
    // root's own slash as well would shift the row and the field by one level.
    for (std::size_t i = std::string("/AVSE").size(); i < pfad.size(); ++i)
        if (pfad[i] == '/') out.push_back(1);
    // For totals the container index is fixed at 1 and zeile has no effect, and without a layer
    // there is no such level at all. That lets the tests use the default row for lists of each
    // kind.
    if (b.schicht != Schicht::Keine) out.push_back(b.schicht == Schicht::Zeilen ? zeile : 1);
    out.push_back(1);
    return out;
}

// Carries its own slashes on both sides, so pfad, block and a field or rule name can be joined as
// they are.
std::string block(const Bilanz& b) {
    return b.schicht == Schicht::Zeilen ? "/Einz/" : b.schicht == Schicht::Summe ? "/Sum/" : "/";
}

// Enters partners 1 to anzahl, each with its number as the value. A partner may stay without
// amounts: in the first test that happens to number 9 where a list lacks the opening value or the
// additions, and no finding is expected for it.
Payload partner(int32_t anzahl) {
    Payload p;
    for (int32_t i = 1; i <= anzahl; ++i) p.add("Beteiligter_0", {i, 1}, std::to_string(i));
    return p;
}

// Amounts are texts with a decimal comma. feld must not be nullptr, so a column that may be absent
// is reached through herkunft() or checked by the test first.
void setze(Payload& p, const Bilanz& b, const char* feld, int32_t partner, const std::string& wert,
           int32_t zeile = 1) {
    p.add(feld, indizes(b, partner, zeile), wert);
}

// The opening input: the opening value, or the additions where the list has no opening value.
const char* herkunft(const Bilanz& b) { return b.beginn != nullptr ? b.beginn : b.zugang; }

// Describes the finding expected for one entry. For 658155 on the rows of the cars, the rule path
// is /AVSE/Bewegliche_WG/KFZ/Einz/AVSE_658155 and the field is E6507324 in the same container. A
// number other than weicht selects the negative text.
Finding fund(const Bilanz& b, int32_t nummer, int32_t partner, int32_t zeile = 1) {
    const std::string n = std::to_string(nummer);
    return {"Fehler", std::string(b.pfad) + block(b) + "AVSE_" + n, n, std::string(b.pfad) + block(b) + b.ende,
            indizes(b, partner, zeile), nummer == b.weicht ? b.weichtText : b.negativText};
}

// Names a single rule for the run, so one payload can hold cases for both rules of an entry while
// each comparison deals with the findings of one.
std::vector<Finding> funde(Payload& p, int32_t nummer) { return Lauf{}.von(p, {test::regelName(nummer)}); }

// Puts all cases into one payload, one per partner, so a rule that mixed the values of two
// partners would change the findings. Partners 2 and 8 are expected for the differing value, 3 and
// 5 for the negative balance; the others must stay silent in both.
TEST(AvseSaldenBilanz, DiffersAndNegativeJudgeEachPartnerOnItsOwn) {
    for (const Bilanz& b : kBilanzen) {
        SCOPED_TRACE(b.weicht);
        Payload p = partner(9);
        // 1: balanced. 2: one cent off, no tolerance.
        for (int32_t i : {1, 2}) {
            // With the deduction below, both balances are 1000,00 - 100,00 = 900,00, and just the
            // end value separates the two cases.
            setze(p, b, herkunft(b), i, "1000,00");
            setze(p, b, b.abzuege.front(), i, "100,00");
        }
        setze(p, b, b.ende, 1, "900,00");
        setze(p, b, b.ende, 2, "900,01");
        // 3: a deduction alone below an end value of zero: negative, but no opening input.
        setze(p, b, b.abzuege.back(), 3, "100,00");
        // The balance is -100,00 and the end value differs from it, yet the differs rule has to
        // stay silent because neither an opening value nor additions were entered.
        setze(p, b, b.ende, 3, "0,00");
        // 4: the end value alone.
        setze(p, b, b.ende, 4, "5,00");
        // 5: negative balance and an end value that differs: only the negative rule speaks.
        setze(p, b, herkunft(b), 5, "1,00");
        // Takes each deduction of the list, so the balance is 1,00 - 2,00 = -1,00 with one
        // deduction and 1,00 - 6,00 = -5,00 with three. It is negative in either case.
        for (const char* a : b.abzuege) setze(p, b, a, 5, "2,00");
        setze(p, b, b.ende, 5, "5,00");
        // 6: negative balance without end value.
        setze(p, b, herkunft(b), 6, "1,00");
        // The balance is 1,00 - 5,00 = -4,00, but neither rule is expected to report a partner who
        // entered no end value.
        setze(p, b, b.abzuege.front(), 6, "5,00");
        // 7 and 8: zero is a value.
        setze(p, b, herkunft(b), 7, "0,00");
        setze(p, b, b.ende, 7, "0,00");
        setze(p, b, herkunft(b), 8, "0,00");
        // Partner 8 must be reported, since 0,01 differs from a balance of 0,00. A rule that took
        // an entered zero for an empty field would miss it.
        setze(p, b, b.ende, 8, "0,01");
        // 9: additions count, and may be negative where the list has an opening value as well.
        if (b.beginn != nullptr && b.zugang != nullptr) {
            setze(p, b, b.beginn, 9, "10,00");
            // 10,00 - 5,00 = 5,00 agrees with the end value. A rule that left the additions out
            // would compare with 10,00 and report partner 9.
            setze(p, b, b.zugang, 9, "-5,00");
            setze(p, b, b.ende, 9, "5,00");
        }
        expectFunde(funde(p, b.weicht), {fund(b, b.weicht, 2), fund(b, b.weicht, 8)});
        if (b.negativ != 0) expectFunde(funde(p, b.negativ), {fund(b, b.negativ, 3), fund(b, b.negativ, 5)});
    }
}

// Tests each deduction alone, so that one column missing from a rule cannot be hidden by another.
// If the rule ignored the column, partner 1 would be reported, as 6,00 differs from 10,00; if it
// added the column, 14,00 would hold for partner 2.
TEST(AvseSaldenBilanz, EveryDeductionIsSubtracted) {
    for (const Bilanz& b : kBilanzen)
        for (const char* abzug : b.abzuege) {
            // The rule number alone would not do here, since the same entry is run once per
            // deduction.
            SCOPED_TRACE(std::to_string(b.weicht) + " " + abzug);
            // 1: 10 - 4 = 6 holds. 2: 10 + 4 does not.
            Payload p = partner(2);
            for (int32_t i : {1, 2}) {
                setze(p, b, herkunft(b), i, "10,00");
                setze(p, b, abzug, i, "4,00");
            }
            setze(p, b, b.ende, 1, "6,00");
            setze(p, b, b.ende, 2, "14,00");
            expectFunde(funde(p, b.weicht), {fund(b, b.weicht, 2)});
            // The balance is 6,00 for both partners whatever end value they entered, so there is
            // nothing negative to report.
            if (b.negativ != 0) expectFunde(funde(p, b.negativ), {});
        }
}

// Additions have to be enough to start a balance, also in lists that do have a beginn column,
// which stays empty here. The missing opening value counts as zero: 5,00 holds for partner 1, and
// 7,00 is off for partner 2.
TEST(AvseSaldenBilanz, AdditionsAloneOpenTheBalance) {
    for (const Bilanz& b : kBilanzen) {
        if (b.zugang == nullptr) continue;
        SCOPED_TRACE(b.weicht);
        Payload p = partner(2);
        setze(p, b, b.zugang, 1, "5,00");
        setze(p, b, b.ende, 1, "5,00");
        setze(p, b, b.zugang, 2, "5,00");
        setze(p, b, b.ende, 2, "7,00");
        expectFunde(funde(p, b.weicht), {fund(b, b.weicht, 2)});
    }
}

// Each row is balanced for itself, and row 100 lies outside the rule: it gets the same wrong end
// value as row 99 but is not among the expected findings. Other layers are skipped because zeile
// does not reach their indices, so all rows would fall on one field.
TEST(AvseSaldenBilanz, RowsUpTo99AreJudgedInOrderPerPartner) {
    for (const Bilanz& b : kBilanzen) {
        if (b.schicht != Schicht::Zeilen) continue;
        SCOPED_TRACE(b.weicht);
        Payload p = partner(2);
        const auto zeile = [&](int32_t partner, int32_t r, const char* ende) {
            setze(p, b, herkunft(b), partner, "3,00", r);
            setze(p, b, b.ende, partner, ende, r);
        };
        // The opening input is 3,00 in each row, so an end value of 4,00 breaks the balance.
        for (int32_t r : {1, 2, 99, 100}) zeile(1, r, "4,00");
        // A row that holds, lying between broken ones. It must not show up, nor keep the rule from
        // reaching row 99.
        zeile(1, 50, "3,00");
        zeile(2, 7, "4,00");
        expectFunde(funde(p, b.weicht), {fund(b, b.weicht, 1, 1), fund(b, b.weicht, 1, 2), fund(b, b.weicht, 1, 99),
                                         fund(b, b.weicht, 2, 7)});
    }
}

// 5000,00 + 0,00 - 2000,00 - 2000,00 - 1500,00 = -500,00 against an end value of 0,00. The end
// value differs as well, but a negative balance is left to the negative rule, so 658155 must not
// report it.
TEST(AvseSaldenBilanz, CarsWithDeductionsBeyondTheOpeningValueAreNegativeOnly) {
    // Position 12, counted from 0, is the row layer of /AVSE/Bewegliche_WG/KFZ. The ids below are
    // written out and have to fit this entry, because setze() takes only the path and the layer
    // from it.
    const Bilanz& kfz = kBilanzen[12];
    Payload p = partner(1);
    const std::pair<const char*, const char*> werte[] = {{"E6507314", "5000,00"}, {"E6507316", "0,00"},
                                                          {"E6507318", "2000,00"}, {"E6507320", "2000,00"},
                                                          {"E6507322", "1500,00"}, {"E6507324", "0,00"}};
    // Uses row 2 and leaves row 1 empty, so the finding has to carry the index of the row and not
    // a default of 1.
    for (const auto& [id, wert] : werte) setze(p, kfz, id, 1, wert, 2);
    expectFunde(funde(p, 658155), {});
    expectFunde(funde(p, 658157), {fund(kfz, 658157, 1, 2)});
}

}  // namespace
}  // namespace oska_q41_2021
