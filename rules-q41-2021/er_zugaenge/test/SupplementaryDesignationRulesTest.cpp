// The designation rules of the item rows of the increases and decreases: a row with an amount and
// no designation is reported on its designation, row by row and partner by partner.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;

// One designation rule with the fields it works on. An amount in any of betraege asks for
// bezeichnung in the same row; block and segment are the path parts from which fund() builds the
// expected rule and field.
struct Klasse {
    const char* block;  // Mehrbetrag or Minderbetraege
    const char* segment;
    const char* bezeichnung;
    // The order matters to the tests, which pick columns by position or with back(). The low-value
    // class has two columns, the others three.
    std::vector<const char*> betraege;
    int32_t regel;
};

// Fields are written out because their numbers follow no common step: Sammel has its designation
// in E6607381 but amounts in E6607612, E6607614 and E6607384. Where a class has a decrease rule,
// its number is that of the increase rule plus 50, as with 666514 and 666564. Some classes, such
// as Umlaufvermoegen, appear on the increase side only.
const Klasse kKlassen[] = {
    {"Mehrbetrag", "Grund_u_Boden", "E6607011", {"E6607012", "E6607014", "E6607016"}, 666500},
    {"Mehrbetrag", "Gebaeude", "E6607031", {"E6607032", "E6607034", "E6607036"}, 666501},
    {"Mehrbetrag", "Andere", "E6607051", {"E6607052", "E6607054", "E6607056"}, 666502},
    {"Mehrbetrag", "KFZ", "E6607311", {"E6607312", "E6607314", "E6607316"}, 666507},
    {"Mehrbetrag", "Buero", "E6607331", {"E6607332", "E6607334", "E6607336"}, 666508},
    {"Mehrbetrag", "Andere_bewegl_WG", "E6607351", {"E6607352", "E6607354", "E6607356"}, 666509},
    {"Mehrbetrag", "Unternehmensanteile", "E6607411", {"E6607412", "E6607414", "E6607416"}, 666510},
    {"Mehrbetrag", "Andere_Finanzanlagen", "E6607431", {"E6607432", "E6607434", "E6607436"}, 666512},
    {"Mehrbetrag", "Umlaufvermoegen", "E6607511", {"E6607512", "E6607534", "E6607514"}, 666513},
    {"Mehrbetrag", "Sammel", "E6607381", {"E6607612", "E6607614", "E6607384"}, 666514},
    {"Mehrbetrag", "Immaterielle_WG", "E6607244", {"E6607245", "E6607246", "E6607247"}, 666515},
    {"Mehrbetrag", "Geringwertiges_WG", "E6607631", {"E6607634", "E6607636"}, 666520},
    {"Mehrbetrag", "Rueckl_6c_6b", "E6607711", {"E6607712", "E6607714", "E6607716"}, 666521},
    {"Mehrbetrag", "Sonst_Korrekturen", "E6607731", {"E6607732", "E6607734", "E6607736"}, 666522},
    {"Minderbetraege", "Grund_u_Boden", "E6607010", {"E6607020", "E6607022", "E6607024"}, 666550},
    {"Minderbetraege", "Gebaeude", "E6607030", {"E6607040", "E6607042", "E6607044"}, 666551},
    {"Minderbetraege", "Andere", "E6607050", {"E6607060", "E6607062", "E6607064"}, 666552},
    {"Minderbetraege", "KFZ", "E6607310", {"E6607322", "E6607324", "E6607326"}, 666557},
    {"Minderbetraege", "Buero", "E6607330", {"E6607342", "E6607344", "E6607346"}, 666558},
    {"Minderbetraege", "Andere_bewegl_WG", "E6607350", {"E6607362", "E6607364", "E6607366"}, 666559},
    {"Minderbetraege", "Unternehmensanteile", "E6607410", {"E6607420", "E6607422", "E6607424"}, 666560},
    {"Minderbetraege", "Sammel", "E6607380", {"E6607622", "E6607386", "E6607626"}, 666564},
    {"Minderbetraege", "Immaterielle_WG", "E6607243", {"E6607249", "E6607250", "E6607254"}, 666565},
};

// Looks a class up by rule number and returns a reference into the constant table, which stays
// valid for the whole run. An unknown number throws, so a mistyped one fails the test instead of
// checking another class.
const Klasse& klasse(int32_t regel) {
    for (const Klasse& k : kKlassen)
        if (k.regel == regel) return k;
    throw std::logic_error("no class " + std::to_string(regel));
}

// Names of the rules in the table. Running them together lets a finding of a wrong class show up
// beside the expected one.
std::set<std::string> alleRegeln() {
    std::set<std::string> n;
    for (const Klasse& k : kKlassen) n.insert(test::regelName(k.regel));
    return n;
}

// One ER instance per number, keyed by that number, so that the rows added later belong to a
// partner that exists.
Payload partner(const std::vector<int32_t>& instanzen = {1}) {
    Payload p;
    for (int32_t i : instanzen) p.add("Beteiligter_1", {i, 1}, std::to_string(i));
    return p;
}
// The fourth index is the row. An amount and a designation belong together when they share both nr
// and instanz.
void zeile(Payload& p, const char* feld, int32_t nr, const std::string& text, int32_t instanz = 1) {
    p.add(feld, {instanz, 1, 1, nr, 1}, text);
}

// The finding points to the designation, whichever amount caused it. For 666500 the rule is
// /ER/Mehrbetrag/Grund_u_Boden/Einz/ER_666500 and the field is E6607011 under the same path.
Finding fund(const Klasse& k, int32_t nr, int32_t instanz = 1, const std::string& text = "") {
    const std::string c = std::string("/ER/") + k.block + "/" + k.segment + "/Einz/";
    const std::string n = std::to_string(k.regel);
    return {"Fehler", c + "ER_" + n, n, c + k.bezeichnung, {instanz, 1, 1, nr, 1}, text};
}

// Restricted to the designation rules because the payloads are incomplete in other ways: a row
// amount without its sum, for example, would also set off the column-sum rules.
std::vector<Finding> funde(Payload& p) { return Lauf{}.von(p, alleRegeln()); }

// Takes every amount column by itself, so a column left out of a rule's condition is noticed. The
// first payload has the amount alone, the second adds the designation to the same row.
TEST(ErBezeichnung, EveryAmountColumnAloneAsksForTheDesignation) {
    for (const Klasse& k : kKlassen) {
        for (const char* betrag : k.betraege) {
            SCOPED_TRACE(std::to_string(k.regel) + " " + betrag);
            Payload ohne = partner();
            // Any given amount counts, 0 too; the low-value columns hold no 0 (a formal error there).
            const std::string text = std::string(betrag) == "E6607634"   ? "3,00"
                                     : std::string(betrag) == "E6607636" ? "-3,00"
                                                                          : "0,00";
            zeile(ohne, betrag, 1, text);
            test::expectFindings(funde(ohne), {fund(k, 1)});

            Payload mit = partner();
            // 12,00 goes into E6607636 too, although the sign rule ER_669090 wants negative
            // amounts there. That rule is not among those run by funde().
            zeile(mit, betrag, 1, "12,00");
            zeile(mit, k.bezeichnung, 1, "Maschine");
            EXPECT_TRUE(funde(mit).empty());
        }
    }
}

TEST(ErBezeichnung, RowsWithoutAmountOrWithOnlySumsStayQuiet) {
    const Klasse& k = klasse(666500);
    Payload nurBezeichnung = partner();
    // A designation without an amount is allowed; the rule works in one direction only.
    zeile(nurBezeichnung, k.bezeichnung, 1, "Acker");
    // The sum container of the class holds an amount while every row is empty.
    nurBezeichnung.add("E6607013", {1, 1, 1, 1, 1}, "100,00");
    EXPECT_TRUE(funde(nurBezeichnung).empty());

    // A decrease field of current assets does not belong to the increase rows.
    Payload umlauf = partner();
    // If this field counted as an amount of the increase row, row 1 would lack its designation and
    // ER_666513 would report.
    zeile(umlauf, "E6607516", 1, "5,00");
    EXPECT_TRUE(Lauf{}.von(umlauf, {"ER_666513"}).empty());
}

TEST(ErBezeichnung, EachRowIsJudgedOnItsOwnAtItsPartner) {
    const Klasse& k = klasse(666551);
    // Partner 1 has amounts in rows 1, 2, 3 and 99, with a designation only in row 2, so 1, 3 and
    // 99 are reported. The jump from 3 to 99 shows that absent rows do not end the check. Partner
    // 2 adds row 5 under its own index.
    Payload p = partner({1, 2});
    zeile(p, k.betraege[0], 1, "1,00");
    zeile(p, k.betraege[1], 2, "2,00");
    zeile(p, k.bezeichnung, 2, "Halle");
    zeile(p, k.betraege[2], 3, "3,00");
    zeile(p, k.betraege[2], 99, "4,00");
    zeile(p, k.betraege[0], 5, "5,00", 2);
    test::expectFindings(funde(p), {fund(k, 1), fund(k, 3), fund(k, 99), fund(k, 5, 2)});
}

TEST(ErBezeichnung, IncreasesAndDecreasesAreSeparate) {
    Payload zugang = partner();
    // Both fields belong to Grund_u_Boden, E6607014 to the increases and E6607024 to the
    // decreases. Each must set off the rule of its own side, 666500 or 666550, and not the other.
    zeile(zugang, "E6607014", 1, "5,00");
    test::expectFindings(funde(zugang), {fund(klasse(666500), 1)});

    Payload abgang = partner();
    zeile(abgang, "E6607024", 1, "5,00");
    test::expectFindings(funde(abgang), {fund(klasse(666550), 1)});
}

TEST(ErBezeichnung, MessagesNameSideAndClass) {
    struct Fall {
        int32_t regel;
        const char* text;
    };
    // A sample from both sides: the part of the message naming the side changes between
    // Mehrbeträge and Minderbeträge, and the class name is inserted as running text that differs
    // from the path segment.
    const Fall faelle[] = {
        {666502, "Bei der Einzelaufstellung zu Mehrbeträge für Andere (zum Beispiel grundstücksgleiche Rechte) ist "
                 "jeweils die Bezeichnung des Wirtschaftsguts anzugeben."},
        {666520, "Bei der Einzelaufstellung zu Mehrbeträge für geringwertige Wirtschaftsgüter nach § 6 Absatz 2 EStG "
                 "ist jeweils die Bezeichnung des Wirtschaftsguts anzugeben."},
        {666522, "Bei der Einzelaufstellung zu Mehrbeträge für Sonstige Korrekturen ist jeweils die Bezeichnung des "
                 "Wirtschaftsguts anzugeben."},
        {666564, "Bei der Einzelaufstellung zu Minderbeträge für Sammelposten ist jeweils die Bezeichnung des "
                 "Wirtschaftsguts anzugeben."},
        {666565, "Bei der Einzelaufstellung zu Minderbeträge für Immaterielle Wirtschaftsgüter ist jeweils die "
                 "Bezeichnung des Wirtschaftsguts anzugeben."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.regel);
        const Klasse& k = klasse(f.regel);
        Payload p = partner();
        // For 666520 the last column is E6607636, where a zero would be a formal error and count
        // as not given; 7,00 avoids that.
        zeile(p, k.betraege.back(), 1, "7,00");
        test::expectFindings(funde(p), {fund(k, 1, 1, f.text)});
    }
}

}  // namespace
}  // namespace oska_q41_2021
