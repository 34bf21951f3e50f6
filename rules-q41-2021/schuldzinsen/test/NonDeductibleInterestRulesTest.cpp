// Sections IV and V: the six-per-cent amount of line 24 with its rounding, the maximum amount of
// line 28, line 29 as the lower of the two, their counterparts in the main form, the correction
// amounts of line 26 and the addition required by legal form.
#include "rules-q41-2021/schuldzinsen/test/SupplementTestSupport.h"

namespace oska_q41_2021::schuldzinsen::test {
namespace {

// Each helper fills one field of the fixture. Amounts are passed as text with a decimal comma
// ("900,95"), while the case names write them with a point. A line for which a case lists no
// helper stays empty, which the rules below treat differently from an entry of "0,00".
Wert l16(const char* v) { return w("E6011401", v); }
Wert l23(const char* v) { return w("E6012102", v); }
Wert l24(const char* v) { return w("E6013401", v); }
Wert l25(const char* v) { return w("E6012202", v); }
Wert l26(const char* v) { return w("E6012302", v); }
Wert l28(const char* v) { return w("E6013801", v); }
Wert l29(const char* v) { return w("E6013901", v); }
// The next two fields belong to the main form, not to the supplement. A payload holding nothing
// but such fields therefore counts as having no supplement, and several cases below depend on
// that.
Wert zaru62(const char* v) { return w("E6004303", v); }
Wert zaru108(const char* v) { return w("E6007102", v); }
// The value is a code, not an amount. The cases below use 110 and 190 for group TID and 270 for
// group PG.
Wert rechtsform(const char* v) { return w("E6000602", v); }
// The row number z comes first, then the value. A description and an amount given the same z form
// one row, so korrekturText(2, ...) and korrekturBetrag(2, ...) complete each other, while
// different numbers leave two incomplete rows.
Wert korrekturText(int32_t z, const char* v) { return zeile("E6012303", z, v); }
Wert korrekturBetrag(int32_t z, const char* v) { return zeile("E6012304", z, v); }

INSTANTIATE_TEST_SUITE_P(
    SzSechsProzent, SzRegelFall,
    ::testing::Values(
        Fall{"6% of 900.95 cut down to 54.05", "Zaru_606437", {l16("900,95"), l23("1200,00"), l24("54,05")}, false},
        Fall{"54.06, the nearest cent, is wrong", "Zaru_606437", {l16("900,95"), l23("1200,00"), l24("54,06")}, true},
        Fall{"the lower amount is line 23", "Zaru_606437", {l16("1200,00"), l23("900,95"), l24("54,05")}, false},
        Fall{"a negative line 16: only 0", "Zaru_606437", {l16("-500,00"), l23("1200,00"), l24("30,00")}, true},
        Fall{"a negative line 16 with 0.00", "Zaru_606437", {l16("-500,00"), l23("1200,00"), l24("0,00")}, false},
        Fall{"a negative line 16, line 24 empty", "Zaru_606438", {l16("-500,00"), l23("1200,00")}, true},
        Fall{"an empty line 16 is the lower zero", "Zaru_606437", {l23("1200,00"), l24("72,00")}, true},
        Fall{"an empty line 16 with 0.00", "Zaru_606437", {l23("1200,00"), l24("0,00")}, false},
        Fall{"line 24 without lines 16 and 23", "Zaru_606439", {l24("5,00")}, true},
        Fall{"line 24 without lines 16 and 23: no computation", "Zaru_606437", {l24("5,00")}, false},
        Fall{"line 24 with line 23", "Zaru_606439", {l23("0,00"), l24("0,00")}, false},
        // Line 16 not available: six per cent of it is a flagged zero.
        Fall{"line 16 not available, line 23 negative: no finding", "Zaru_606437",
             {l16(kUngueltig), l23("-1000,00"), l24("5,00")}, false, true},
        Fall{"line 16 not available, line 23 positive: the zero floor drops the flag", "Zaru_606437",
             {l16(kUngueltig), l23("1000,00"), l24("5,00")}, true, true},
        Fall{"line 16 not available, line 23 positive, line 24 0.00", "Zaru_606437",
             {l16(kUngueltig), l23("1000,00"), l24("0,00")}, false, true},
        Fall{"line 24 not available: 606437", "Zaru_606437", {l16("100,00"), l23("100,00"), l24(kUngueltig)}, false,
             true},
        Fall{"line 24 not available: 606438", "Zaru_606438", {l16("100,00"), l23("100,00"), l24(kUngueltig)}, false,
             true},
        Fall{"line 24 not available: 606439", "Zaru_606439", {l24(kUngueltig)}, false, true}));

INSTANTIATE_TEST_SUITE_P(
    SzHoechstbetrag, SzRegelFall,
    ::testing::Values(
        Fall{"5000 - 500 - 2050 = 2450", "Zaru_606457", {l25("5000,00"), l26("500,00"), l28("2450,00")}, false},
        Fall{"2450.01 is wrong", "Zaru_606457", {l25("5000,00"), l26("500,00"), l28("2450,01")}, true},
        Fall{"2000 - 0 - 2050 is negative: only 0", "Zaru_606457", {l25("2000,00"), l28("50,00")}, true},
        Fall{"2000 - 0 - 2050 is negative: 0.00", "Zaru_606457", {l25("2000,00"), l28("0,00")}, false},
        Fall{"line 28 without lines 25 and 26", "Zaru_606459", {l28("0,00")}, true},
        Fall{"line 28 with line 26", "Zaru_606459", {l26("0,00"), l28("0,00")}, false},
        Fall{"line 28 without lines 25 and 26: no computation", "Zaru_606457", {l28("1,00")}, false},
        Fall{"line 25 without line 28", "Zaru_606458", {l25("3000,00")}, true},
        Fall{"line 26 without line 28", "Zaru_606458", {l26("3000,00")}, true},
        Fall{"line 25 with line 28", "Zaru_606458", {l25("3000,00"), l28("950,00")}, false},
        Fall{"line 26 not available", "Zaru_606457", {l25("5000,00"), l26(kUngueltig), l28("1,00")}, false, true}));

INSTANTIATE_TEST_SUITE_P(
    SzHinzurechnung, SzRegelFall,
    ::testing::Values(
        Fall{"the lower of 54.05 and 2450", "Zaru_606475", {l24("54,05"), l28("2450,00"), l29("54,05")}, false},
        Fall{"the higher one is wrong", "Zaru_606475", {l24("54,05"), l28("2450,00"), l29("2450,00")}, true},
        Fall{"an empty line 28 is the lower zero", "Zaru_606475", {l24("54,05"), l29("54,05")}, true},
        Fall{"an empty line 28 with 0.00", "Zaru_606475", {l24("54,05"), l29("0,00")}, false},
        Fall{"lines 24 and 28 equal", "Zaru_606475", {l24("100,00"), l28("100,00"), l29("100,00")}, false},
        Fall{"line 29 without lines 24 and 28: no computation", "Zaru_606475", {l29("1,00")}, false},
        Fall{"line 29 without lines 24 and 28", "Zaru_606468", {l29("1,00")}, true},
        Fall{"line 29 with line 28", "Zaru_606468", {l28("1,00"), l29("1,00")}, false},
        Fall{"line 24 without line 29", "Zaru_606469", {l24("1,00")}, true},
        Fall{"line 28 without line 29", "Zaru_606469", {l28("1,00")}, true},
        Fall{"lines 24 and 29", "Zaru_606469", {l24("1,00"), l29("1,00")}, false},
        Fall{"line 29 and an empty line 108", "Zaru_606473", {l29("10,00")}, true},
        Fall{"line 29 and line 108", "Zaru_606473", {l29("10,00"), zaru108("10,00")}, false},
        Fall{"line 29 and line 108 differ", "Zaru_606476", {l29("10,00"), zaru108("10,01")}, true},
        Fall{"line 29 and line 108 equal", "Zaru_606476", {l29("10,00"), zaru108("10,00")}, false},
        Fall{"line 108 without line 29", "Zaru_606476", {zaru108("10,00")}, false}));

INSTANTIATE_TEST_SUITE_P(
    SzUebrigeSchuldzinsen, SzRegelFall,
    ::testing::Values(
        Fall{"line 25 and line 62 differ", "Zaru_606462", {l25("3000,00"), zaru62("3000,01")}, true},
        Fall{"line 25 and line 62 equal", "Zaru_606462", {l25("3000,00"), zaru62("3000,00")}, false},
        Fall{"line 25 and an empty line 62", "Zaru_606463", {l25("3000,00")}, true},
        Fall{"line 25 and line 62", "Zaru_606463", {l25("3000,00"), zaru62("1,00")}, false},
        Fall{"line 62 without a supplement", "Zaru_606464", {zaru62("3000,00")}, false},
        Fall{"line 62, supplement without line 25", "Zaru_606464", {zaru62("3000,00"), l29("1,00")}, true},
        Fall{"line 62 and line 25", "Zaru_606464", {zaru62("3000,00"), l25("3000,00")}, false},
        Fall{"line 25 not available", "Zaru_606464", {zaru62("3000,00"), l25(kUngueltig)}, false, true}));

INSTANTIATE_TEST_SUITE_P(
    SzKorrekturbetrag, SzRegelFall,
    ::testing::Values(
        Fall{"100 + 50.50 = 150.50", "Zaru_606651",
             {korrekturBetrag(1, "100,00"), korrekturBetrag(2, "50,50"), l26("150,50")}, false},
        Fall{"100 + 50.50 against 150.49", "Zaru_606651",
             {korrekturBetrag(1, "100,00"), korrekturBetrag(2, "50,50"), l26("150,49")}, true},
        // The rejected amount lies in the rows that the sum reads: row 2 holds a value.
        Fall{"a row amount not available", "Zaru_606651",
             {korrekturBetrag(1, kUngueltig), korrekturBetrag(2, "50,50"), l26("150,49")}, false, true},
        Fall{"total without rows", "Zaru_606651", {l26("150,49")}, false},
        Fall{"amounts without total", "Zaru_606650", {korrekturBetrag(3, "0,00")}, true},
        Fall{"amounts without total: no sum check", "Zaru_606651", {korrekturBetrag(3, "5,00")}, false},
        Fall{"amounts with total", "Zaru_606650", {korrekturBetrag(3, "5,00"), l26("5,00")}, false},
        Fall{"descriptions alone need no total", "Zaru_606650", {korrekturText(1, "Darlehen")}, false},
        Fall{"a description with the amount 0", "Zaru_606649", {korrekturText(1, "Darlehen"), korrekturBetrag(1,
             "0,00")},
             false},
        Fall{"an amount 0 without description", "Zaru_606649", {korrekturBetrag(1, "0,00")}, true},
        Fall{"a description without amount in row 4", "Zaru_606649", {korrekturText(4, "Darlehen")}, true}));

INSTANTIATE_TEST_SUITE_P(
    SzHinzurechnungNachRechtsform, SzRegelFall,
    ::testing::Values(
        Fall{"group TID, addition, no line 29, no supplement", "Zaru_606622", {rechtsform("110"), zaru108("10,00")},
             true},
        Fall{"group TID, addition and line 29", "Zaru_606622", {rechtsform("190"), zaru108("10,00"), l29("10,00")},
             false},
        Fall{"group PG", "Zaru_606622", {rechtsform("270"), zaru108("10,00")}, false},
        Fall{"legal form empty", "Zaru_606622", {zaru108("10,00")}, false},
        Fall{"group TID without addition", "Zaru_606622", {rechtsform("110")}, false}));

// The suite name may equal the instantiation prefix above, since GoogleTest registers the
// parameterised cases as SzSechsProzent/SzRegelFall.
TEST(SzSechsProzent, FindingOnLineTwentyFour) {
    Payload p = payloadAus({l16("900,95"), l23("1200,00"), l24("54,06")});
    const std::vector<Finding> ist = Lauf{}.von(p, {"Zaru_606437", "Zaru_606438", "Zaru_606439"});
    ASSERT_EQ(ist.size(), 1u);
    // The arguments are the finding, the path of its rule, the path of the reported field, one
    // index for each level of the field path, and the full message text.
    expectFund(ist[0], "/SZ/Schuldzins_Nichtabziehbar/Zaru_606437", "/SZ/Schuldzins_Nichtabziehbar/E6013401",
               {1, 1, 1},
               "Der in Zeile 24 eingetragene Wert entspricht nicht 6 Prozent des niedrigeren Betrags aus Zeile 16 oder "
               "23. Ergibt sich in einer der beiden Zeilen ein negativer Betrag, darf in der Zeile 24 nur der Wert 0 "
               "eingetragen werden.");
}

TEST(SzHinzurechnung, MessagesKeepTheirQuotesAndTheMaximumIsReportedOnItsOwnContainer) {
    Payload p = payloadAus({l25("1,00"), l29("1,00"), zaru108("2,00")});
    // The names given here select findings but do not order them: 606476 is named last and comes
    // back first.
    const std::vector<Finding> ist = Lauf{}.von(p, {"Zaru_606458", "Zaru_606468", "Zaru_606476"});
    // The size check has to be an ASSERT, because the indexing below would run past the end of a
    // shorter list.
    ASSERT_EQ(ist.size(), 3u);
    // The document-level list runs before the supplement's list.
    expectFund(ist[0], "/SZ/Hinzurechnungsbetrag/Zaru_606476", "/SZ/Hinzurechnungsbetrag/E6013901", {1, 1, 1},
               "Der anzusetzende niedrigere Betrag bei den Schuldzinsen in Zeile 29 (Anlage SZ: \"Niedrigerer Betrag "
               "aus Zeile 24 oder 28\") entspricht nicht dem in die Anlage ZARU übertragenen Hinzurechnungsbetrag nach "
               "§ 4 Absatz 4a EStG.");
    expectFund(ist[1], "/SZ/Schuldzins_Nichtabziehbar/Hoechstbetrag/Zaru_606458",
               "/SZ/Schuldzins_Nichtabziehbar/Hoechstbetrag/E6013801", {1, 1, 1, 1},
               "Bei der Höchstbetragsberechnung wurden Einzelwerte (übrige Schuldzinsen, Korrekturbetrag zu den "
               "übrigen Schuldzinsen) angegeben, der Höchstbetrag der nicht abziehbaren Schuldzinsen wurde jedoch "
               "nicht angegeben.");
    expectFund(ist[2], "/SZ/Hinzurechnungsbetrag/Zaru_606468", "/SZ/Hinzurechnungsbetrag/E6013901", {1, 1, 1},
               "In Zeile 29 wurden nicht abziehbare Schuldzinsen angegeben, jedoch weder die Position in Zeile 24 (\"6 "
               "Prozent des niedrigeren Betrags aus Zeile 16 oder 23\") noch der Höchstbetrag der nicht abziehbaren "
               "Schuldzinsen in Zeile 28.");
}

TEST(SzUebrigeSchuldzinsen, MissingLineTwentyFiveIsReportedOnTheEmptyField) {
    Payload p = payloadAus({zaru62("3000,00"), l24("1,00")});
    const std::vector<Finding> ist = Lauf{}.von(p, {"Zaru_606462", "Zaru_606463", "Zaru_606464"});
    ASSERT_EQ(ist.size(), 1u);
    expectFund(ist[0], "/SZ/Schuldzins_Nichtabziehbar/Zaru_606464", "/SZ/Schuldzins_Nichtabziehbar/E6012202",
               {1, 1, 1},
               "In der Anlage ZARU wurden die übrigen Schuldzinsen angegeben, es wurden jedoch keine Angaben in der "
               "Anlage SZ zu den übrigen Schuldzinsen (Höchstbetragsberechnung) gemacht.");
}

TEST(SzKorrekturbetrag, EachIncompleteRowIsReportedAtItsDescription) {
    // Row 1 lacks its amount, row 2 is complete, row 3 lacks its description.
    Payload p = payloadAus({korrekturText(1, "Darlehen"), korrekturText(2, "Kredit"), korrekturBetrag(2, "10,00"),
                            korrekturBetrag(3, "5,00"), l26("15,00")});
    // The total agrees with the rows, 10.00 + 5.00 = 15.00, which keeps 606650 and 606651 out of
    // the result and leaves the two row findings.
    const std::vector<Finding> ist = Lauf{}.von(p, {"Zaru_606649", "Zaru_606650", "Zaru_606651"});
    ASSERT_EQ(ist.size(), 2u);
    const std::string ort = "/SZ/Schuldzins_Nichtabziehbar/Korrekturbetrag/Einz/";
    const std::string text =
        "Die Bezeichnung und der Betrag zum Korrekturbetrag zu den übrigen Schuldzinsen müssen in der "
        "Einzelaufstellung gemeinsam angegeben werden.";
    // The fourth index is the row number, 1 here and 3 below. Both findings point to the
    // description field, even though row 1 has its description and lacks the amount.
    expectFund(ist[0], ort + "Zaru_606649", ort + "E6012303", {1, 1, 1, 1, 1}, text);
    expectFund(ist[1], ort + "Zaru_606649", ort + "E6012303", {1, 1, 1, 3, 1}, text);
}

}  // namespace
}  // namespace oska_q41_2021::schuldzinsen::test
