#pragma once

// Date patterns ("dd.MM.yyyy", "dd.MM.", "yyyy-MM-dd'T'HH:mm:ss"): reading a text
// into a point in time, checking its parts, writing a point in time back, and the
// small date constructors of the rule API.

#include "rules-runtime/core/values/ValidType.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace sorvikrules_52_0 {

class Pattern;

// (value, pattern): a date text and the pattern it is written with.
using DatumsPaar = std::pair<std::string, std::string>;
using Zeitpunkt = boost::posix_time::ptime;
// Component letter ('d', 'M', 'y', 'H', 'm', 's') -> value; absent letters are not given.
using DatumsBestandteile = std::map<char, uint16_t>;

// The whole-value expression of a pattern (compiled once per pattern text).
const Pattern& baueDatumsRegex(const std::string& muster);
// Separator characters of a pattern in order, duplicates kept.
std::vector<char> ermittleTrennzeichen(const std::string& muster);
// The first character that is not 'd', 'M' or 'y', as a text; "" when none.
std::string ermittleTrenner(const std::string& muster);
// Component letters present, ordered by position.
std::vector<char> ermittleBestandteile(const std::string& muster);

std::vector<uint16_t> parseWerte(const std::string& wert, const std::string& muster);
DatumsBestandteile parseBestandteile(const std::string& wert, const std::string& muster);
bool istTagGueltig(uint16_t tag, int32_t monat, int32_t jahr); // monat/jahr 0: not given
bool sindBestandteileGueltig(const DatumsBestandteile& teile);
// Point in time with the defaults 1.1.1970 00:00:00; raises the calendar's range errors.
Zeitpunkt erzeugeZeitpunkt(const DatumsBestandteile& teile);
// Strict parsing; std::runtime_error for a text that does not fit or invalid parts.
Zeitpunkt parseDatum(const DatumsPaar& paar);
Zeitpunkt parseDatumUngeprueft(const DatumsPaar& paar);
bool istParsebar(const DatumsPaar& paar);
std::string formatiereDatum(const Zeitpunkt& zeitpunkt, const std::string& muster);
// Fixed-position test for patterns with a two-digit year; never fails.
bool istGueltigesDatum(const std::string& wert, const std::string& muster);

// Not-a-date-time unless the parts form a valid date (time).
Zeitpunkt erzeugeDatum(uint16_t tag, uint16_t monat, uint16_t jahr);
Zeitpunkt erzeugeUhrzeit(uint32_t stunde, uint32_t minute, uint32_t sekunde);
Zeitpunkt kombiniereDatumUndUhrzeit(const Zeitpunkt& datum, const Zeitpunkt& uhrzeit);

// Smaller / larger of two answers in the order 0 < 1 < 2; std::invalid_argument
// "Invalid validation result type." for a second argument outside 0 to 2.
ValidType minValidType(ValidType a, ValidType b);
ValidType maxValidType(ValidType a, ValidType b);

} // namespace sorvikrules_52_0
