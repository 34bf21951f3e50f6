/*
 * Fixes the behaviour of dates whose day, month or year may be unknown, each given as a text
 * paired with its pattern; zero digits mark an unknown part. The cases run from validation through
 * completion, parsing and comparison to ranges whose ends lack a year. Functions that alter a pair
 * work in place, so those tests build a named DatumsPaar first and compare it after the call.
 */
#include "rules-runtime/meta/TeilbekanntesDatum.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <gtest/gtest.h>

namespace sorvikrules_52_0 {
namespace {

using boost::gregorian::date;

// Code 0 means accepted; the other codes depend on the kind and on which part is unknown. Kind 1
// takes an unknown day only: "00.05.2021" passes, "01.00.2021" gives 54. Kind 2 takes day and
// month unknown together, but a known day in an unknown month gives 57. Kind 3 also takes a wholly
// unknown date. With one-letter patterns a single zero is refused: "0.0.2021" gives 61 for kind 2
// and 62 for kind 3.
TEST(TeilbekanntesDatum, RulesForUnknownPartsByKind) {
    struct Fall {
        const char* wert;
        const char* muster;
        uint32_t art;
        int32_t code;
    };
    const Fall faelle[] = {
        {"00.05.2021", "dd.MM.yyyy", 1, 0},  {"01.00.2021", "dd.MM.yyyy", 1, 54}, {"00.05.0000", "dd.MM.yyyy", 1, 56},
        {"00.00.2021", "dd.MM.yyyy", 2, 0},  {"05.00.2021", "dd.MM.yyyy", 2, 57}, {"00.00.0000", "dd.MM.yyyy", 2, 56},
        {"00.00.0000", "dd.MM.yyyy", 3, 0},  {"00.05.0000", "dd.MM.yyyy", 3, 59}, {"05.00.0000", "dd.MM.yyyy", 3, 59},
        {"00.00.2021", "dd.MM.yyyy", 3, 0},  {"0.0.2021", "d.M.yyyy", 2, 61},     {"0.5.2021", "d.M.yyyy", 2, 61},
        {"1.0.2021", "d.M.yyyy", 2, 58},     {"00.0.2021", "d.M.yyyy", 2, 60},    {"00.0.0000", "d.M.yyyy", 3, 63},
        {"0.0.2021", "d.M.yyyy", 3, 62},     {"0.5.2021", "d.M.yyyy", 1, 61},     {"5.0.2021", "d.M.yyyy", 1, 55},
        {"00.00.2021", "dd.MM.yyyy", 0, 0},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(pruefeTeilbekanntesDatum({f.wert, f.muster}, f.art), f.code) << f.wert << " kind " << f.art;
    }
    // The date itself is fully known, so the exception comes from the kind alone: 4 is outside the
    // range 0 to 3 used above.
    EXPECT_THROW(pruefeTeilbekanntesDatum({"01.01.2021", "dd.MM.yyyy"}, 4), std::runtime_error);
}

TEST(TeilbekanntesDatum, CompletionToPeriodBounds) {
    struct Fall {
        const char* wert;
        bool anfang;
        const char* ergebnis;
    };
    // Only the unknown parts are filled. February 2024 ends on the 29th because the month's length
    // follows the leap year, and "15.00.2021" keeps its day while the month moves to December.
    const Fall faelle[] = {{"00.00.2021", true, "01.01.2021"},
                           {"00.00.2021", false, "31.12.2021"},
                           {"00.02.2024", false, "29.02.2024"},
                           {"15.00.2021", false, "15.12.2021"}};
    for (const auto& f : faelle) {
        DatumsPaar paar(f.wert, "dd.MM.yyyy");
        ergaenzeTeilbekanntesDatum(paar, DatumsGrenze::waehle(f.anfang));
        EXPECT_EQ(paar.first, f.ergebnis) << f.wert;
    }
    // The year argument 2000 has no effect in these three calls, since each text carries its own
    // year.
    EXPECT_EQ(parseErgaenztesDatum({"02.2021", "MM.yyyy"}, DatumsGrenze::ANFANG, 2000), Zeitpunkt(date(2021, 2, 1)));
    EXPECT_EQ(parseErgaenztesDatum({"02.2021", "MM.yyyy"}, DatumsGrenze::ENDE, 2000), Zeitpunkt(date(2021, 2, 28)));
    EXPECT_EQ(parseErgaenztesDatum({"2021", "yyyy"}, DatumsGrenze::ENDE, 2000), Zeitpunkt(date(2021, 12, 31)));
    EXPECT_EQ(parseDatumMitJahr({"01.02.", "dd.MM."}, 2021), Zeitpunkt(date(2021, 2, 1)));
    // A day that does not exist in the given year yields not_a_date_time instead of an exception.
    EXPECT_TRUE(parseDatumMitJahr({"31.02.", "dd.MM."}, 2021).is_not_a_date_time());
    EXPECT_EQ(DatumsGrenze::ENDE.getWert(), 1);
}

TEST(TeilbekanntesDatum, UnknownPartsAreFilledForParsingAndPutBack) {
    // The filler year must be a leap year: 2000 keeps 29 February a real date, which 2001 would
    // not.
    DatumsPaar paar("29.02.0000", "dd.MM.yyyy");
    std::vector<DatumsBestandteil> ersetzt;
    ersetzeUnbekannteBestandteile(paar, ersetzt);
    EXPECT_EQ(paar.first, "29.02.2000");
    ASSERT_EQ(ersetzt.size(), 1u);
    EXPECT_EQ(ersetzt[0], DatumsBestandteil::JAHR);
    // The list filled during replacement is what tells the way back which parts to zero again;
    // without it, "29.02.2000" could not be told from a date that was known from the start.
    setzeUnbekannteBestandteileZurueck(paar, ersetzt);
    EXPECT_EQ(paar.first, "29.02.0000");
    EXPECT_TRUE(istJahrUnbekannt(paar));
    // Without separators the parts are located by the pattern's letters: MM covers the third and
    // fourth characters, hence "05".
    DatumsPaar ohneTrenner("00052021", "ddMMyyyy");
    EXPECT_EQ(getBestandteilText(ohneTrenner, DatumsBestandteil::MONAT), "05");
    EXPECT_TRUE(ersetzeUnbekanntenBestandteil(ohneTrenner, DatumsBestandteil::TAG, "01"));
    EXPECT_EQ(ohneTrenner.first, "01052021");
    EXPECT_EQ(getBestandteilText({"01.02.", "dd.MM."}, DatumsBestandteil::JAHR), "");
}

TEST(TeilbekanntesDatum, ComparisonPointsSortUnknownPartsLast) {
    using boost::posix_time::milliseconds;
    // An unknown day sorts after every known day of its month: "00.05.2021" becomes 31 May,
    // 23:59:59.997, later than "31.05.2021". A wholly unknown date lands on the last millisecond
    // of the year 4000.
    const Zeitpunkt mai31(date(2021, 5, 31));
    EXPECT_EQ(getVergleichszeitpunkt({"00.05.2021", "dd.MM.yyyy"}), mai31 + boost::posix_time::hours(24) - milliseconds(3));
    EXPECT_LT(getVergleichszeitpunkt({"31.05.2021", "dd.MM.yyyy"}), getVergleichszeitpunkt({"00.05.2021", "dd.MM.yyyy"}));
    EXPECT_EQ(getVergleichszeitpunkt({"00.00.0000", "dd.MM.yyyy"}),
              Zeitpunkt(date(4000, 12, 31)) + boost::posix_time::hours(24) - milliseconds(1));
}

TEST(TeilbekanntesDatum, TrailingSeparatorAndMissingYear) {
    // The side that lacks the final separator receives it, whether that is the text or the
    // pattern.
    DatumsPaar wertOhnePunkt("01.02", "dd.MM.");
    gleicheAbschliessendenTrennerAn(wertOhnePunkt);
    EXPECT_EQ(wertOhnePunkt, DatumsPaar("01.02.", "dd.MM."));
    DatumsPaar musterOhnePunkt("01.02.", "dd.MM");
    gleicheAbschliessendenTrennerAn(musterOhnePunkt);
    EXPECT_EQ(musterOhnePunkt, DatumsPaar("01.02.", "dd.MM."));
    DatumsPaar jahr("01.02.", "dd.MM.");
    ergaenzeJahr(jahr, 2021);
    EXPECT_EQ(jahr, DatumsPaar("01.02.2021", "dd.MM.yyyy"));
    // A pattern without day and month gets no year, so a time of day stays as it is.
    DatumsPaar uhrzeit("10:15", "HH:mm");
    ergaenzeJahr(uhrzeit, 2021);
    EXPECT_EQ(uhrzeit, DatumsPaar("10:15", "HH:mm"));
}

TEST(TeilbekanntesDatum, RangesWithoutYearArePlacedByRangeKind) {
    struct Fall {
        uint32_t art;
        const char* anfang;
        const char* ende;
    };
    // Both ends lack a year and the given one is 2021. Kind 1 gives it to the start and moves the
    // end to 2022, kind 2 gives it to the end and moves the start to 2020, and kind 0 uses it for
    // both, even though the end then precedes the start.
    const Fall faelle[] = {{1, "01.07.2021", "30.06.2022"}, {2, "01.07.2020", "30.06.2021"}, {0, "01.07.2021", "30.06.2021"}};
    for (const auto& f : faelle) {
        const auto paare = zerlegeDatumBereich("01.07.-30.06.", "-", "dd.MM.", 0, 2021, f.art);
        EXPECT_EQ(paare.first.first, f.anfang) << f.art;
        EXPECT_EQ(paare.second.first, f.ende) << f.art;
    }
    // When the separator does not occur, the whole text serves as both start and end.
    EXPECT_EQ(teileDatumBereich("01.07.2021", "-"), std::make_pair(std::string("01.07.2021"), std::string("01.07.2021")));
    EXPECT_EQ(teileDatumBereich("abcdefg", ""), std::make_pair(std::string("abc"), std::string("defg")));
}

} // namespace
} // namespace sorvikrules_52_0
