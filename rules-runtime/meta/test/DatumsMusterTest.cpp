/*
 * Checks the pattern-driven reading and writing of dates: strict parsing, the splitting of
 * patterns into parts and separators, formatting, the fixed-position validity test and the
 * constructors for points in time. Parsing takes a pair of value and pattern and reports failure
 * by exception, whereas the constructors return not-a-date-time. The last test also fixes the
 * ranking of ValidType values.
 */
#include "rules-runtime/meta/DatumsMuster.h"

#include "rules-runtime/core/values/GermanLocalTime.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

namespace sorvikrules_52_0 {
namespace {

using boost::gregorian::date;
using boost::posix_time::time_duration;

// The two texts separate a value that does not fit its pattern from one that fits but names no
// existing date or time.
const char* const KEINE_LISTE = "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.";
const char* const UNGUELTIG =
    "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind ungueltig.";

// Returns the text of the parser error, or an empty string if parsing succeeds, so an unexpected
// success shows up as a mismatch in the comparison.
std::string parseFehler(const std::string& wert, const std::string& muster) {
    try {
        parseDatum({wert, muster});
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(DatumsMuster, StrictParsingOfValidDates) {
    EXPECT_EQ(parseDatum({"01.02.2021", "dd.MM.yyyy"}), Zeitpunkt(date(2021, 2, 1)));
    EXPECT_EQ(parseDatum({"1.2.2021", "d.M.yyyy"}), Zeitpunkt(date(2021, 2, 1)));
    EXPECT_EQ(parseDatum({"29.02.2020", "dd.MM.yyyy"}), Zeitpunkt(date(2020, 2, 29)));
    EXPECT_EQ(parseDatum({"31.12.9999", "dd.MM.yyyy"}), Zeitpunkt(date(9999, 12, 31)));
    // A pattern without date parts gets 1 January 1970 as its day; erzeugeUhrzeit uses the same
    // day.
    EXPECT_EQ(parseDatum({"23:59", "HH:mm"}), Zeitpunkt(date(1970, 1, 1), time_duration(23, 59, 0)));
    EXPECT_EQ(parseDatum({"2021-02-01T10:20:30", "yyyy-MM-dd'T'HH:mm:ss"}),
              Zeitpunkt(date(2021, 2, 1), time_duration(10, 20, 30)));
    // Without separators the parts are cut by the lengths in the pattern: 01, 02, 2021.
    EXPECT_EQ(parseDatum({"01022021", "ddMMyyyy"}), Zeitpunkt(date(2021, 2, 1)));
}

TEST(DatumsMuster, ParserErrorsTellShapeFromRange) {
    struct Fall {
        const char* wert;
        const char* muster;
        const char* fehler;
    };
    // Two-digit parts are required for dd and MM, so 1.2.2021 already fails on shape. 29.02.2021
    // has the right shape but 2021 is no leap year, and 1399 lies below 1400, the first year Boost
    // dates support.
    const Fall faelle[] = {
        {"1.2.2021", "dd.MM.yyyy", KEINE_LISTE}, {"01-02-2021", "dd.MM.yyyy", KEINE_LISTE},
        {"29.02.2021", "dd.MM.yyyy", UNGUELTIG}, {"31.04.2021", "dd.MM.yyyy", UNGUELTIG},
        {"00.05.2021", "dd.MM.yyyy", UNGUELTIG}, {"01.13.2021", "dd.MM.yyyy", UNGUELTIG},
        {"01.01.1399", "dd.MM.yyyy", UNGUELTIG}, {"24:00", "HH:mm", UNGUELTIG},
        {"01.02.21", "dd.MM.yyyy", KEINE_LISTE}, {"x", "---", KEINE_LISTE},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(parseFehler(f.wert, f.muster), f.fehler) << f.wert << " " << f.muster;
    }
}

TEST(DatumsMuster, PatternPartsAndSeparators) {
    EXPECT_EQ(ermittleTrennzeichen("dd.MM.yyyy"), (std::vector<char>{'.', '.'}));
    EXPECT_TRUE(ermittleTrennzeichen("ddMMyyyy").empty());
    EXPECT_EQ(ermittleTrenner("yyyy-MM-dd"), "-");
    EXPECT_EQ(ermittleTrenner("ddMMyyyy"), "");
    EXPECT_EQ(ermittleBestandteile("yyyy-MM-dd'T'HH:mm:ss"), (std::vector<char>{'y', 'M', 'd', 'H', 'm', 's'}));
    // A two-letter year is not recognized as a part here, which leaves only d and M.
    EXPECT_TRUE(ermittleBestandteile("dd.MM.yy").size() == 2);
    EXPECT_FALSE(istParsebar({"0x.05.2021", "dd.MM.yyyy"}));
    // The unchecked parser does not throw on an empty value but falls back to 1 January 1970.
    EXPECT_EQ(parseDatumUngeprueft({"", "dd.MM.yyyy"}), Zeitpunkt(date(1970, 1, 1)));
}

TEST(DatumsMuster, FormattingWritesTwoDigitPartsAndTrailingSeparator) {
    const Zeitpunkt t(date(2021, 2, 1), time_duration(9, 5, 3));
    // Single letters in the pattern do not shorten the output: d.M still yields 01.02.
    EXPECT_EQ(formatiereDatum(t, "d.M.yyyy"), "01.02.2021");
    EXPECT_EQ(formatiereDatum(t, "dd.MM."), "01.02.");
    EXPECT_EQ(formatiereDatum(t, "yyyy"), "2021");
    EXPECT_EQ(formatiereDatum(t, "yyyy-MM-dd'T'HH:mm:ss"), "2021-02-01T09:05:03");
    // With no part letters at all, day, month and year are written without padding, joined by the
    // separators.
    EXPECT_EQ(formatiereDatum(t, "--"), "1-2-2021");
}

TEST(DatumsMuster, FixedPositionTestExpandsTwoDigitYears) {
    const int32_t jahr = germanLocalToday().year();
    // Expands 21 to the latest year with that ending that is not in the future: in 2025 it gives
    // 2021, while in 2110 the candidate 2121 is too late and becomes 2021.
    const int32_t volljahr = [jahr] {
        const int32_t j = jahr / 100 * 100 + 21;
        return j > jahr ? j - 100 : j;
    }();
    const bool schaltjahr = (volljahr % 4 == 0 && volljahr % 100 != 0) || volljahr % 400 == 0;
    // The expected value follows the expanded year, since 29 February exists only in leap years.
    // Any year ending in 21 leaves remainder 1 when divided by 4, so the date is refused.
    EXPECT_EQ(istGueltigesDatum("290221", "ddMMyy"), schaltjahr);
    EXPECT_FALSE(istGueltigesDatum("311321", "ddMMyy"));
    EXPECT_TRUE(istGueltigesDatum("0121", "MMyy"));
    EXPECT_FALSE(istGueltigesDatum("0x0221", "ddMMyy"));
    // Six digits cannot fill the eight positions of ddMMyyyy.
    EXPECT_FALSE(istGueltigesDatum("010221", "ddMMyyyy"));
    EXPECT_TRUE(istGueltigesDatum("29022024", "ddMMyyyy"));
}

TEST(DatumsMuster, DateConstructorsAndValidTypeOrder) {
    EXPECT_TRUE(erzeugeDatum(31, 4, 2021).is_not_a_date_time());
    EXPECT_EQ(erzeugeDatum(1, 1, 1400), Zeitpunkt(date(1400, 1, 1)));
    EXPECT_TRUE(erzeugeUhrzeit(12, 60, 0).is_not_a_date_time());
    EXPECT_EQ(erzeugeUhrzeit(12, 30, 0), Zeitpunkt(date(1970, 1, 1), time_duration(12, 30, 0)));
    const Zeitpunkt tag(date(2021, 3, 4));
    EXPECT_EQ(kombiniereDatumUndUhrzeit(tag, erzeugeUhrzeit(8, 0, 0)), Zeitpunkt(date(2021, 3, 4), time_duration(8, 0, 0)));
    // A missing time makes the whole combination not-a-date-time instead of falling back to
    // midnight.
    EXPECT_TRUE(kombiniereDatumUndUhrzeit(tag, Zeitpunkt()).is_not_a_date_time());
    // The names min and max refer to a ranking in which NICHT_ERFUELLT stands above both
    // UNSICHER_ERFUELLT and ERFUELLT. A value outside the enumeration, such as 3, throws.
    EXPECT_EQ(minValidType(NICHT_ERFUELLT, UNSICHER_ERFUELLT), UNSICHER_ERFUELLT);
    EXPECT_EQ(maxValidType(ERFUELLT, NICHT_ERFUELLT), NICHT_ERFUELLT);
    EXPECT_THROW(minValidType(UNSICHER_ERFUELLT, static_cast<ValidType>(3)), std::invalid_argument);
}

} // namespace
} // namespace sorvikrules_52_0
