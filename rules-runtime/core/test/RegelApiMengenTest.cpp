/*
 * Tests the rule API's questions about membership in sets, duplicate values, overlapping date
 * ranges, predefined types and categories. The fixture declares text, number and date range
 * fields, and each test fills rows of instance 1 before it asks ctl(). The operands carry fixed
 * instance and row bounds, so the shared state s can stay the same throughout. Many tests ask a
 * question together with its negation, because the two are not complements: for an empty field
 * neither holds.
 */
#include "RegelApiUmgebung.h"

#include "rules-runtime/meta/FormatDefinitionDatum.h"
#include "rules-runtime/meta/MetaRecords.h"

namespace sorvikrules_52_0::regelapi_test {
namespace {

class Mengen : public RegelApiUmgebung {
protected:
    void SetUp() override
    {
        feld("R", "/G/R");  // text rows
        feld("N", "/G/N", gruppen_test::zahlFormat(false));  // number rows
        feld("X", "/G/X");
        // Values of B are two dates in this pattern joined by the hyphen, such as
        // 01.01.2021-31.03.2021.
        feld("B", "/G/B", std::make_shared<FormatDefinitionDatumBereich>(
                              DatumBereichFormatRecord{"dd.MM.yyyy", false, "-", 0}));
        starte();
    }
    const IterationState s = zustand({-2, 1, 1});
    static OperandSpec zeile(const char* name, int32_t z) { return op(name, {{1, 1}, {z, z}}); }
    // Covers rows 1 to 99, of which the tests fill three at most. The rest stay empty, so
    // expectations on this operand also show how empty rows are treated.
    static OperandSpec zeilen(const char* name) { return op(name, {{1, 1}, {1, 99}}); }
    // Builds elements with both flags false, which allow a firm answer. Sets with a flagged
    // element are written out in the tests.
    static std::set<YUQString> menge(std::initializer_list<const char*> texte)
    {
        std::set<YUQString> m;
        for (const char* t : texte) {
            m.insert(YUQString(t, false, false));
        }
        return m;
    }
};

TEST_F(Mengen, WertInKonstanterMenge)
{
    const auto koePg = menge({"KOE", "PG"});
    EXPECT_EQ(ctl().istWertInMenge(s, zeile("X", 1), koePg), NICHT_ERFUELLT);     // empty field
    // The negated question fails for the empty field too. A rule must not read a failed membership
    // test as proof that the value lies outside the set.
    EXPECT_EQ(ctl().istWertNichtInMenge(s, zeile("X", 1), koePg), NICHT_ERFUELLT);
    wert("X", {1, 1}, "KOE");
    EXPECT_EQ(ctl().istWertInMenge(s, zeile("X", 1), koePg), ERFUELLT);
    EXPECT_EQ(ctl().istWertNichtInMenge(s, zeile("X", 1), koePg), NICHT_ERFUELLT);
    EXPECT_EQ(ctl().istWertNichtInMenge(s, zeile("X", 1), menge({"A"})), ERFUELLT);
    // KOE equals neither A nor B, but B carries a flag, so its absence from the set is only
    // uncertain.
    std::set<YUQString> mitLeerem{YUQString("A", false, false), YUQString("B", true, false)};
    EXPECT_EQ(ctl().istWertNichtInMenge(s, zeile("X", 1), mitLeerem), UNSICHER_ERFUELLT);
}

TEST_F(Mengen, ZahlInMenge)
{
    wert("N", {1, 1}, "3");
    ZahlenMenge einsZwei{YUQRationalNumber("1"), YUQRationalNumber("2")};
    EXPECT_EQ(ctl().istZahlNichtInMenge(s, zeile("N", 1), einsZwei), ERFUELLT);
    EXPECT_EQ(ctl().istZahlInMenge(s, zeile("N", 1), einsZwei), NICHT_ERFUELLT);
    // The 2 carries a flag that makes it uncertain. The field's 3 differs from both elements, yet
    // the answer drops from ERFUELLT, as with the plain set, to UNSICHER_ERFUELLT.
    ZahlenMenge mitUnsicherem{YUQRationalNumber("1"), YUQRationalNumber(RationalNumber(2), false, true, false, false)};
    EXPECT_EQ(ctl().istZahlNichtInMenge(s, zeile("N", 1), mitUnsicherem), UNSICHER_ERFUELLT);
    // Numbers are compared by value, so the field's 3 is found in a set that holds 3.00.
    EXPECT_EQ(ctl().istZahlInMenge(s, zeile("N", 1), ZahlenMenge{YUQRationalNumber("3.00")}), ERFUELLT);
    EXPECT_EQ(ctl().istZahlNichtInMenge(s, zeile("N", 2), einsZwei), NICHT_ERFUELLT);  // empty field
}

TEST_F(Mengen, WerteGegenAndereOperanden)
{
    wert("R", {1, 1}, "A");
    wert("X", {1, 1}, "B");
    const OperandListe andere{zeile("X", 1), zeile("X", 2)};
    // X2 is empty: the comparison values may be incomplete.
    EXPECT_EQ(ctl().istKeinWertIn(s, {zeile("R", 1)}, andere), UNSICHER_ERFUELLT);
    // Without the empty X2 the comparison values are complete, and the same question gets a firm
    // answer.
    EXPECT_EQ(ctl().istKeinWertIn(s, {zeile("R", 1)}, {zeile("X", 1)}), ERFUELLT);
    EXPECT_EQ(ctl().istEinWertNichtIn(s, {zeile("R", 1)}, {zeile("X", 1)}), ERFUELLT);
    EXPECT_EQ(ctl().istEinWertIn(s, {zeile("R", 1)}, {zeile("X", 1)}), NICHT_ERFUELLT);
    // The A in row 3 matches R. A hit is certain even though row 2 and the rows from 4 on are
    // empty.
    wert("X", {1, 3}, "A");
    EXPECT_EQ(ctl().istEinWertIn(s, {zeile("R", 1)}, {zeilen("X")}), ERFUELLT);
    EXPECT_EQ(ctl().istKeinWertIn(s, {zeile("R", 1)}, {zeilen("X")}), NICHT_ERFUELLT);

    fehlerhaft("X", {1, 1});
    // X1 is no longer available, so it can't be ruled out that it equals A. The uncertain answer
    // from above becomes NICHT_ERFUELLT.
    EXPECT_EQ(ctl().istKeinWertIn(s, {zeile("R", 1)}, andere), NICHT_ERFUELLT);
}

TEST_F(Mengen, NumerischerModusNachErstemOperanden)
{
    wert("N", {1, 1}, "1.50");
    wert("R", {1, 1}, "1.50");
    // Both fields hold the text 1.50. The number format of N makes it equal to 1.5, while R is
    // compared as text and does not match.
    const std::set<std::string> texte{"1.5"};
    EXPECT_EQ(ctl().istEinWertIn(s, {zeile("N", 1)}, texte), ERFUELLT);
    EXPECT_EQ(ctl().istEinWertIn(s, {zeile("R", 1)}, texte), NICHT_ERFUELLT);
    EXPECT_EQ(ctl().istKeinWertIn(s, {zeile("N", 1)}, texte), NICHT_ERFUELLT);
    EXPECT_EQ(ctl().istEinWertNichtIn(s, {zeile("R", 1)}, texte), ERFUELLT);
    EXPECT_EQ(ctl().istEinWertIn(s, {zeile("N", 1)}, std::set<std::string>{}), NICHT_ERFUELLT);
}

TEST_F(Mengen, DoppelteWerte)
{
    wert("R", {1, 1}, "A");
    wert("R", {1, 2}, "B");
    // A and B differ, and the empty rows 3 to 99 are not taken as duplicates of each other.
    EXPECT_EQ(ctl().hatDoppelteWerte(s, {zeilen("R")}), NICHT_ERFUELLT);
    wert("R", {1, 3}, "A");
    EXPECT_EQ(ctl().hatDoppelteWerte(s, {zeilen("R")}), ERFUELLT);
    EXPECT_EQ(ctl().hatDoppelteWerte(s, {}), NICHT_ERFUELLT);
    // The texts differ but the numbers are equal, so the number field reports a duplicate.
    wert("N", {1, 1}, "1.50");
    wert("N", {1, 2}, "1.5");
    EXPECT_EQ(ctl().hatDoppelteWerte(s, {zeilen("N")}), ERFUELLT);
}

TEST_F(Mengen, DatumsbereicheGeschlossen)
{
    struct Fall {
        const char* erster;
        const char* zweiter;
        ValidType erwartet;
    };
    // Both ends belong to a range: the shared day 31.03. is already an overlap, while an end on
    // 30.03. and a start on 31.03. only touch.
    const Fall faelle[] = {
        {"01.01.2021-31.03.2021", "31.03.2021-30.06.2021", ERFUELLT},
        {"01.01.2021-30.03.2021", "31.03.2021-30.06.2021", NICHT_ERFUELLT},
    };
    for (const auto& f : faelle) {
        starte();
        wert("B", {1, 1}, f.erster);
        wert("B", {1, 2}, f.zweiter);
        // The first question compares the rows of one operand with each other, the second compares
        // row 1 with row 2 as separate operands. Both must agree.
        EXPECT_EQ(ctl().ueberschneidenSichBereiche(s, {zeilen("B")}), f.erwartet) << f.erster;
        EXPECT_EQ(ctl().ueberschneidetEinenBereich(s, {zeile("B", 1)}, {zeile("B", 2)}), f.erwartet) << f.erster;
    }
    // Row 3 was never filled, and an empty range overlaps nothing.
    EXPECT_EQ(ctl().ueberschneidetEinenBereich(s, {zeile("B", 3)}, {zeile("B", 2)}), NICHT_ERFUELLT);
}

TEST_F(Mengen, VordefinierterTyp)
{
    EXPECT_EQ(ctl().istGueltigerTyp(s, zeile("X", 1), "IBAN"), NICHT_ERFUELLT);  // no value
    EXPECT_EQ(ctl().istUngueltigerTyp(s, zeile("X", 1), "IBAN"), NICHT_ERFUELLT);
    wert("X", {1, 1}, "DE89370400440532013000");
    // Differs from row 1 in the last digit only. The length and country code still fit, but the
    // IBAN check digits do not.
    wert("X", {1, 2}, "DE89370400440532013001");
    EXPECT_EQ(ctl().istGueltigerTyp(s, zeile("X", 1), "IBAN"), ERFUELLT);
    EXPECT_EQ(ctl().istUngueltigerTyp(s, zeile("X", 1), "IBAN"), NICHT_ERFUELLT);
    EXPECT_EQ(ctl().istGueltigerTyp(s, zeile("X", 2), "IBAN"), NICHT_ERFUELLT);
    EXPECT_EQ(ctl().istUngueltigerTyp(s, zeile("X", 2), "IBAN"), ERFUELLT);
}

TEST_F(Mengen, KategorienVerlangenGueltigeTexte)
{
    wert("X", {1, 1}, "A");
    // LEER is no usable category, so the test fails although the field has a value. The next call
    // has a usable category but no operand.
    EXPECT_EQ(ctl().gehoertZuKategorien(s, {zeile("X", 1)}, {YUQString::LEER}), NICHT_ERFUELLT);
    EXPECT_EQ(ctl().gehoertZuKategorien(s, {}, {YUQString("K", false, false)}), NICHT_ERFUELLT);
    // A text format that is no enumeration offers no categories.
    EXPECT_EQ(ctl().gehoertZuKategorien(s, {zeile("X", 1)}, {YUQString("K", false, false)}), NICHT_ERFUELLT);
}

} // namespace
} // namespace sorvikrules_52_0::regelapi_test
