/*
 * Exercises the controller's value API: reading fields, comparing, pattern matching, rounding,
 * substrings and date arithmetic. The fixture declares five fields in one group, sets the check
 * time and builds the controller; tests then register raw texts with wert() or fehlerhaft() and
 * read them back through operands with fixed indices. Results carry a value together with empty
 * and not-available states, and comparisons can answer UNSICHER_ERFUELLT besides yes and no.
 * Fields are declared before starte(), and registered values live in the command that starte()
 * created last.
 */
#include "RegelApiUmgebung.h"

#include "rules-runtime/meta/FormatDefinitionDatum.h"
#include "rules-runtime/meta/MetaRecords.h"

#include <stdexcept>

namespace sorvikrules_52_0::regelapi_test {
namespace {

using boost::gregorian::date;
using boost::posix_time::ptime;

std::shared_ptr<IFormatDefinition> datumFormat(const char* muster, uint32_t teilbekannt = 0)
{
    return std::make_shared<FormatDefinitionDatum>(DatumFormatRecord{muster, false, teilbekannt});
}

// Two dates joined by "-", so one registered text yields both a start and an end.
std::shared_ptr<IFormatDefinition> bereichFormat()
{
    return std::make_shared<FormatDefinitionDatumBereich>(DatumBereichFormatRecord{"dd.MM.yyyy", false, "-", 0});
}

class Werte : public RegelApiUmgebung {
protected:
    // The check time carries 14:00 so that a test can tell the check date from the check time. It
    // is set before starte(), which hands modus to the command.
    void SetUp() override
    {
        feld("U", "/G/U", gruppen_test::zahlFormat(false));
        feld("T", "/G/T");
        feld("D", "/G/D", datumFormat("dd.MM.yyyy"));
        feld("DT", "/G/DT", datumFormat("dd.MM.yyyy", 1));
        feld("DB", "/G/DB", bereichFormat());
        modus.setPruefzeitpunkt(ptime(date(2021, 11, 3), boost::posix_time::hours(14)));
        starte();
    }
    // The leading -2 pairs with the start -2 that op() gives each operand; the two 1s are the
    // indices under which the tests register their values.
    const IterationState s = zustand({-2, 1, 1});
    OperandSpec o(const char* name) const { return op(name, {{1, 1}, {1, 1}}); }
};

// T passes through its states in sequence: empty while nothing is registered, then not available
// once it is marked. The checks for empty therefore have to come first.
TEST_F(Werte, StatusUndGetter)
{
    wert("U", {1, 1}, "100");
    const YUQRationalNumber hundert = ctl().getZahl(s, o("U"));
    EXPECT_TRUE(hundert.getWert() == 100);
    EXPECT_FALSE(hundert.istLeer());

    // Available but empty: 0 that may be greater (unsigned format).
    EXPECT_EQ(ctl().getWertstatus(RtInternalIdentifier("T", {1, 1}, OHNE_USB), false), Wertstatus::LEER);
    EXPECT_TRUE(ctl().getString(s, o("T")).istLeer());
    EXPECT_EQ(ctl().getString(o("T"), s).getWert(), "");

    // A formal error: not available, 0 without value.
    wert("T", {1, 1}, "x");
    // The mark outweighs the text registered just before it: getRohwert below returns "" and not
    // "x".
    fehlerhaft("T", {1, 1});
    EXPECT_TRUE(ctl().getString(s, o("T")).istNichtVerfuegbar());
    const YUQRationalNumber nv = ctl().getZahl(s, o("T"));
    EXPECT_TRUE(nv.istNichtVerfuegbar());
    EXPECT_FALSE(nv.hatWert());
    EXPECT_EQ(ctl().getRohwert(RtInternalIdentifier("T", {1, 1}, OHNE_USB)), "");
    EXPECT_TRUE(ctl().getIndexWert(s, o("T")).istNichtVerfuegbar());
    // The result is the index of the operand, not the field's content: U holds 100, yet 1 comes
    // back.
    EXPECT_TRUE(ctl().getIndexWert(s, o("U")).getWert() == 1);

    EXPECT_EQ(ctl().getAnzahl(0), 1);
    EXPECT_EQ(ctl().getAnzahl(7), 1);  // beyond the recorded positions
    EXPECT_EQ(ctl().getMaxZeilen(), 1);
}

TEST_F(Werte, Datumswerte)
{
    wert("D", {1, 1}, "31.12.2021");
    EXPECT_EQ(ctl().getDatum(s, o("D")).getZeitpunkt(), ptime(date(2021, 12, 31)));
    EXPECT_FALSE(ctl().getDatum(s, o("T")).hatWert());  // no date format

    // Year not given: not available, so every comparison fails.
    wert("DT", {1, 1}, "00.05.0000");
    const YUQDate unbekannt = ctl().getDatum(s, o("DT"));
    EXPECT_TRUE(unbekannt.istNichtVerfuegbar());
    EXPECT_EQ(ctl().vergleicheDaten(1, unbekannt, ctl().getPruefdatum()), NICHT_ERFUELLT);

    EXPECT_EQ(ctl().getPruefdatum().getZeitpunkt(), ptime(date(2021, 11, 3)));
    // Only this getter keeps the 14:00 from SetUp; the check date above equals midnight, since a
    // ptime built from a date alone has time zero.
    EXPECT_EQ(ctl().getPruefzeitpunkt().getZeitpunkt().time_of_day(), boost::posix_time::hours(14));
}

TEST_F(Werte, Vergleiche)
{
    const YUQDate tag(ptime(date(2021, 3, 1)), false, false);
    // Code 3 is equality. An empty operand leaves the result uncertain, while KEIN_DATUM makes the
    // comparison fail.
    EXPECT_EQ(ctl().vergleicheDaten(3, tag, tag.alsLeer()), UNSICHER_ERFUELLT);
    EXPECT_EQ(ctl().vergleicheDaten(3, tag, YUQDate::KEIN_DATUM), NICHT_ERFUELLT);
    // The code is checked before availability.
    EXPECT_THROW(ctl().vergleicheDaten(8, tag, YUQDate(tag.getZeitpunkt(), false, true)), std::runtime_error);

    // An empty string does not even equal the constant "", so a rule cannot detect an empty field
    // by this comparison.
    EXPECT_EQ(ctl().vergleicheStringMitKonstante(3, YUQString::LEER, ""), NICHT_ERFUELLT);
    EXPECT_EQ(ctl().vergleicheStringMitKonstante(3, YUQString("KOE", false, false), "KOE"), ERFUELLT);
    // Code 1 is inequality, and it is fulfilled here because upper and lower case count as
    // different.
    EXPECT_EQ(ctl().vergleicheKonstanteMitString(1, "a", YUQString("A", false, false)), ERFUELLT);
    try {
        ctl().vergleicheStringMitKonstante(0, YUQString("a", false, false), "b");
        // Without this call the test would pass unnoticed if no exception were thrown.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    }
    EXPECT_EQ(ctl().vergleicheStrings(3, YUQString("a", false, false), YUQString::NICHT_VERFUEGBAR), NICHT_ERFUELLT);

    // Numbers with tolerances, by operator code.
    struct Fall {
        int32_t code;
        const char* a;
        const char* b;
        ValidType erwartet;
    };
    // Codes 11 and 8 need a minimum distance, and the limit itself does not count: 1000 against
    // 1001 fails and 1001.01 succeeds, 100 against 110 fails and 110.01 succeeds.
    const Fall faelle[] = {
        {3, "100", "100", ERFUELLT}, {11, "1000", "1001", NICHT_ERFUELLT}, {11, "1000", "1001.01", ERFUELLT},
        {8, "100", "110", NICHT_ERFUELLT}, {8, "100", "110.01", ERFUELLT},  {1, "5", "5", NICHT_ERFUELLT},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ctl().vergleicheZahlen(f.code, YUQRationalNumber(f.a), YUQRationalNumber(f.b)), f.erwartet)
            << f.code << " " << f.a << " " << f.b;
    }
    EXPECT_EQ(ctl().vergleicheZahlen(0, YUQRationalNumber("100"), YUQRationalNumber::LEER), UNSICHER_ERFUELLT);
}

// Code 3 asks for a match and code 12 for a mismatch, but 12 is not the plain negation of 3: an
// empty value fails both.
TEST_F(Werte, PassendesMuster)
{
    struct Fall {
        const char* wert;
        ValidType code12;
        ValidType code3;
    };
    const Fall faelle[] = {
        {"1234", ERFUELLT, NICHT_ERFUELLT},
        {"12345", NICHT_ERFUELLT, ERFUELLT},
        {"12345a", ERFUELLT, NICHT_ERFUELLT},  // the whole value must match
        {"", NICHT_ERFUELLT, NICHT_ERFUELLT},
    };
    for (const auto& f : faelle) {
        const YUQString wert(f.wert, false, false);
        EXPECT_EQ(ctl().passtZuMuster(12, wert, "[0-9]{5}"), f.code12) << f.wert;
        EXPECT_EQ(ctl().passtZuMuster(3, wert, "[0-9]{5}"), f.code3) << f.wert;
    }
    EXPECT_THROW(ctl().passtZuMuster(12, YUQString("1", false, false), "[0-9"), std::runtime_error);
}

TEST_F(Werte, RundenUndTexte)
{
    struct Fall {
        const char* zahl;
        const char* auf;
        const char* ab;
    };
    // Rounding follows the number line, not the distance from zero: up moves -10.009 to -10.00,
    // down moves -10.001 to -10.01.
    const Fall faelle[] = {{"10.001", "10.01", "10.00"}, {"-10.009", "-10.00", "-10.01"}, {"-10.001", "-10.00", "-10.01"}};
    for (const auto& f : faelle) {
        EXPECT_TRUE(ctl().rundeAuf(YUQRationalNumber(f.zahl), 2) == YUQRationalNumber(f.auf)) << f.zahl;
        EXPECT_TRUE(ctl().rundeAb(YUQRationalNumber(f.zahl), 2) == YUQRationalNumber(f.ab)) << f.zahl;
    }
    EXPECT_THROW(ctl().rundeAb(YUQRationalNumber("1"), -1), std::runtime_error);

    wert("T", {1, 1}, "20211231");
    // The start counts from 0 and the end is exclusive: 0 to 4 covers the first four characters.
    // An end beyond the text gives an empty result, not a shortened one.
    EXPECT_EQ(ctl().getTeilstring(s, o("T"), 0, 4).getWert(), "2021");
    EXPECT_EQ(ctl().getTeilstring(s, o("T"), 6, 9).getWert(), "");  // 9 exceeds the length 8
    EXPECT_TRUE(ctl().getZahlAusTeilstring(s, o("T"), 0, 4).getWert() == 2021);
    EXPECT_TRUE(ctl().getLaenge(s, o("T")).getWert() == 8);

    // A new command brings a new data context, so the value of T from above is gone before T is
    // registered again.
    starte();
    wert("T", {1, 1}, "20x1");
    // The x makes the whole part non-numeric: the result is 0, not the leading 20.
    EXPECT_TRUE(ctl().getZahlAusTeilstring(s, o("T"), 0, 4).getWert() == 0);
    wert("U", {1, 1}, "Straße");
    // Positions count characters, not bytes. In UTF-8 the ß takes two bytes, so a byte range from
    // 4 to 6 would lose the e.
    EXPECT_EQ(ctl().getTeilstring(s, o("U"), 4, 6).getWert(), "ße");
    // D has no value in this context, so the result is a 0 that is flagged as possibly greater.
    const YUQRationalNumber leer = ctl().getZahlAusTeilstring(s, o("D"), 0, 4);
    EXPECT_TRUE(leer.getWert() == 0);
    EXPECT_TRUE(leer.getKannGroesserSein());
}

TEST_F(Werte, DatumsFunktionen)
{
    const YUQRationalNumber eins("1"), zwei("2"), zwanzig("20"), null("0"), einunddreissig("31");
    // 31 February gives a date without value that is still not empty, which keeps an impossible
    // date distinct from a missing one.
    EXPECT_FALSE(ctl().erzeugeDatum(einunddreissig, zwei, YUQRationalNumber("2021")).hatWert());
    EXPECT_FALSE(ctl().erzeugeDatum(einunddreissig, zwei, YUQRationalNumber("2021")).istLeer());
    EXPECT_TRUE(ctl().erzeugeDatum(YUQRationalNumber::NICHT_VERFUEGBAR, eins, eins).istNichtVerfuegbar());
    // Century and year are combined as 20 * 100 + 0 = 2000.
    EXPECT_EQ(ctl().erzeugeDatumMitJahrhundert(eins, eins, zwanzig, null).getZeitpunkt(), ptime(date(2000, 1, 1)));
    // A day number beyond 16 bits must not wrap into a valid day.
    EXPECT_FALSE(ctl().erzeugeDatum(YUQRationalNumber("65537"), eins, YUQRationalNumber("2021")).hatWert());

    const YUQDate november(ptime(date(2021, 11, 17), boost::posix_time::hours(9)), false, false);
    EXPECT_TRUE(ctl().getQuartal(november).getWert() == 4);
    // Without a date the quarter is 0, which lies outside the regular range 1 to 4.
    EXPECT_TRUE(ctl().getQuartal(YUQDate::KEIN_DATUM).getWert() == 0);
    EXPECT_EQ(ctl().nurDatum(november).getZeitpunkt(), ptime(date(2021, 11, 17)));
    // The time is placed on 1 January 1970, so times taken from different days share one date.
    EXPECT_EQ(ctl().nurUhrzeit(november).getZeitpunkt(), ptime(date(1970, 1, 1), boost::posix_time::hours(9)));
    // Counts as one month although day 28 is lower than day 31.
    EXPECT_TRUE(ctl().differenzMonate(YUQDate(ptime(date(2021, 1, 31)), false, false),
                                      YUQDate(ptime(date(2021, 2, 28)), false, false))
                    .getWert() == 1);
    // The fraction is dropped: 17 + 2 = 19, whereas rounding 2.7 would give the 20th.
    EXPECT_EQ(ctl().addiereTage(november, YUQRationalNumber("2.7")).getZeitpunkt().date(), date(2021, 11, 19));
    EXPECT_TRUE(ctl().getJahr(november).getWert() == 2021);

    // The pattern has no year; the result lies in 2021, the year of the check time.
    EXPECT_EQ(ctl().getDatumAusText("15.06.", "dd.MM.").getZeitpunkt(), ptime(date(2021, 6, 15)));
    // Day 00 is unknown, and false selects the upper limit: the last day of the month, 29 in the
    // leap year 2020.
    EXPECT_EQ(ctl().getDatumMitGrenze(YUQString("00.02.2020", false, false), false, "dd.MM.yyyy").getZeitpunkt(),
              ptime(date(2020, 2, 29)));
}

TEST_F(Werte, Datumsbereich)
{
    wert("DB", {1, 1}, "01.01.2021-31.03.2021");
    EXPECT_EQ(ctl().getBereichsanfang(s, o("DB")).getZeitpunkt(), ptime(date(2021, 1, 1)));
    EXPECT_EQ(ctl().getBereichsende(s, o("DB")).getZeitpunkt(), ptime(date(2021, 3, 31)));
    // Only index 1 was registered, so index 2 yields an empty date.
    const YUQDate leer = ctl().getBereichsende(s, op("DB", {{1, 1}, {2, 2}}));
    EXPECT_FALSE(leer.hatWert());
    EXPECT_TRUE(leer.istLeer());
}

} // namespace
} // namespace sorvikrules_52_0::regelapi_test
