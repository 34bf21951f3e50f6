// The column-sum rules of the increases run end to end through the validator: every class and
// column reports a missing and a differing sum on its own sum field, and the edge cases of the two
// templates (exact total, signs, empty and late rows, formal errors, several partners).
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"
#include "rules-q41-2021/er_zugaenge/SupplementaryIncreaseRules.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;

// One column of one class: item field, sum field and the number of its sum-missing rule (the
// sum-mismatch rule follows it).
struct Spalte {
    // Path segment of the class below /ER/Mehrbetrag/, used by fund() for both the rule and the
    // sum field.
    const char* klasse;
    const char* posten;
    const char* summe;
    // Also the key by which spalte() finds the column. It is odd throughout the table, and the
    // message test relies on this to tell the two rules of a pair apart.
    int32_t fehlt;
};

// The sum field is mostly the item field plus one, but not everywhere: E6607384 adds up to
// E6607393, and the columns of Immaterielle_WG have their sums in E6607224 to E6607226.
// Geringwertiges_WG has two columns and starts at 669083, the other classes have three.
const Spalte kSpalten[] = {
    {"Grund_u_Boden", "E6607012", "E6607013", 669001},   {"Grund_u_Boden", "E6607014", "E6607015", 669003},
    {"Grund_u_Boden", "E6607016", "E6607017", 669005},   {"Gebaeude", "E6607032", "E6607033", 669011},
    {"Gebaeude", "E6607034", "E6607035", 669013},        {"Gebaeude", "E6607036", "E6607037", 669015},
    {"Andere", "E6607052", "E6607053", 669021},          {"Andere", "E6607054", "E6607055", 669023},
    {"Andere", "E6607056", "E6607057", 669025},          {"Immaterielle_WG", "E6607245", "E6607224", 669031},
    {"Immaterielle_WG", "E6607246", "E6607225", 669033}, {"Immaterielle_WG", "E6607247", "E6607226", 669035},
    {"KFZ", "E6607312", "E6607313", 669041},             {"KFZ", "E6607314", "E6607315", 669043},
    {"KFZ", "E6607316", "E6607317", 669045},             {"Buero", "E6607332", "E6607333", 669051},
    {"Buero", "E6607334", "E6607335", 669053},           {"Buero", "E6607336", "E6607337", 669055},
    {"Andere_bewegl_WG", "E6607352", "E6607353", 669061}, {"Andere_bewegl_WG", "E6607354", "E6607355", 669063},
    {"Andere_bewegl_WG", "E6607356", "E6607357", 669065}, {"Sammel", "E6607612", "E6607613", 669071},
    {"Sammel", "E6607614", "E6607615", 669073},          {"Sammel", "E6607384", "E6607393", 669075},
    {"Geringwertiges_WG", "E6607634", "E6607635", 669083}, {"Geringwertiges_WG", "E6607636", "E6607637", 669085},
    {"Unternehmensanteile", "E6607412", "E6607413", 669101}, {"Unternehmensanteile", "E6607414", "E6607415", 669103},
    {"Unternehmensanteile", "E6607416", "E6607417", 669105}, {"Andere_Finanzanlagen", "E6607432", "E6607433", 669111},
    {"Andere_Finanzanlagen", "E6607434", "E6607435", 669113}, {"Andere_Finanzanlagen", "E6607436", "E6607437", 669115},
    {"Umlaufvermoegen", "E6607512", "E6607513", 669121}, {"Umlaufvermoegen", "E6607534", "E6607535", 669123},
    {"Umlaufvermoegen", "E6607514", "E6607515", 669125}, {"Rueckl_6c_6b", "E6607712", "E6607713", 669131},
    {"Rueckl_6c_6b", "E6607714", "E6607715", 669133},    {"Rueckl_6c_6b", "E6607716", "E6607717", 669135},
    {"Sonst_Korrekturen", "E6607732", "E6607733", 669141}, {"Sonst_Korrekturen", "E6607734", "E6607735", 669143},
    {"Sonst_Korrekturen", "E6607736", "E6607737", 669145},
};

// Accepts only the number of a sum-missing rule. An even number, which belongs to a mismatch rule,
// throws like an unknown one, so callers subtract 1 first.
const Spalte& spalte(int32_t fehlt) {
    for (const Spalte& s : kSpalten)
        if (s.fehlt == fehlt) return s;
    throw std::logic_error("no column " + std::to_string(fehlt));
}

// Every ER instance named carries its partner key.
Payload partner(const std::vector<int32_t>& instanzen = {1}) {
    Payload p;
    // The key equals the instance number, so the partners in a payload have distinct keys as long
    // as the numbers differ.
    for (int32_t i : instanzen) p.add("Beteiligter_1", {i, 1}, std::to_string(i));
    return p;
}
// The fourth index is the row. Calls with different zeile add further items to the same column,
// and these are what the rules total.
void posten(Payload& p, const Spalte& s, int32_t zeile, const std::string& text, int32_t instanz = 1) {
    p.add(s.posten, {instanz, 1, 1, zeile, 1}, text);
}
// The sum stands once per partner and column, so its row index is fixed at 1, unlike that of the
// items.
void summe(Payload& p, const Spalte& s, const std::string& text, int32_t instanz = 1) {
    p.add(s.summe, {instanz, 1, 1, 1, 1}, text);
}

// For 669001 this gives ER_669001 and ER_669002. Tests that look at one column run just these two.
std::set<std::string> paar(const Spalte& s) { return {test::regelName(s.fehlt), test::regelName(s.fehlt + 1)}; }
// The column-sum rules of every class (the designation rules of the rows report beside them).
std::set<std::string> summenRegeln() {
    std::set<std::string> n;
    for (const Spalte& s : kSpalten)
        for (const std::string& r : paar(s)) n.insert(r);
    return n;
}

// The finding of rule `nummer` of column `s` on its sum field.
Finding fund(const Spalte& s, int32_t nummer, int32_t instanz = 1, const std::string& text = "") {
    // The sum rules sit directly under the class and their field under Sum, for example
    // /ER/Mehrbetrag/KFZ/ER_669041 with /ER/Mehrbetrag/KFZ/Sum/E6607313. The designation rules, by
    // contrast, lie under Einz.
    const std::string klasse = std::string("/ER/Mehrbetrag/") + s.klasse;
    const std::string n = std::to_string(nummer);
    return {"Fehler", klasse + "/ER_" + n, n, klasse + "/Sum/" + s.summe, {instanz, 1, 1, 1, 1}, text};
}

// Runs the sum rules of all columns at once, so a payload meant for one column also proves that
// the others stay quiet.
std::vector<Finding> funde(Payload& p) { return Lauf{}.von(p, summenRegeln()); }

// Reads the rule table itself, without a payload. The check goes one way: the table may hold more
// than the sum rules, since the partner block and the designations are in it too.
TEST(ErZugaengeSummen, TableHoldsOnePairPerColumn) {
    std::set<std::string> inTabelle;
    for (const engine::RegelBeschreibung& r : supplementaryIncreaseRules().alle()) inTabelle.insert(r.name);
    for (const std::string& n : summenRegeln()) EXPECT_EQ(inTabelle.count(n), 1u) << n;
}

TEST(ErZugaengeSummen, EveryColumnReportsMissingAndDifferingSumOnItsSumField) {
    for (const Spalte& s : kSpalten) {
        SCOPED_TRACE(s.fehlt);
        // An item without a sum sets off the missing rule alone. The mismatch rule must not join
        // in by treating the absent sum as zero.
        Payload ohneSumme = partner();
        posten(ohneSumme, s, 1, "100,00");
        test::expectFindings(funde(ohneSumme), {fund(s, s.fehlt)});

        // 600,00 and 400,00 make 1000,00, so a stated 999,00 brings the mismatch rule, whose
        // number is fehlt + 1.
        Payload falsch = partner();
        posten(falsch, s, 1, "600,00");
        posten(falsch, s, 2, "400,00");
        summe(falsch, s, "999,00");
        test::expectFindings(funde(falsch), {fund(s, s.fehlt + 1)});

        // The same items with the right sum: neither rule of the pair may report, nor a rule of
        // another column.
        Payload stimmt = partner();
        posten(stimmt, s, 1, "600,00");
        posten(stimmt, s, 2, "400,00");
        summe(stimmt, s, "1000,00");
        EXPECT_TRUE(funde(stimmt).empty());
    }
}

TEST(ErZugaengeSummen, MessagesNameColumnAndClass) {
    struct Fall {
        int32_t nummer;
        const char* text;
    };
    const Fall faelle[] = {
        {669001, "Bei Mehrbeträgen zu Beginn des Gewinnermittlungszeitraums wurden für Grund und Boden Einzelwerte "
                 "erklärt, die Summe wurde jedoch nicht angegeben."},
        {669024, "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei gewinnneutralen Zu- und "
                 "Abgängen bei Mehrbeträgen für Andere (zum Beispiel grundstücksgleiche Rechte) stimmt nicht mit dem "
                 "erklärten Summenwert überein."},
        {669085, "Bei gewinnwirksamen Erhöhungen und Minderungen der Mehrbeträge wurden für geringwertige "
                 "Wirtschaftsgüter nach § 6 Absatz 2 EStG Einzelwerte erklärt, die Summe wurde jedoch nicht "
                 "angegeben."},
        {669132, "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Mehrbeträgen zu Beginn des "
                 "Gewinnermittlungszeitraums für Rücklagen nach § 6c in Verbindung mit § 6b EStG, Richtlinie 6.6 EStR "
                 "stimmt nicht mit dem erklärten Summenwert überein."},
        {669146, "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei gewinnwirksamen Erhöhungen "
                 "und Minderungen der Mehrbeträge für Sonstige Korrekturen stimmt nicht mit dem erklärten Summenwert "
                 "überein."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nummer);
        // Odd numbers are sum-missing rules. 669024 is even, so its column is looked up under
        // 669023.
        const bool fehlt = f.nummer % 2 == 1;
        const Spalte& s = spalte(fehlt ? f.nummer : f.nummer - 1);
        Payload p = partner();
        posten(p, s, 1, "10,00");
        // Left out for a missing rule; otherwise 11,00 against an item of 10,00 provokes the
        // mismatch.
        if (!fehlt) summe(p, s, "11,00");
        test::expectFindings(funde(p), {fund(s, f.nummer, 1, f.text)});
    }
}

TEST(ErZugaengeSummen, TotalIsExactSignedAndOverPresentRows) {
    struct Fall {
        int32_t fehlt;
        // Row number and amount text of each item.
        std::vector<std::pair<int32_t, const char*>> zeilen;
        const char* summe;
        bool meldet;  // the sum-mismatch rule
    };
    // Negative items reduce the total: 500,00 and -200,00 match 300,00. Amounts are compared to
    // the cent, so 600,00 plus 400,01 differs from 1000,00, and 10,00 plus 20,00 from 30,01.
    const Fall faelle[] = {
        {669001, {{1, "600,00"}, {2, "400,00"}}, "1000,00", false},
        {669001, {{1, "600,00"}, {2, "400,00"}}, "1001,00", true},
        {669001, {{1, "600,00"}, {2, "400,01"}}, "1000,00", true},  // no tolerance
        {669025, {{1, "500,00"}, {2, "-200,00"}}, "300,00", false},
        {669143, {{1, "800,00"}, {2, "-250,00"}}, "550,00", false},
        {669123, {{1, "10,00"}, {2, "20,00"}}, "30,01", true},
        {669013, {{1, "7,00"}, {3, "5,00"}}, "12,00", false},  // row 2 exists below without an amount
        {669061, {{99, "42,00"}}, "41,00", true},           // the last row counts
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fehlt);
        const Spalte& s = spalte(f.fehlt);
        Payload p = partner();
        for (const auto& [zeile, text] : f.zeilen) posten(p, s, zeile, text);
        // Gives row 2 a designation and no amount. The total must pass over such a row and still
        // reach row 3: 7,00 plus 5,00 is 12,00.
        if (f.fehlt == 669013) p.add("E6607031", {1, 1, 1, 2, 1}, "leer");
        summe(p, s, f.summe);
        // Only the pair of this column is run, so the table states a single yes or no for each
        // case.
        const auto ist = Lauf{}.von(p, paar(s));
        if (f.meldet)
            test::expectFindings(ist, {fund(s, f.fehlt + 1)});
        else
            EXPECT_TRUE(ist.empty());
    }
}

TEST(ErZugaengeSummen, SumWithoutItemsAndFieldsOfOtherColumnsStayQuiet) {
    Payload nurSumme = partner();
    // A sum without any item is accepted, whether it is 1000,00 or 0,00. The mismatch rule
    // therefore needs at least one item and does not compare the sum with an empty total of zero.
    summe(nurSumme, spalte(669001), "1000,00");
    summe(nurSumme, spalte(669003), "0,00");
    EXPECT_TRUE(funde(nurSumme).empty());

    // Decrease fields of current assets sit beside the increases but are not read.
    Payload abgaenge = partner();
    // 100,00 and 5,00 would be a mismatch if these two fields were taken for an item and its sum.
    abgaenge.add("E6607516", {1, 1, 1, 1, 1}, "100,00");
    abgaenge.add("E6607517", {1, 1, 1, 1, 1}, "5,00");
    EXPECT_TRUE(funde(abgaenge).empty());

    // Columns are independent: items of the profit-neutral column of Andere with its sum empty,
    // while the beginning-of-period sum is given.
    Payload andere = partner();
    // Column 669023 has an item and no sum, column 669021 a sum and no item. Only the first is
    // reported; the 9,00 neither stands in for the absent sum nor is compared with the 5,00.
    posten(andere, spalte(669023), 1, "5,00");
    summe(andere, spalte(669021), "9,00");
    test::expectFindings(funde(andere), {fund(spalte(669023), 669023)});
}

TEST(ErZugaengeSummen, FieldsWithFormalErrorsCountAsNotAvailable) {
    const Spalte& s = spalte(669001);
    // A sum that is no number: neither rule of the pair.
    Payload summeKaputt = partner();
    // The broken sum was entered, so it does not count as missing, and it has no value that could
    // differ from 5,00.
    posten(summeKaputt, s, 1, "5,00");
    summe(summeKaputt, s, "abc");
    EXPECT_TRUE(Lauf{}.von(summeKaputt, paar(s)).empty());

    // An item that is no number besides a good one: the total is not available, nothing differs.
    Payload postenKaputt = partner();
    // Skipping the broken item would leave a total of 5,00 against 99,00 and a false mismatch. One
    // unreadable item makes the whole total unavailable instead.
    posten(postenKaputt, s, 1, "abc");
    posten(postenKaputt, s, 2, "5,00");
    summe(postenKaputt, s, "99,00");
    EXPECT_TRUE(Lauf{}.von(postenKaputt, paar(s)).empty());

    // The broken item alone holds no value; a good one beside it still asks for the sum.
    Payload nurKaputt = partner();
    posten(nurKaputt, s, 1, "abc");
    EXPECT_TRUE(Lauf{}.von(nurKaputt, paar(s)).empty());
    // Continues with the same payload. The missing rule asks only whether some item has a value,
    // so a single good item is enough, unlike for the total, which one bad item spoils.
    posten(nurKaputt, s, 2, "5,00");
    test::expectFindings(Lauf{}.von(nurKaputt, paar(s)), {fund(s, 669001)});
}

TEST(ErZugaengeSummen, EveryPartnerIsCheckedOnItsOwn) {
    const Spalte& s = spalte(669145);
    Payload p = partner({1, 2});
    // Partner 1 exists but has no items. The finding must carry index 2, the partner whose sum is
    // absent.
    posten(p, s, 1, "3,00", 2);
    test::expectFindings(funde(p), {fund(s, 669145, 2)});

    Payload beide = partner({1, 2, 3});
    // Partners 1 and 3 state 4,00 for an item of 3,00, while partner 2 between them is correct. A
    // match in the middle must not hide the mismatch after it.
    for (int32_t i : {1, 3}) {
        posten(beide, s, 1, "3,00", i);
        summe(beide, s, "4,00", i);
    }
    posten(beide, s, 1, "3,00", 2);
    summe(beide, s, "3,00", 2);
    test::expectFindings(funde(beide), {fund(s, 669146, 1), fund(s, 669146, 3)});
}

}  // namespace
}  // namespace oska_q41_2021
