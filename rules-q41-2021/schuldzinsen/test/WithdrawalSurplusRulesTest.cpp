// Section III, the cumulated excess of withdrawals: the first column's cumulations, the cumulated
// amounts in both columns, line 20 against line 13, and the excess of line 23.
#include "rules-q41-2021/schuldzinsen/test/SupplementTestSupport.h"

namespace oska_q41_2021::schuldzinsen::test {
namespace {

// First column.
Wert entnahmenLaufend(const char* v) { return w("E6011501", v); }
Wert entnahmenVorjahre(const char* v) { return w("E6011601", v); }
// Cumulated withdrawals of the first column. Rule 606603 is content with one single withdrawal
// beside it, 606604 asks for it as soon as a single withdrawal is given, and 606605 and 606606 set
// it against the main column.
Wert entnahmenVor(const char* v) { return w("E6011701", v); }
Wert einlagenLaufend(const char* v) { return w("E6011801", v); }
Wert einlagenVorjahre(const char* v) { return w("E6011901", v); }
// Target of the sum check 606609: it has to equal the current year's deposits plus those of
// earlier years.
Wert einlagenVor(const char* v) { return w("E6012001", v); }
// Main column.
Wert entnahmenHaupt(const char* v) { return w("E6011702", v); }
Wert einlagenHaupt(const char* v) { return w("E6012002", v); }
// Main-column withdrawals less main-column deposits. The result may be negative, so the text can
// carry a sign, as in -200,00.
Wert ueberschuss(const char* v) { return w("E6012102", v); }
// Counterpart of einlagenLaufend: 606607 compares the two values when both are given, 606608
// reports when one of them is missing.
Wert zeile13(const char* v) { return w("E6012301", v); }

// Each case judges one rule, so its payload may well trigger others: entnahmenVor alone is
// expected to report under 606603 here and under 606606 in the next suite. An empty single amount
// counts as nothing in the sum, so 500 against 200 reports while 200 against 200 does not. A field
// that failed its formal check is different from an empty one: 606609 then stays silent, since the
// sum cannot be judged.
INSTANTIATE_TEST_SUITE_P(
    SzVorspalte, SzRegelFall,
    ::testing::Values(
        Fall{"cumulated withdrawals without single amounts", "Zaru_606603", {entnahmenVor("1000,00")}, true},
        Fall{"cumulated withdrawals with the current year", "Zaru_606603",
             {entnahmenVor("1000,00"), entnahmenLaufend("1000,00")}, false},
        Fall{"cumulated deposits without single amounts", "Zaru_606613", {einlagenVor("1000,00")}, true},
        Fall{"cumulated deposits with earlier years", "Zaru_606613", {einlagenVor("1000,00"),
             einlagenVorjahre("1000,00")},
             false},
        Fall{"earlier years without cumulated withdrawals", "Zaru_606604", {entnahmenVorjahre("10,00")}, true},
        Fall{"both single amounts without cumulated withdrawals", "Zaru_606604",
             {entnahmenLaufend("10,00"), entnahmenVorjahre("10,00")}, true},
        Fall{"single withdrawal with cumulated withdrawals", "Zaru_606604",
             {entnahmenLaufend("10,00"), entnahmenVor("10,00")}, false},
        Fall{"single deposit without cumulated deposits", "Zaru_606614", {einlagenLaufend("10,00")}, true},
        Fall{"single deposit with cumulated deposits", "Zaru_606614", {einlagenVorjahre("10,00"), einlagenVor("10,00")},
             false},
        Fall{"500 = 200 + 300", "Zaru_606609", {einlagenVor("500,00"), einlagenLaufend("200,00"),
                                           einlagenVorjahre("300,00")}, false},
        Fall{"500 against 200 + empty", "Zaru_606609", {einlagenVor("500,00"), einlagenLaufend("200,00")}, true},
        Fall{"200 = 200 + empty", "Zaru_606609", {einlagenVor("200,00"), einlagenLaufend("200,00")}, false},
        Fall{"500 without single amounts: no sum check", "Zaru_606609", {einlagenVor("500,00")}, false},
        Fall{"a single deposit not available", "Zaru_606609",
             {einlagenVor("500,00"), einlagenLaufend("200,00"), einlagenVorjahre(kUngueltig)}, false, true},
        Fall{"line 20 and line 13 differ", "Zaru_606607", {einlagenLaufend("100,00"), zeile13("100,01")}, true},
        Fall{"line 20 and line 13 equal", "Zaru_606607", {einlagenLaufend("100,00"), zeile13("100,00")}, false},
        Fall{"only line 13: no comparison", "Zaru_606607", {zeile13("100,00")}, false},
        Fall{"only line 13", "Zaru_606608", {zeile13("100,00")}, true},
        Fall{"only line 20", "Zaru_606608", {einlagenLaufend("100,00")}, true},
        Fall{"lines 20 and 13 together", "Zaru_606608", {einlagenLaufend("1,00"), zeile13("2,00")}, false}));

// The comparing and the pairing rules share the work: with one column empty the comparison
// (606605, 606615) is silent and the pairing rule (606606, 606616) reports, and with both filled
// but different it is the other way round. In the balance 606619 one missing side counts as
// nothing, so 800 against 300 reports and -300 fits deposits of 300 alone. With both sides missing
// the balance is skipped and 606618 reports instead. A surplus that failed its formal check
// silences the three surplus rules.
INSTANTIATE_TEST_SUITE_P(
    SzHauptspalte, SzRegelFall,
    ::testing::Values(
        Fall{"line 19: 1000.00 against 1000.01", "Zaru_606605", {entnahmenVor("1000,00"), entnahmenHaupt("1000,01")},
             true},
        Fall{"line 19 equal in both columns", "Zaru_606605", {entnahmenVor("1000,00"), entnahmenHaupt("1000,00")},
             false},
        Fall{"line 19 in the first column only: no comparison", "Zaru_606605", {entnahmenVor("1000,00")}, false},
        Fall{"line 19 in the first column only", "Zaru_606606", {entnahmenVor("1000,00")}, true},
        Fall{"line 19 in the main column only", "Zaru_606606", {entnahmenHaupt("1000,00")}, true},
        Fall{"line 19 in both columns", "Zaru_606606", {entnahmenVor("1,00"), entnahmenHaupt("2,00")}, false},
        Fall{"line 22: 500 against 400", "Zaru_606615", {einlagenVor("500,00"), einlagenHaupt("400,00")}, true},
        Fall{"line 22 equal in both columns", "Zaru_606615", {einlagenVor("500,00"), einlagenHaupt("500,00")}, false},
        Fall{"line 22 in the first column only", "Zaru_606616", {einlagenVor("500,00")}, true},
        Fall{"line 22 in both columns", "Zaru_606616", {einlagenVor("500,00"), einlagenHaupt("400,00")}, false},
        Fall{"800 - 500 = 300", "Zaru_606619", {entnahmenHaupt("800,00"), einlagenHaupt("500,00"),
             ueberschuss("300,00")},
             false},
        Fall{"800 - empty against 300", "Zaru_606619", {entnahmenHaupt("800,00"), ueberschuss("300,00")}, true},
        Fall{"100 - 300 = -200", "Zaru_606619", {entnahmenHaupt("100,00"), einlagenHaupt("300,00"),
             ueberschuss("-200,00")},
             false},
        Fall{"empty - 300 = -300", "Zaru_606619", {einlagenHaupt("300,00"), ueberschuss("-300,00")}, false},
        Fall{"1000.50 - 200.25 = 800.25", "Zaru_606619",
             {entnahmenHaupt("1000,50"), einlagenHaupt("200,25"), ueberschuss("800,25")}, false},
        Fall{"the first column does not count", "Zaru_606619",
             {entnahmenVor("5,00"), einlagenVor("1,00"), entnahmenHaupt("800,00"), einlagenHaupt("500,00"),
              ueberschuss("300,00")},
             false},
        Fall{"surplus without cumulated amounts: no balance check", "Zaru_606619", {ueberschuss("300,00")}, false},
        Fall{"surplus without cumulated amounts", "Zaru_606618", {ueberschuss("300,00")}, true},
        Fall{"cumulated deposits without surplus", "Zaru_606617", {einlagenHaupt("300,00")}, true},
        Fall{"cumulated amounts with surplus", "Zaru_606617", {einlagenHaupt("300,00"), ueberschuss("-300,00")}, false},
        Fall{"surplus not available: 606617", "Zaru_606617", {einlagenHaupt("300,00"), ueberschuss(kUngueltig)}, false,
             true},
        Fall{"surplus not available: 606618", "Zaru_606618", {ueberschuss(kUngueltig)}, false, true},
        Fall{"surplus not available: 606619", "Zaru_606619", {einlagenHaupt("300,00"), ueberschuss(kUngueltig)}, false,
             true}));

TEST(SzHauptspalte, PairsAreReportedOnTheMainColumnAndLineTwentyOnItself) {
    Payload p = payloadAus({entnahmenVor("1000,00"), entnahmenLaufend("1000,00"), zeile13("5,00")});
    // The comparisons 606605 and 606607 are run as well to show that they stay silent when their
    // second operand is missing.
    const std::vector<Finding> ist = Lauf{}.von(p, {"Zaru_606605", "Zaru_606606", "Zaru_606607", "Zaru_606608"});
    // Stops the test here on another count, because the lines below index the vector directly.
    ASSERT_EQ(ist.size(), 2u);
    // List order: the first column's rules before the main column's.
    expectFund(ist[0], "/SZ/Erm_Entnahmeueberschuss/Vor/Zaru_606608", "/SZ/Erm_Entnahmeueberschuss/Vor/E6011801",
               {1, 1, 1, 1},
               "Die Einlagen des laufenden Wirtschaftsjahres in Zeile 20 und in Zeile 13 müssen gemeinsam angegeben "
               "werden.");
    // The finding names the main-column field although that one is empty and the first column
    // holds the amount. The path has four elements, hence four indices.
    expectFund(ist[1], "/SZ/Erm_Entnahmeueberschuss/Haupt/Zaru_606606", "/SZ/Erm_Entnahmeueberschuss/Haupt/E6011702",
               {1, 1, 1, 1},
               "Die kumulierten Entnahmen in der Vorspalte und in der Hauptspalte in Zeile 19 müssen gemeinsam "
               "angegeben werden.");
}

}  // namespace
}  // namespace oska_q41_2021::schuldzinsen::test
