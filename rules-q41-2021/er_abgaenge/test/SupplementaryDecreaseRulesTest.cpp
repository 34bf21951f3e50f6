// The decrease rules of the per-partner supplementary statement run end to end through the
// validator: every class and amount with its pair of rules, the amounts judged apart, the row
// bound, the exact comparison and one finding per partner instance.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "rules-q41-2021/engine/test/RuleRunSupport.h"
#include "rules-q41-2021/engine/test/RuleTestSupport.h"
#include "rules-q41-2021/er_abgaenge/SupplementaryDecreaseRules.h"

namespace oska_q41_2021 {
namespace {

using test::Finding;
using test::Lauf;
using test::Payload;
using test::expectFindings;

// Builds small payloads, runs named decrease rules over them through the validator and compares
// the findings that come back. The tables of item and total fields drive most tests: one helper
// writes an item row, another a total, and a third builds the finding expected on that total.
// Rules on missing row designations take their amount fields from the same table by index, so the
// order of its entries matters. Partner keys are added before any amounts, and a payload may hold
// several partners to show that findings stay with their own instance.
struct Paar {
    const char* klasse;
    const char* einzeln;
    const char* summe;
    int32_t nummer;  // item-without-total rule; the total-mismatch rule is + 1
};

// Every class and amount as the form holds it.
const Paar kPaare[] = {
    {"Grund_u_Boden", "E6607020", "E6607021", 669201}, {"Grund_u_Boden", "E6607022", "E6607023", 669203},
    {"Grund_u_Boden", "E6607024", "E6607025", 669205}, {"Gebaeude", "E6607040", "E6607041", 669211},
    {"Gebaeude", "E6607042", "E6607043", 669213},      {"Gebaeude", "E6607044", "E6607045", 669215},
    {"Andere", "E6607060", "E6607061", 669221},        {"Andere", "E6607062", "E6607063", 669223},
    {"Andere", "E6607064", "E6607065", 669225},        {"Immaterielle_WG", "E6607249", "E6607228", 669231},
    {"Immaterielle_WG", "E6607250", "E6607229", 669233}, {"Immaterielle_WG", "E6607254", "E6607255", 669235},
    {"KFZ", "E6607322", "E6607323", 669241},           {"KFZ", "E6607324", "E6607325", 669243},
    {"KFZ", "E6607326", "E6607327", 669245},           {"Buero", "E6607342", "E6607343", 669251},
    {"Buero", "E6607344", "E6607345", 669253},         {"Buero", "E6607346", "E6607347", 669255},
    {"Andere_bewegl_WG", "E6607362", "E6607363", 669261}, {"Andere_bewegl_WG", "E6607364", "E6607365", 669263},
    {"Andere_bewegl_WG", "E6607366", "E6607367", 669265}, {"Sammel", "E6607622", "E6607623", 669271},
    {"Sammel", "E6607386", "E6607395", 669273},        {"Sammel", "E6607626", "E6607627", 669275},
    {"Unternehmensanteile", "E6607420", "E6607421", 669301}, {"Unternehmensanteile", "E6607422", "E6607423", 669303},
    {"Unternehmensanteile", "E6607424", "E6607425", 669305}, {"Andere_Finanzanlagen", "E6607440", "E6607441", 669311},
    {"Andere_Finanzanlagen", "E6607442", "E6607443", 669313}, {"Andere_Finanzanlagen", "E6607444", "E6607445", 669315},
    {"Umlaufvermoegen", "E6607516", "E6607517", 669321}, {"Umlaufvermoegen", "E6607518", "E6607519", 669323},
    {"Umlaufvermoegen", "E6607520", "E6607521", 669325}, {"Rueckl_6c_6b", "E6607720", "E6607721", 669331},
    {"Rueckl_6c_6b", "E6607722", "E6607723", 669333},  {"Rueckl_6c_6b", "E6607724", "E6607725", 669335},
    {"Sonst_Korrekturen", "E6607740", "E6607741", 669341}, {"Sonst_Korrekturen", "E6607742", "E6607743", 669343},
    {"Sonst_Korrekturen", "E6607744", "E6607745", 669345},
};

// The classes whose item rows must carry a designation: first pair of the class in kPaare.
struct Zeilen {
    // Start index of three consecutive kPaare entries, which also supply the class name. Index 27
    // stands for entries 27 to 29, the three amounts of Andere_Finanzanlagen. Inserting or
    // reordering pairs ahead of it shifts the meaning without a compile error.
    int32_t erstesPaar;
    const char* bezeichnung;
    const char* nummer;
};
const Zeilen kZeilen[] = {
    {27, "E6607430", "ER_666562"},
    {30, "E6607510", "ER_666563"},
    {33, "E6607710", "ER_666571"},
    {36, "E6607730", "ER_666572"},
};

// Both rules of each pair: 39 pairs give 78 names, since no number occurs twice.
std::set<std::string> paarNummern() {
    std::set<std::string> n;
    for (const Paar& p : kPaare) n.insert({test::regelName(p.nummer), test::regelName(p.nummer + 1)});
    return n;
}
// Adds the four designation rules to the pair rules, 82 names in all.
std::set<std::string> alleNummern() {
    std::set<std::string> n = paarNummern();
    for (const Zeilen& z : kZeilen) n.insert(z.nummer);
    return n;
}

// Every ER instance named carries its partner key.
Payload mitPartnern(const std::vector<int32_t>& partner) {
    Payload p;
    for (int32_t i : partner) p.add("Beteiligter_1", {i, 1}, std::to_string(i));
    return p;
}
// The fourth index is the item row; the first selects the partner. The amount goes in as text with
// a decimal comma, so a test can also pass something that is not a number.
void zeile(Payload& p, const Paar& a, int32_t partner, int32_t row, const std::string& text) {
    p.add(a.einzeln, {partner, 1, 1, row, 1}, text);
}
// A total exists once per partner and class, so each index after the partner is 1.
void summe(Payload& p, const Paar& a, int32_t partner, const std::string& text) {
    p.add(a.summe, {partner, 1, 1, 1, 1}, text);
}

// Both rules of a pair report on the total, even when the total is what is missing, so no item row
// appears in the indices. With versatz 1, the first pair gives rule ER_669202 on field E6607021.
// The text stays empty here; wording has its own test.
Finding fund(const Paar& a, int32_t versatz, int32_t partner) {
    const std::string nummer = std::to_string(a.nummer + versatz);
    const std::string c = std::string("/ER/Minderbetraege/") + a.klasse;
    return {"Fehler", c + "/ER_" + nummer, nummer, c + "/Sum/" + a.summe, {partner, 1, 1, 1, 1}, ""};
}

// Comparing the list size with the size of the name set exposes duplicates: a name entered twice
// would leave 96 entries but fewer distinct names. The loop then looks up the 82 names known here;
// the other 14 are covered by the counts alone.
TEST(ErMinderbetraege, TableHoldsEveryRuleOnce) {
    std::set<std::string> nummern;
    for (const engine::RegelBeschreibung& r : supplementaryDecreaseRules().alle()) nummern.insert(r.name);
    EXPECT_EQ(supplementaryDecreaseRules().alle().size(), 96u);
    EXPECT_EQ(nummern.size(), 96u);
    for (const std::string& n : alleNummern()) EXPECT_EQ(nummern.count(n), 1u) << n;
}

// Both rules of the pair run on each payload, so the expected list also proves that the other one
// stays silent.
TEST(ErMinderbetraege, EveryAmountChecksItsRowsAgainstItsTotalAtItsPartner) {
    for (const Paar& a : kPaare) {
        SCOPED_TRACE(a.nummer);
        const std::set<std::string> paar = {test::regelName(a.nummer), test::regelName(a.nummer + 1)};
        // Partner 2 has an item and no total; partner 1 is clean.
        Payload ohneSumme = mitPartnern({1, 2});
        zeile(ohneSumme, a, 1, 1, "5,00");
        summe(ohneSumme, a, 1, "5,00");
        zeile(ohneSumme, a, 2, 1, "5,00");
        // Only the missing-total rule may fire. The mismatch rule must not read partner 2's absent
        // total as 0,00 and report 5,00 against it as well.
        expectFindings(Lauf{}.von(ohneSumme, paar), {fund(a, 0, 2)});
        // Two rows against a total that misses their sum.
        Payload falsch = mitPartnern({1});
        zeile(falsch, a, 1, 1, "1000,00");
        zeile(falsch, a, 1, 2, "500,00");
        summe(falsch, a, 1, "1400,00");
        // 1000,00 + 500,00 = 1500,00 differs from the declared 1400,00. The total is present, so
        // only the second rule of the pair applies.
        expectFindings(Lauf{}.von(falsch, paar), {fund(a, 1, 1)});
    }
}

// Each case fills all 39 pairs in one payload and runs their 78 rules together, so a false finding
// for any class fails the case.
TEST(ErMinderbetraege, TotalsAgreeingWithTheirRowsAndEmptyListsAreClean) {
    struct Fall {
        const char* name;
        std::vector<std::string> zeilen;  // rows 1.. of the item field, "" for an empty row
        const char* summe;                // nullptr: no total
    };
    const Fall faelle[] = {
        {"rows and their sum", {"1000,00", "500,00"}, "1500,00"},
        {"a gap between rows", {"1000,00", "", "500,00"}, "1500,00"},
        {"zero total, no rows", {}, "0,00"},
        {"no rows, no total", {}, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Payload p = mitPartnern({1});
        for (const Paar& a : kPaare) {
            // Vector position r becomes row r + 1, and an empty string leaves its row out. The gap
            // case therefore fills rows 1 and 3, which shows that summing does not stop at the
            // first empty row.
            for (std::size_t r = 0; r < f.zeilen.size(); ++r)
                if (!f.zeilen[r].empty()) zeile(p, a, 1, static_cast<int32_t>(r + 1), f.zeilen[r]);
            if (f.summe != nullptr) summe(p, a, 1, f.summe);
        }
        EXPECT_TRUE(Lauf{}.von(p, paarNummern()).empty());
    }
}

// One cent either way from 1500,00 must be reported, so the comparison allows no rounding
// tolerance.
TEST(ErMinderbetraege, ComparisonIsExact) {
    const Paar& land = kPaare[0];
    for (const char* total : {"1499,99", "1500,01"}) {
        SCOPED_TRACE(total);
        Payload p = mitPartnern({1});
        zeile(p, land, 1, 1, "1000,00");
        zeile(p, land, 1, 2, "500,00");
        summe(p, land, 1, total);
        expectFindings(Lauf{}.von(p, {"ER_669201", "ER_669202"}), {fund(land, 1, 1)});
    }
}

TEST(ErMinderbetraege, AmountsOfAClassAreJudgedApart) {
    // Buildings and shares: rows hold the second amount only, every total is empty.
    for (const int32_t zweite : {4, 25}) {
        const Paar& b = kPaare[zweite];
        SCOPED_TRACE(b.klasse);
        Payload p = mitPartnern({1});
        zeile(p, b, 1, 1, "300,00");
        zeile(p, b, 1, 2, "200,00");
        std::set<std::string> klasse;
        // Offsets -2 to 3 span all six rules of the class: for Gebaeude, 669213 gives 669211 to
        // 669216. Items in the second column must trigger 669213 alone and not demand a total for
        // the first or third.
        for (int32_t i = -2; i <= 3; ++i) klasse.insert(test::regelName(b.nummer + i));
        expectFindings(Lauf{}.von(p, klasse), {fund(b, 0, 1)});
    }
}

// Row 99 alone must trigger the missing-total rule, which proves that the last row is read.
TEST(ErMinderbetraege, OnlyRowsOneToNinetyNineAreRead) {
    const Paar& land = kPaare[0];
    Payload letzte = mitPartnern({1});
    zeile(letzte, land, 1, 99, "10,00");
    expectFindings(Lauf{}.von(letzte, {"ER_669201", "ER_669202"}), {fund(land, 0, 1)});

    Payload dahinter = mitPartnern({1});
    zeile(dahinter, land, 1, 99, "10,00");
    summe(dahinter, land, 1, "10,00");
    // If row 100 were read, the items would add up to 17,00 against a total of 10,00 and ER_669202
    // would fire.
    dahinter.add(land.einzeln, {1, 1, 1, 100, 1}, "7,00");
    EXPECT_TRUE(Lauf{}.von(dahinter, {"ER_669201", "ER_669202"}).empty());
}

// Partner 2 agrees with its total and sits between two partners that do not. Summing across
// partners or stopping at the first mismatch would change the expected pair of findings.
TEST(ErMinderbetraege, EachPartnerGetsItsOwnFinding) {
    const Paar& pool = kPaare[22];  // pool items, second amount
    Payload p = mitPartnern({1, 2, 3});
    for (int32_t partner : {1, 3}) {
        zeile(p, pool, partner, 1, "50,00");
        summe(p, pool, partner, "60,00");
    }
    zeile(p, pool, 2, 1, "50,00");
    summe(p, pool, 2, "50,00");
    expectFindings(Lauf{}.von(p, {"ER_669273", "ER_669274"}), {fund(pool, 1, 1), fund(pool, 1, 3)});
}

// The samples cover all three amount columns and both kinds of rule. An index modulo 3 gives the
// column: 17 is the third amount of Buero.
TEST(ErMinderbetraege, MessagesNameAmountAndClass) {
    struct Text {
        int32_t paar;
        int32_t versatz;
        const char* text;
    };
    const Text texte[] = {
        {0, 0,
         "Bei Minderbeträgen zu Beginn des Gewinnermittlungszeitraums wurden für Grund und Boden Einzelwerte erklärt, "
         "die Summe wurde jedoch nicht angegeben."},
        {7, 1,
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei gewinnneutralen Zu- und Abgängen "
         "bei Minderbeträgen für Andere (zum Beispiel grundstücksgleiche Rechte) stimmt nicht mit dem erklärten "
         "Summenwert überein."},
        {9, 0,
         "Bei Minderbeträgen zu Beginn des Gewinnermittlungszeitraums wurden für Immaterielle Wirtschaftsgüter "
         "Einzelwerte erklärt, die Summe wurde jedoch nicht angegeben."},
        {17, 1,
         "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei gewinnwirksamen Erhöhungen und "
         "Minderungen der Minderbeträge für Büroausstattung stimmt nicht mit dem erklärten Summenwert überein."},
        {33, 0,
         "Bei Minderbeträgen zu Beginn des Gewinnermittlungszeitraums wurden für Rücklagen nach § 6c in Verbindung "
         "mit § 6b EStG, Richtlinie 6.6 EStR Einzelwerte erklärt, die Summe wurde jedoch nicht angegeben."},
        {29, 0,
         "Bei gewinnwirksamen Erhöhungen und Minderungen der Minderbeträge wurden für Andere Finanzanlagen "
         "Einzelwerte erklärt, die Summe wurde jedoch nicht angegeben."},
    };
    for (const Text& t : texte) {
        const Paar& a = kPaare[t.paar];
        SCOPED_TRACE(a.nummer + t.versatz);
        Payload p = mitPartnern({1});
        zeile(p, a, 1, 1, "10,00");
        // The mismatch rule needs a total that differs from the item, 11,00 against 10,00. For the
        // missing-total rule, leaving the total out is the trigger.
        if (t.versatz == 1) summe(p, a, 1, "11,00");
        const std::vector<Finding> ist = Lauf{}.von(p, {test::regelName(a.nummer + t.versatz)});
        ASSERT_EQ(ist.size(), 1u);
        EXPECT_EQ(ist[0].text, t.text);
    }
}

// Unlike the pair findings, this one lies under Einz, on the designation field, and carries the
// row as its fourth index.
Finding zeilenFund(const Zeilen& z, int32_t partner, int32_t row) {
    const std::string c = std::string("/ER/Minderbetraege/") + kPaare[z.erstesPaar].klasse + "/Einz/";
    return {"Fehler", c + z.nummer, test::regelNummer(z.nummer), c + z.bezeichnung, {partner, 1, 1, row, 1}, ""};
}

// Rows 1, 3 and 6 of partner 2 each hold a different one of the three amounts, so dropping any
// amount field from the rule loses a finding. Row 4 shows that a designation without an amount is
// accepted.
TEST(ErMinderbetraegeZeilen, EveryRowWithAnAmountAndNoDesignationIsReported) {
    for (const Zeilen& z : kZeilen) {
        SCOPED_TRACE(z.nummer);
        const Paar* stufen = &kPaare[z.erstesPaar];
        // Partner 2: row 1 with stage 2 only, row 2 complete, row 3 with stage 3, row 4 with a
        // designation and no amount, row 5 with neither, row 6 with stage 1. Partner 1 clean.
        Payload p = mitPartnern({1, 2});
        p.add(z.bezeichnung, {1, 1, 1, 1, 1}, "Wertpapier");
        zeile(p, stufen[0], 1, 1, "10,00");
        zeile(p, stufen[1], 2, 1, "10,00");
        p.add(z.bezeichnung, {2, 1, 1, 2, 1}, "Forderung");
        zeile(p, stufen[0], 2, 2, "20,00");
        zeile(p, stufen[2], 2, 3, "30,00");
        p.add(z.bezeichnung, {2, 1, 1, 4, 1}, "Vorrat");
        zeile(p, stufen[0], 2, 6, "5,00");
        expectFindings(Lauf{}.von(p, {z.nummer}), {zeilenFund(z, 2, 1), zeilenFund(z, 2, 3), zeilenFund(z, 2, 6)});
    }
}

// ER_666563 has the smallest number of the four yet is expected last, so the order follows the
// rules' sequence and not their numbers.
TEST(ErMinderbetraegeZeilen, StageRulesReportBeforeTheRowRule) {
    // One row of current assets with all three stages, no designation and no totals.
    const Zeilen& umlauf = kZeilen[1];
    const Paar* stufen = &kPaare[umlauf.erstesPaar];
    Payload p = mitPartnern({1});
    for (int32_t s = 0; s < 3; ++s) zeile(p, stufen[s], 1, 1, "1,00");
    expectFindings(Lauf{}.von(p, alleNummern()),
                 {fund(stufen[0], 0, 1), fund(stufen[1], 0, 1), fund(stufen[2], 0, 1), zeilenFund(umlauf, 1, 1)});
}

// The two rows test opposite mistakes. Treating the unreadable amount as given would report row 1,
// which has no designation; treating the overlong designation as empty would report row 2, which
// has a valid amount.
TEST(ErMinderbetraegeZeilen, AFormallyRejectedFieldCountsAsNeitherGivenNorEmpty) {
    const Zeilen& rueckl = kZeilen[2];
    const Paar* stufen = &kPaare[rueckl.erstesPaar];
    Payload p = mitPartnern({1});
    zeile(p, stufen[0], 1, 1, "kein Betrag");  // the only amount of row 1 is not a number
    p.add(rueckl.bezeichnung, {1, 1, 1, 2, 1}, std::string(500, 'x'));  // too long a designation
    zeile(p, stufen[0], 1, 2, "3,00");
    EXPECT_TRUE(Lauf{}.von(p, {rueckl.nummer}).empty());
}

// The texts are matched to kZeilen by position, so both lists must keep the same order.
TEST(ErMinderbetraegeZeilen, MessagesNameTheClass) {
    const char* const texte[] = {
        "Bei der Einzelaufstellung zu Minderbeträge für Andere Finanzanlagen ist jeweils die Bezeichnung des "
        "Wirtschaftsguts anzugeben.",
        "Bei der Einzelaufstellung zu Minderbeträge für Umlaufvermögen ist jeweils die Bezeichnung des "
        "Wirtschaftsguts anzugeben.",
        "Bei der Einzelaufstellung zu Minderbeträge für Rücklagen nach § 6c in Verbindung mit § 6b EStG, Richtlinie "
        "6.6 EStR ist jeweils die Bezeichnung des Wirtschaftsguts anzugeben.",
        "Bei der Einzelaufstellung zu Minderbeträge für Sonstige Korrekturen ist jeweils die Bezeichnung des "
        "Wirtschaftsguts anzugeben.",
    };
    for (std::size_t i = 0; i < 4; ++i) {
        const Zeilen& z = kZeilen[i];
        SCOPED_TRACE(z.nummer);
        Payload p = mitPartnern({1});
        zeile(p, kPaare[z.erstesPaar], 1, 1, "1,00");
        const std::vector<Finding> ist = Lauf{}.von(p, {z.nummer});
        ASSERT_EQ(ist.size(), 1u);
        EXPECT_EQ(ist[0].text, texte[i]);
    }
}

}  // namespace
}  // namespace oska_q41_2021
