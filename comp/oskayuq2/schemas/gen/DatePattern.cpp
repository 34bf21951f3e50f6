/*
 * Turns a date format into a regular expression that accepts only dates that exist in the
 * calendar. The format's pattern is cut into day, month, year and literal tokens, and the whole
 * token list is then written out once per row of a table of day and month combinations. The
 * resulting alternatives are joined into one expression. Formats that cannot be expressed this way
 * are refused with std::invalid_argument.
 */
#include "comp/oskayuq2/schemas/gen/DatePattern.h"

#include <cctype>
#include <stdexcept>
#include <vector>

#include "comp/oskayuq2/schemas/gen/RegexText.h"

namespace oska::yuq2::schemagen {

namespace {

enum class Part { Day, Month, Year, Literal };

struct Token {
    Part part;
    std::string text;  // for literals
};

// Scans from left to right: "dd.MM.yyyy" becomes Day, ".", Month, ".", Year. Letters that fit no
// placeholder, as in "yy" or a single "d", throw, and so does a quote.
std::vector<Token> tokenize(const std::string& pattern)
{
    std::vector<Token> tokens;
    for (size_t i = 0; i < pattern.size();) {
        if (pattern.compare(i, 4, "yyyy") == 0) {
            tokens.push_back({Part::Year, ""});
            i += 4;
        } else if (pattern.compare(i, 2, "dd") == 0) {
            tokens.push_back({Part::Day, ""});
            i += 2;
        } else if (pattern.compare(i, 2, "MM") == 0) {
            tokens.push_back({Part::Month, ""});
            i += 2;
        } else if (std::isalpha(static_cast<unsigned char>(pattern[i])) || pattern[i] == '\'') {
            throw std::invalid_argument("Date pattern '" + pattern + "' has parts without a schema pattern here");
        } else {
            tokens.push_back({Part::Literal, std::string(1, pattern[i])});
            ++i;
        }
    }
    return tokens;
}

// 2000 and 2024 are leap years, 1900 and 2100 are not.
bool isLeapYear(uint32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The years 1900 to 9999, and those of them that are leap years.
const char* const kYearFrom1900 = "(19|[2-9][0-9])[0-9]{2}";
// The first half covers years not ending in 00, such as 2024; the second covers the centuries
// divisible by 400, such as 2000. 1900 matches neither.
const char* const kLeapYearFrom1900 = "((19|[2-9][0-9])(0[48]|[2468][048]|[13579][26])|(2[048]|[3579][26]|[468][048])00)";

struct DayMonth {
    const char* day;
    const char* month;
    bool leapDay;  // 29 February
};

// The rows don't overlap: days 1 to 28 in any month, 29 and 30 outside February, 31 in the seven
// long months, and 29 February. Together they cover each calendar day once.
const DayMonth kDayMonths[] = {
    {"(0[1-9]|1[0-9]|2[0-8])", "(0[1-9]|1[0-2])", false},
    {"(29|30)", "(0[13-9]|1[0-2])", false},
    {"31", "(0[13578]|1[02])", false},
    {"29", "02", true},
};

}  // namespace

std::string datePattern(const sorvikrules_52_0::DatumFormatRecord& format, uint32_t referenceYear)
{
    if (format.teilbekanntheitsArt != 0)
        throw std::invalid_argument("Partially known dates have no schema pattern here");
    const std::vector<Token> tokens = tokenize(format.muster);
    bool hasYear = false, hasDay = false, hasMonth = false;
    for (const Token& t : tokens) {
        hasYear |= t.part == Part::Year;
        hasDay |= t.part == Part::Day;
        hasMonth |= t.part == Part::Month;
    }
    // Each row restricts day and month together, so a pattern with only one of them cannot be
    // checked.
    if (!hasDay || !hasMonth)
        throw std::invalid_argument(std::string("Date pattern '") + format.muster + "' needs a day and a month");
    if (hasYear && !format.zusatzPruefung)
        throw std::invalid_argument("Four-digit years without the extra check have no schema pattern here");

    std::vector<std::string> alternatives;
    for (const DayMonth& dm : kDayMonths) {
        // Without a year in the pattern the reference year decides: 2023 drops 29 February, 2024
        // keeps it. With a year, the leap-year expression below does that instead.
        if (dm.leapDay && !hasYear && !isLeapYear(referenceYear))
            continue;
        std::string alternative;
        for (const Token& t : tokens) {
            switch (t.part) {
            case Part::Day: alternative += dm.day; break;
            case Part::Month: alternative += dm.month; break;
            // In the 29 February row only leap years may follow, so 29.02.2024 matches and
            // 29.02.2023 does not.
            case Part::Year: alternative += dm.leapDay ? kLeapYearFrom1900 : kYearFrom1900; break;
            case Part::Literal: alternative += literal(t.text); break;
            }
        }
        alternatives.push_back(alternative);
    }
    return anyOf(alternatives);
}

}  // namespace oska::yuq2::schemagen
