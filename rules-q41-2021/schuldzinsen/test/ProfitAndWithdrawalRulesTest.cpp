// The relevant profit of line 10, the over- and under-withdrawals of lines 11 to 16, the
// withdrawals of lines 17 to 19, and the withdrawals and deposits against the main form.
#include "rules-q41-2021/schuldzinsen/test/SupplementTestSupport.h"

namespace oska_q41_2021::schuldzinsen::test {
namespace {

// Lines 4 to 10 of section I.
Wert l4(const char* v) { return w("E6014101", v); }
Wert l5(const char* v) { return w("E6014201", v); }
Wert l10(const char* v) { return w("E6012802", v); }
// Lines 11 to 19 of sections II and III.
Wert l11(const char* v) { return w("E6012501", v); }
Wert l12(const char* v) { return w("E6012201", v); }
Wert l13(const char* v) { return w("E6012301", v); }
Wert l14(const char* v) { return w("E6012601", v); }
Wert l15(const char* v) { return w("E6011301", v); }
Wert l16(const char* v) { return w("E6011401", v); }
Wert l17(const char* v) { return w("E6011501", v); }
Wert l18(const char* v) { return w("E6011601", v); }
Wert l19(const char* v) { return w("E6011701", v); }

INSTANTIATE_TEST_SUITE_P(
    SzMassgeblicherGewinn, SzRegelFall,
    ::testing::Values(
        Fall{"1000 - 400 = 600", "Zaru_606416", {l4("1000,00"), l5("400,00"), l10("600,00")}, false},
        Fall{"1000 - 400 against 600.01", "Zaru_606416", {l4("1000,00"), l5("400,00"), l10("600,01")}, true},
        Fall{"1000 - 400 with line 10: no missing line 10", "Zaru_606414", {l4("1000,00"), l5("400,00"), l10("600,00")},
             false},
        Fall{"1000 - 400 with line 10: terms given", "Zaru_606415", {l4("1000,00"), l5("400,00"), l10("600,00")},
             false},
        Fall{"all six terms with their signs: 700", "Zaru_606416",
             {l4("1000,00"), l5("400,00"), w("E6014301", "50,00"), w("E6014401", "30,00"), w("E6014501", "-20,00"),
              w("E6014601", "100,00"), l10("700,00")},
             false},
        Fall{"all six terms against 760 (line 7 added)", "Zaru_606416",
             {l4("1000,00"), l5("400,00"), w("E6014301", "50,00"), w("E6014401", "30,00"), w("E6014501", "-20,00"),
              w("E6014601", "100,00"), l10("760,00")},
             true},
        Fall{"line 4 without line 10", "Zaru_606414", {l4("1000,00")}, true},
        Fall{"line 4 without line 10: nothing to compare", "Zaru_606416", {l4("1000,00")}, false},
        Fall{"only a total of section I without line 10", "Zaru_606414", {w("E6014601", "-5,00")}, true},
        Fall{"line 10 without terms", "Zaru_606415", {l10("500,00")}, true},
        Fall{"line 10 without terms: no sum check", "Zaru_606416", {l10("500,00")}, false},
        Fall{"line 10 at 0 without terms", "Zaru_606415", {l10("0,00")}, true},
        Fall{"a term not available", "Zaru_606416", {l4("1000,00"), l5(kUngueltig), l10("1,00")}, false, true}));

INSTANTIATE_TEST_SUITE_P(
    SzUeberUnterentnahmen, SzRegelFall,
    ::testing::Values(
        Fall{"line 12 without line 10", "Zaru_606421", {l12("600,00")}, false},
        Fall{"line 12 600 against line 10 -600", "Zaru_606421", {l12("600,00"), l10("-600,00")}, true},
        Fall{"line 12 equal to line 10", "Zaru_606421", {l12("-600,00"), l10("-600,00")}, false},
        Fall{"50000 - 30000 - 5000 = 15000", "Zaru_606433", {l11("50000,00"), l12("30000,00"), l13("5000,00"),
                                                         l14("15000,00")}, false},
        Fall{"50000 - 30000 - 5000 against 25000", "Zaru_606433", {l11("50000,00"), l12("30000,00"), l13("5000,00"),
                                                               l14("25000,00")}, true},
        Fall{"line 14 missing", "Zaru_606431", {l11("50000,00"), l12("30000,00"), l13("5000,00")}, true},
        Fall{"line 14 given", "Zaru_606431", {l11("50000,00"), l14("50000,00")}, false},
        Fall{"line 14 missing: no balance check", "Zaru_606433", {l11("50000,00"), l12("30000,00")}, false},
        Fall{"a loss: 0 - (-2000) - 0 = 2000", "Zaru_606433", {l12("-2000,00"), l14("2000,00")}, false},
        Fall{"line 14 without terms", "Zaru_606432", {l14("15000,00")}, true},
        Fall{"line 14 with a term", "Zaru_606432", {l13("1,00"), l14("-1,00")}, false},
        Fall{"15000 + (-5000) = 10000", "Zaru_606489", {l14("15000,00"), l15("-5000,00"), l16("10000,00")}, false},
        Fall{"15000 + (-5000) against 20000", "Zaru_606489", {l14("15000,00"), l15("-5000,00"), l16("20000,00")}, true},
        Fall{"line 15 alone counts, line 14 empty", "Zaru_606489", {l15("300,00"), l16("300,00")}, false},
        Fall{"line 16 missing", "Zaru_606494", {l14("15000,00"), l15("-5000,00")}, true},
        Fall{"line 16 without lines 14 and 15", "Zaru_606490", {l16("10000,00")}, true},
        Fall{"line 16 with line 15", "Zaru_606490", {l15("0,00"), l16("10000,00")}, false},
        Fall{"line 10 without line 12", "Zaru_606652", {l10("5,00")}, true},
        Fall{"line 12 without line 10", "Zaru_606652", {l12("5,00")}, true},
        Fall{"lines 10 and 12 together", "Zaru_606652", {l10("5,00"), l12("7,00")}, false}));

INSTANTIATE_TEST_SUITE_P(
    SzEntnahmenVorspalte, SzRegelFall,
    ::testing::Values(
        Fall{"line 11 without line 17", "Zaru_606497", {l11("100,00")}, true},
        Fall{"line 17 without line 11", "Zaru_606497", {l17("100,00")}, true},
        Fall{"lines 11 and 17 together", "Zaru_606497", {l11("100,00"), l17("200,00")}, false},
        Fall{"neither line 11 nor line 17", "Zaru_606497", {l18("100,00")}, false},
        Fall{"lines 11 and 17 differ", "Zaru_606495", {l11("100,00"), l17("100,01")}, true},
        Fall{"lines 11 and 17 equal", "Zaru_606495", {l11("100,00"), l17("100,00")}, false},
        Fall{"line 17 alone: nothing to compare", "Zaru_606495", {l17("100,00")}, false},
        Fall{"3000 + empty = 3000", "Zaru_606498", {l17("3000,00"), l19("3000,00")}, false},
        Fall{"3000 + empty against 3500", "Zaru_606498", {l17("3000,00"), l19("3500,00")}, true},
        Fall{"1000 + 2000.50 = 3000.50", "Zaru_606498", {l17("1000,00"), l18("2000,50"), l19("3000,50")}, false},
        Fall{"line 19 without lines 17 and 18", "Zaru_606498", {l19("3500,00")}, false},
        Fall{"line 18 not available", "Zaru_606498", {l17("3000,00"), l18(kUngueltig), l19("1,00")}, false, true}));

// S: the amount of the supplement's section II; Z: the main form's total of § 4 Absatz 4a EStG.
Wert entnahmenZaru(const char* v) { return w("E6006601", v); }
Wert einlagenZaru(const char* v) { return w("E6006701", v); }

INSTANTIATE_TEST_SUITE_P(
    SzEntnahmenEinlagenGegenZaru, SzRegelFall,
    ::testing::Values(
        Fall{"withdrawals equal", "Zaru_606600", {l11("1000,00"), entnahmenZaru("1000,00")}, false},
        Fall{"withdrawals differ by a cent", "Zaru_606600", {l11("1000,00"), entnahmenZaru("1000,01")}, true},
        Fall{"withdrawals 0 in SZ, main form empty", "Zaru_606601", {l11("0,00")}, true},
        Fall{"withdrawals on both sides", "Zaru_606601", {l11("0,00"), entnahmenZaru("0,00")}, false},
        Fall{"main form's withdrawals, no supplement", "Zaru_606602", {entnahmenZaru("10,00")}, false},
        Fall{"main form's withdrawals, no supplement: no comparison", "Zaru_606600", {entnahmenZaru("10,00")}, false},
        Fall{"main form's withdrawals, supplement without them", "Zaru_606602", {entnahmenZaru("10,00"), l4("1,00")},
             true},
        Fall{"main form's withdrawals, supplement with them", "Zaru_606602", {entnahmenZaru("10,00"), l11("10,00")},
             false},
        Fall{"deposits equal", "Zaru_606610", {l13("500,00"), einlagenZaru("500,00")}, false},
        Fall{"deposits differ", "Zaru_606610", {l13("500,00"), einlagenZaru("499,99")}, true},
        Fall{"deposits in SZ only", "Zaru_606611", {l13("500,00")}, true},
        Fall{"deposits on both sides", "Zaru_606611", {l13("500,00"), einlagenZaru("1,00")}, false},
        Fall{"main form's deposits, no supplement", "Zaru_606612", {einlagenZaru("10,00")}, false},
        Fall{"main form's deposits, supplement without them", "Zaru_606612", {einlagenZaru("10,00"), l11("1,00")},
             true},
        Fall{"SZ withdrawals not available", "Zaru_606601", {l11(kUngueltig)}, false, true},
        Fall{"main form's withdrawals not available", "Zaru_606602", {entnahmenZaru(kUngueltig), l4("1,00")}, false,
             true}));

// The rule is symmetrical in its condition but not in its location, so both halves of the pair are
// run through the same expectation.
TEST(SzEntnahmenVorspalte, LineSeventeenIsReportedWhicheverLineIsEmpty) {
    const std::string text =
        "Die Entnahmen des laufenden Wirtschaftsjahres in Zeile 17 und in Zeile 11 müssen gemeinsam angegeben werden.";
    for (const Wert& gegeben : {l11("100,00"), l17("100,00")}) {
        // Puts the field identifier into the failure output, as both passes otherwise fail at the
        // same place.
        SCOPED_TRACE(gegeben.feld);
        Payload p = payloadAus({gegeben});
        const std::vector<Finding> ist = Lauf{}.von(p, {"Zaru_606497"});
        ASSERT_EQ(ist.size(), 1u);
        expectFund(ist[0], "/SZ/Erm_Entnahmeueberschuss/Vor/Zaru_606497", "/SZ/Erm_Entnahmeueberschuss/Vor/E6011501",
                   {1, 1, 1, 1}, text);
    }
}

// Several sections are wrong at once, to fix the order in which their findings appear.
TEST(SzMassgeblicherGewinn, FindingsOfTheSectionInListOrder) {
    // Line 10 one cent off, line 12 missing beside it, line 14 without its terms.
    Payload p = payloadAus({l4("1000,00"), l5("400,00"), l10("600,01"), l14("1,00")});
    const std::vector<Finding> ist = Lauf{}.von(p, {"Zaru_606414", "Zaru_606415", "Zaru_606416", "Zaru_606431",
        "Zaru_606432", "Zaru_606433",
                                                    "Zaru_606421", "Zaru_606652", "Zaru_606494"});
    ASSERT_EQ(ist.size(), 4u);
    expectFund(ist[0], "/SZ/Erm_Massgeblicher_GuV/Massgeblicher_GuV/Zaru_606416",
               "/SZ/Erm_Massgeblicher_GuV/Massgeblicher_GuV/E6012802", {1, 1, 1, 1},
               "Der eingetragene Wert zum maßgeblichen Gewinn/Verlust für Zwecke des § 4 Absatz 4a EStG entspricht "
               "nicht der Summe der Einzelwerte.");
    expectFund(ist[1], "/SZ/Erm_Ueber_Unterentnahme/Zaru_606432", "/SZ/Erm_Ueber_Unterentnahme/E6012601", {1, 1, 1},
               "Es wurde die Über-/Unterentnahme des laufenden Wirtschaftsjahres angegeben, es wurden aber weder "
               "Entnahmen einschließlich Sach-, Leistungs- und Nutzungsentnahmen noch der Gewinn/Verlust noch Einlagen "
               "erklärt.");
    EXPECT_EQ(ist[2].regelName(), "Zaru_606494");
    expectFund(ist[3], "/SZ/Erm_Ueber_Unterentnahme/Zaru_606652", "/SZ/Erm_Ueber_Unterentnahme/E6012201", {1, 1, 1},
               "Der maßgebliche Gewinn/Verlust für Zwecke des § 4 Absatz 4a EStG in Zeile 10 und die Zeile 12 müssen "
               "gemeinsam angegeben werden.");
}

TEST(SzEntnahmenEinlagenGegenZaru, MissingSupplementAmountIsReportedOnTheSupplement) {
    Payload p = payloadAus({entnahmenZaru("10,00"), einlagenZaru("20,00"), l4("1,00")});
    const std::vector<Finding> ist = Lauf{}.von(p, {"Zaru_606600", "Zaru_606601", "Zaru_606602", "Zaru_606610",
        "Zaru_606611", "Zaru_606612"});
    ASSERT_EQ(ist.size(), 2u);
    // The location is the empty field in the supplement, not the filled one in the main form; the
    // deposits below follow the same pattern.
    expectFund(ist[0], "/SZ/Erm_Ueber_Unterentnahme/Zaru_606602", "/SZ/Erm_Ueber_Unterentnahme/E6012501", {1, 1, 1},
               "In der Anlage ZARU wurden Angaben zu den Entnahmen (Entnahmen im Sinne des § 4 Absatz 4a EStG) "
               "gemacht, es wurden jedoch keine Entnahmen in der Anlage SZ (Ermittlung der Über-/Unterentnahmen des "
               "laufenden Wirtschaftsjahres) erklärt.");
    expectFund(ist[1], "/SZ/Erm_Ueber_Unterentnahme/Zaru_606612", "/SZ/Erm_Ueber_Unterentnahme/E6012301", {1, 1, 1},
               "In der Anlage ZARU wurden Angaben zu den Einlagen (Einlagen im Sinne des § 4 Absatz 4a EStG) gemacht, "
               "es wurden jedoch keine Einlagen in der Anlage SZ (Ermittlung der Über-/Unterentnahmen des laufenden "
               "Wirtschaftsjahres) erklärt.");
}

}  // namespace
}  // namespace oska_q41_2021::schuldzinsen::test
