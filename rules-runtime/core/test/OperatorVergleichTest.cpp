/*
 * Compares numbers, dates and texts through numeric operator codes and checks the outcome for
 * ordinary, empty, missing and invalid operands. Number comparisons return a ValidType, which can
 * also say that a condition holds only uncertainly; dates and texts give a plain bool. Codes that
 * a kind of operand does not support end in an exception whose exact text is checked.
 */
#include "rules-runtime/core/values/OperatorVergleich.h"

#include "rules-runtime/core/values/YUQRationalNumber.h"

#include <boost/date_time/posix_time/posix_time.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

namespace sorvikrules_52_0 {
namespace {

namespace pt = boost::posix_time;

YUQRationalNumber zahl(const char* text) { return YUQRationalNumber(text); }
// An empty unsigned amount: 0 that may be larger.
const YUQRationalNumber LEER_OHNE_VORZEICHEN(0, false, true, false, true);

// One row reads as a, operator, b; swapping the operands changes the meaning for the ordered
// operators.
struct ZahlFall {
    int32_t code;
    YUQRationalNumber a;
    YUQRationalNumber b;
    ValidType erwartet;
};

TEST(OperatorVergleichTest, NumbersByCode)
{
    const YUQRationalNumber hundert = zahl("100");
    // An empty unsigned amount is compared as 0. If the condition holds at 0 but a larger amount
    // could break it, the result is UNSICHER_ERFUELLT: 100 > 0 holds, yet the amount might exceed
    // 100. If it fails at 0, as 100 < 0 does, the result is NICHT_ERFUELLT. The deviation codes
    // hold only when the difference is strictly greater than the limit: with limit 1, 1000 against
    // 1001 fails and 1001.01 passes. Invalid numbers fulfil neither equality nor inequality.
    const ZahlFall faelle[] = {
        {OP_GLEICH, hundert, hundert, ERFUELLT},
        {OP_GLEICH, zahl("0"), LEER_OHNE_VORZEICHEN, UNSICHER_ERFUELLT},
        {OP_GROESSER, hundert, LEER_OHNE_VORZEICHEN, UNSICHER_ERFUELLT},
        {OP_KLEINER, hundert, LEER_OHNE_VORZEICHEN, NICHT_ERFUELLT},
        {OP_GROESSER, zahl("2"), zahl("1"), ERFUELLT},
        {OP_GROESSER_GLEICH, zahl("1"), zahl("1"), ERFUELLT},
        {OP_KLEINER_GLEICH, LEER_OHNE_VORZEICHEN, zahl("1"), UNSICHER_ERFUELLT},
        {OP_KLEINER, zahl("1"), zahl("2"), ERFUELLT},
        {OP_UNGLEICH, zahl("1"), zahl("2"), ERFUELLT},
        {OP_UNGLEICH, LEER_OHNE_VORZEICHEN, zahl("2"), UNSICHER_ERFUELLT},
        {OP_UNGLEICH, zahl("2"), LEER_OHNE_VORZEICHEN, UNSICHER_ERFUELLT},
        {OP_UNGLEICH, zahl("2"), zahl("2"), NICHT_ERFUELLT},
        {OP_ABWEICHUNG_1, zahl("1000"), zahl("1001"), NICHT_ERFUELLT},
        {OP_ABWEICHUNG_1, zahl("1000"), zahl("1001.01"), ERFUELLT},
        {OP_ABWEICHUNG_2, zahl("1000"), zahl("997.5"), ERFUELLT},
        {OP_ABWEICHUNG_5, zahl("1000"), zahl("995"), NICHT_ERFUELLT},
        {OP_ABWEICHUNG_10, zahl("20"), LEER_OHNE_VORZEICHEN, UNSICHER_ERFUELLT},
        {OP_ABWEICHUNG_10, zahl("0"), zahl("10.01"), ERFUELLT},
        {OP_GLEICH, YUQRationalNumber::UNGUELTIG, YUQRationalNumber::UNGUELTIG, NICHT_ERFUELLT},
        {OP_UNGLEICH, YUQRationalNumber::UNGUELTIG, zahl("1"), NICHT_ERFUELLT},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(vergleicheZahlenwerte(f.code, f.a, f.b), f.erwartet)
            << f.a.getWert().toString() << " code " << f.code << " " << f.b.getWert().toString();
    }
}

TEST(OperatorVergleichTest, UnavailableOperandNeverHolds)
{
    // Code 7 is absent because it throws for numbers. Since inequality fails here too, it cannot
    // be replaced by negating equality.
    for (int32_t code : {0, 1, 2, 3, 4, 5, 8, 9, 10, 11}) {
        EXPECT_EQ(vergleicheZahlenwerte(code, YUQRationalNumber::NICHT_VERFUEGBAR, zahl("5")), NICHT_ERFUELLT) << code;
        EXPECT_EQ(vergleicheZahlenwerte(code, zahl("5"), YUQRationalNumber::NICHT_VERFUEGBAR), NICHT_ERFUELLT) << code;
    }
}

// The text in art picks the comparison function inside meldungVon.
struct FehlerFall {
    const char* art;
    int32_t code;
    const char* meldung;
};

// Turns the exception into its text so the table can compare strings. The operands are valid, so
// only the code can cause the error, and a call that does not throw returns a marker that matches
// no row.
std::string meldungVon(const char* art, int32_t code)
{
    const pt::ptime t(boost::gregorian::date(2021, 1, 1));
    try {
        if (std::string(art) == "Zahl") {
            vergleicheZahlenwerte(code, zahl("1"), zahl("2"));
        } else if (std::string(art) == "Datum") {
            vergleicheDatumswerte(code, t, t);
        } else {
            vergleicheTextwerte(code, "a", "b");
        }
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(no exception)";
}

TEST(OperatorVergleichTest, UnsupportedCodesThrowTheGeneratorError)
{
    // The texts are compared to the last character: dates repeat the prefix and end in a line
    // break, numbers do neither, and texts have separate messages for ordering and for tolerance
    // operators.
    const FehlerFall faelle[] = {
        {"Zahl", 7, "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <7>"},
        {"Zahl", -1, "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <-1>"},
        {"Zahl", 12, "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <12>"},
        {"Datum", 8, "Fehlerhafte Codeerzeugung: Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <8>\n"},
        {"Datum", 6, "Fehlerhafte Codeerzeugung: Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <6>\n"},
        {"Text", 0, "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt."},
        {"Text", 5, "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt."},
        {"Text", 9, "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern"},
        {"Text", 7, "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <7>\n"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(meldungVon(f.art, f.code), f.meldung) << f.art << " " << f.code;
    }
}

TEST(OperatorVergleichTest, Dates)
{
    const pt::ptime frueh(boost::gregorian::date(2021, 1, 1));
    const pt::ptime spaet(boost::gregorian::date(2021, 1, 2));
    // A date one day earlier satisfies three of the six operators: smaller, smaller or equal, and
    // unequal.
    const bool erwartet[6] = {false, true, true, false, false, true}; // frueh OP spaet for codes 0..5
    for (int32_t code = 0; code < 6; ++code) {
        EXPECT_EQ(vergleicheDatumswerte(code, frueh, spaet), erwartet[code]) << code;
    }
    EXPECT_TRUE(vergleicheDatumswerte(OP_GLEICH, frueh, frueh));
    // A missing date on either side gives false, even for inequality, and raises no exception.
    EXPECT_FALSE(vergleicheDatumswerte(OP_UNGLEICH, frueh, pt::not_a_date_time));
    EXPECT_FALSE(vergleicheDatumswerte(OP_ABWEICHUNG_1, pt::not_a_date_time, frueh));
}

TEST(OperatorVergleichTest, Texts)
{
    EXPECT_TRUE(vergleicheTextwerte(OP_GLEICH, "a", "a"));
    EXPECT_FALSE(vergleicheTextwerte(OP_GLEICH, "a", "A"));
    EXPECT_TRUE(vergleicheTextwerte(OP_UNGLEICH, "a", "A"));
    // Empty texts match nothing, not even each other.
    EXPECT_FALSE(vergleicheTextwerte(OP_GLEICH, "", ""));
    EXPECT_FALSE(vergleicheTextwerte(OP_UNGLEICH, "a", ""));
    // An ordering operator is normally rejected for texts, but an empty operand settles the result
    // as false before that happens.
    EXPECT_FALSE(vergleicheTextwerte(OP_GROESSER, "", "a"));
}

} // namespace
} // namespace sorvikrules_52_0
