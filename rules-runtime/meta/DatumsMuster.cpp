/*
 * Reads date texts by pattern, checks their parts and writes points in time back as text. A
 * pattern is taken apart twice, into component letters by position and into separator characters,
 * and parsing and formatting both walk these two lists in step. parseWerte matches the text
 * against a regex built from the pattern, parseBestandteile assigns the numbers to letters, and
 * erzeugeZeitpunkt fills the gaps with defaults. An empty result signals a text that does not fit,
 * and only parseDatum turns that into an error. istGueltigesDatum goes its own way and reads
 * digits at fixed positions.
 */
#include "rules-runtime/meta/DatumsMuster.h"

#include "rules-runtime/meta/Dezimaltext.h"

#include "rules-runtime/core/values/GermanLocalTime.h"
#include "rules-runtime/fieldtypes/Pattern.h"

#include <boost/algorithm/string/replace.hpp>
#include <boost/date_time/gregorian/gregorian.hpp>

#include <algorithm>
#include <cctype>
#include <locale>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

// Any pattern character outside this set counts as a separator, including the T between date and
// time.
const std::string KOMPONENTEN_BUCHSTABEN = "ydMHms";



bool istSchaltjahr(int32_t jahr) {
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

// An unknown month allows 31 days, and February has 29 only when the year is known to be a leap
// year: 2000 gives 29, while 1900 or a missing year gives 28.
int32_t tageImMonat(int32_t monat, int32_t jahr, bool jahrBekannt) {
    static const int32_t TAGE[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat < 1 || monat > 12) {
        return 31;
    }
    return TAGE[monat - 1] + (monat == 2 && jahrBekannt && istSchaltjahr(jahr) ? 1 : 0);
}

std::optional<int32_t> komponente(const DatumsBestandteile& teile, char buchstabe) {
    const auto it = teile.find(buchstabe);
    return it == teile.end() ? std::nullopt : std::optional<int32_t>(it->second);
}

// The classic locale keeps a global locale from changing the digits.
std::string zweistellig(int32_t n) {
    std::ostringstream os;
    os.imbue(std::locale::classic());
    if (n < 10) {
        os << '0';
    }
    os << n;
    return os.str();
}


// The decimal number at a position of a text; nullopt when not given, and an
// error flag when the part is no number.
struct FesteZahl {
    bool gefunden = false;
    bool ok = true;
    int32_t wert = 0;
};

// A missing position and a part reaching past the end both count as not found, which is no error;
// only a character that is not a digit clears ok.
FesteZahl leseFesteZahl(const std::string& wert, std::string::size_type pos, std::size_t laenge) {
    FesteZahl z;
    if (pos == std::string::npos) {
        return z;
    }
    z.gefunden = true;
    if (pos + laenge > wert.size()) {
        z.gefunden = false;
        return z;
    }
    for (std::size_t i = pos; i < pos + laenge; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(wert[i]))) {
            z.ok = false;
            return z;
        }
        z.wert = z.wert * 10 + (wert[i] - '0');
    }
    return z;
}

} // namespace

// "yyyy-MM-dd'T'HH:mm:ss" yields '-', '-', 'T', ':', ':'. Duplicates matter, because parseWerte
// and formatiereDatum use up one entry per position.
std::vector<char> ermittleTrennzeichen(const std::string& muster) {
    std::string m = muster;
    boost::algorithm::replace_all(m, "'T'", "T");
    std::vector<char> trenner;
    for (const char c : m) {
        if (KOMPONENTEN_BUCHSTABEN.find(c) == std::string::npos) {
            trenner.push_back(c);
        }
    }
    return trenner;
}

std::string ermittleTrenner(const std::string& muster) {
    const auto pos = muster.find_first_not_of("dMy");
    return pos == std::string::npos ? std::string() : muster.substr(pos, 1);
}

// Only day and month may be written with a single letter, and a year counts only as "yyyy".
// Sorting the (position, letter) pairs puts the letters in text order, so "yyyy-MM-dd" gives y, M,
// d.
std::vector<char> ermittleBestandteile(const std::string& muster) {
    std::vector<std::pair<std::string::size_type, char>> gefunden;
    const auto merke = [&](char buchstabe, std::string::size_type pos) {
        if (pos != std::string::npos) {
            gefunden.emplace_back(pos, buchstabe);
        }
    };
    const auto langOderKurz = [&](const char* lang, char kurz) {
        const auto pos = muster.find(lang);
        return pos != std::string::npos ? pos : muster.find(kurz);
    };
    merke('d', langOderKurz("dd", 'd'));
    merke('M', langOderKurz("MM", 'M'));
    merke('y', muster.find("yyyy"));
    merke('H', muster.find("HH"));
    merke('m', muster.find("mm"));
    merke('s', muster.find("ss"));
    std::sort(gefunden.begin(), gefunden.end());
    std::vector<char> buchstaben;
    for (const auto& [pos, b] : gefunden) {
        (void)pos;
        buchstaben.push_back(b);
    }
    return buchstaben;
}

// "dd.MM.yyyy" becomes ([0-3][0-9])(.)([0-1][0-9])(.)([0-9]{4}). Separators match any character
// here; parseWerte compares them with the pattern afterwards.
const Pattern& baueDatumsRegex(const std::string& muster) {
    std::string m = muster;
    boost::algorithm::replace_all(m, "'T'", "T");
    const std::vector<char> trenner = ermittleTrennzeichen(m);
    std::string regex;
    for (const char c : m) {
        if (std::find(trenner.begin(), trenner.end(), c) != trenner.end()) {
            regex += "(.)";
        } else {
            regex += c;
        }
    }
    // The long form has to be replaced before the short one, or "MM" would turn into two separate
    // month groups. The inserted expressions contain no pattern letters, so later replacements
    // cannot hit them.
    boost::algorithm::replace_all(regex, "MM", "([0-1][0-9])");
    boost::algorithm::replace_all(regex, "M", "([0-1]?[0-9])");
    boost::algorithm::replace_all(regex, "dd", "([0-3][0-9])");
    boost::algorithm::replace_all(regex, "d", "([0-3]?[0-9])");
    boost::algorithm::replace_all(regex, "yyyy", "([0-9]{4})");
    boost::algorithm::replace_all(regex, "HH", "([0-2][0-9])");
    boost::algorithm::replace_all(regex, "mm", "([0-5][0-9])");
    boost::algorithm::replace_all(regex, "ss", "([0-5][0-9])");
    return PatternCache::holen(regex);
}

// Returns the numbers in text order, or an empty list when the text does not match or a separator
// differs.
std::vector<uint16_t> parseWerte(const std::string& wert, const std::string& muster) {
    std::vector<uint16_t> werte;
    Pattern::Matcher matcher(baueDatumsRegex(muster), wert);
    if (!matcher.matches() || matcher.groupCount() < 2) {
        return werte;
    }
    const std::vector<char> trenner = ermittleTrennzeichen(muster);
    std::size_t naechsterTrenner = 0;
    // Group 0 is the whole match, so the parts start at 1.
    for (uint32_t g = 1; g < matcher.groupCount(); ++g) {
        const std::string gruppe = matcher.group(g);
        const bool ziffern = !gruppe.empty() && std::all_of(gruppe.begin(), gruppe.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        });
        // A digit in a separator's place also lands here: "01503" for "dd.MM" gives 1, 5 and 3.
        // parseBestandteile then rejects it, as three values face two letters.
        if (ziffern) {
            // The regex allows at most four digits, so the value fits into 16 bits.
            werte.push_back(static_cast<uint16_t>(std::stoul(gruppe)));
            continue;
        }
        if (naechsterTrenner >= trenner.size() || gruppe != std::string(1, trenner[naechsterTrenner])) {
            return {};
        }
        ++naechsterTrenner;
    }
    return werte;
}

DatumsBestandteile parseBestandteile(const std::string& wert, const std::string& muster) {
    DatumsBestandteile teile;
    const std::vector<char> buchstaben = ermittleBestandteile(muster);
    if (buchstaben.empty()) {
        return teile;
    }
    const std::vector<uint16_t> werte = parseWerte(wert, muster);
    // Values and letters are paired by index alone, so differing counts mean that the text does
    // not fit.
    if (werte.size() != buchstaben.size()) {
        return teile;
    }
    for (std::size_t i = 0; i < werte.size(); ++i) {
        teile[buchstaben[i]] = werte[i];
    }
    return teile;
}

// The year 0 stands for not given, so 29 February is refused without a year.
bool istTagGueltig(uint16_t tag, int32_t monat, int32_t jahr) {
    return tag >= 1 && tag <= tageImMonat(monat, jahr, jahr != 0);
}

// Absent parts pass. The month is checked first, so that the day can be measured against its
// length: day 31 with month 4 fails.
bool sindBestandteileGueltig(const DatumsBestandteile& teile) {
    const auto monat = komponente(teile, 'M');
    const auto tag = komponente(teile, 'd');
    const auto jahr = komponente(teile, 'y');
    if (monat && (*monat < 1 || *monat > 12)) {
        return false;
    }
    if (tag && !(*tag >= 1 && *tag <= tageImMonat(monat.value_or(0), jahr.value_or(0), jahr.has_value()))) {
        return false;
    }
    // These bounds match the years that the Boost gregorian calendar can represent.
    if (jahr && (*jahr < 1400 || *jahr > 9999)) {
        return false;
    }
    const auto stunde = komponente(teile, 'H');
    const auto minute = komponente(teile, 'm');
    const auto sekunde = komponente(teile, 's');
    return !(stunde && *stunde >= 24) && !(minute && *minute >= 60) && !(sekunde && *sekunde >= 60);
}

// Missing date parts default to 1 January 1970 and missing time parts to 0. The Boost date
// constructor throws for a day, month or year outside its range.
Zeitpunkt erzeugeZeitpunkt(const DatumsBestandteile& teile) {
    const boost::gregorian::date datum(static_cast<unsigned short>(komponente(teile, 'y').value_or(1970)),
                                       static_cast<unsigned short>(komponente(teile, 'M').value_or(1)),
                                       static_cast<unsigned short>(komponente(teile, 'd').value_or(1)));
    const long sekunden = (komponente(teile, 'H').value_or(0) * 60L + komponente(teile, 'm').value_or(0)) * 60L +
                          komponente(teile, 's').value_or(0);
    return Zeitpunkt(datum, boost::posix_time::seconds(sekunden));
}

Zeitpunkt parseDatum(const DatumsPaar& paar) {
    const DatumsBestandteile teile = parseBestandteile(paar.first, paar.second);
    if (teile.empty()) {
        throw std::runtime_error("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
    }
    if (!sindBestandteileGueltig(teile)) {
        throw std::runtime_error(
            "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind ungueltig.");
    }
    return erzeugeZeitpunkt(teile);
}

// A text that does not fit gives an empty map and therefore 1.1.1970 00:00:00 instead of an error.
// Impossible dates such as 31 April still throw from the calendar.
Zeitpunkt parseDatumUngeprueft(const DatumsPaar& paar) {
    return erzeugeZeitpunkt(parseBestandteile(paar.first, paar.second));
}

bool istParsebar(const DatumsPaar& paar) {
    return !parseBestandteile(paar.first, paar.second).empty();
}

// Day and month are written with two digits even for a single "d" or "M": 1 February 2020 in
// "d.M.yyyy" gives "01.02.2020".
std::string formatiereDatum(const Zeitpunkt& zeitpunkt, const std::string& muster) {
    const std::vector<char> buchstaben = ermittleBestandteile(muster);
    const std::vector<char> trenner = ermittleTrennzeichen(muster);
    const auto datum = zeitpunkt.date();
    const auto zeit = zeitpunkt.time_of_day();
    // A pattern without components falls back to day, month and year, joined by its first
    // separator.
    if (buchstaben.empty()) {
        const std::string t = trenner.empty() ? std::string() : std::string(1, trenner.front());
        return dezimaltext(datum.day()) + t + dezimaltext(datum.month()) + t + dezimaltext(datum.year());
    }
    std::string text;
    std::size_t naechsterTrenner = 0;
    for (std::size_t i = 0; i < buchstaben.size(); ++i) {
        switch (buchstaben[i]) {
        case 'd': text += zweistellig(datum.day()); break;
        case 'M': text += zweistellig(datum.month()); break;
        case 'y': text += dezimaltext(datum.year()); break;
        case 'H': text += zweistellig(static_cast<int32_t>(zeit.hours())); break;
        case 'm': text += zweistellig(static_cast<int32_t>(zeit.minutes())); break;
        default: text += zweistellig(static_cast<int32_t>(zeit.seconds())); break;
        }
        // A separator is written only between two components, so a trailing one in the pattern is
        // left for the step after the loop.
        if (i + 1 < buchstaben.size() && naechsterTrenner < trenner.size()) {
            text += trenner[naechsterTrenner++];
        }
    }
    // "dd.MM." ends with its last separator and gets the closing point here; "dd.MM" does not.
    if (!trenner.empty() && !muster.empty() && muster.back() == trenner.back()) {
        text += trenner.back();
    }
    return text;
}

bool istGueltigesDatum(const std::string& wert, const std::string& muster) {
    // Equal lengths are what make the pattern's positions valid in the text, so "1.2.20" fails for
    // "dd.MM.yy".
    if (wert.size() != muster.size()) {
        return false;
    }
    const auto tagPos = muster.find("dd");
    const auto monatPos = muster.find("MM");
    // "yyyy" has to be looked up first, because a search for "yy" would find it too.
    auto jahrPos = muster.find("yyyy");
    const bool vierstellig = jahrPos != std::string::npos;
    if (!vierstellig) {
        jahrPos = muster.find("yy");
    }
    if (tagPos == std::string::npos && monatPos == std::string::npos && jahrPos == std::string::npos) {
        return false;
    }
    const FesteZahl tag = leseFesteZahl(wert, tagPos, 2);
    const FesteZahl monat = leseFesteZahl(wert, monatPos, 2);
    const FesteZahl jahr = leseFesteZahl(wert, jahrPos, vierstellig ? 4 : 2);
    if (!tag.ok || !monat.ok || !jahr.ok) {
        return false;
    }
    int32_t volljahr = jahr.wert;
    if (!vierstellig) {
        // A pattern with neither "yyyy" nor "yy" ends here as invalid.
        if (!jahr.gefunden) {
            return false;
        }
        const int32_t aktuell = germanLocalToday().year();
        // The year is placed in the current century and moved back by 100 if that lies in the
        // future: with 2025 as the current year, 20 means 2020 and 30 means 1930.
        volljahr = aktuell / 100 * 100 + jahr.wert;
        if (volljahr > aktuell) {
            volljahr -= 100;
        }
    }
    if (monat.gefunden && (monat.wert < 1 || monat.wert > 12)) {
        return false;
    }
    // Month and year alone are enough, whereas a day needs its month to be checked.
    if (!tag.gefunden) {
        return true;
    }
    if (!monat.gefunden) {
        return false;
    }
    return tag.wert >= 1 && tag.wert <= tageImMonat(monat.wert, volljahr, jahr.gefunden);
}

// All ranges are tested before the Boost date is built, because its constructor would throw where
// callers get not-a-date-time.
Zeitpunkt erzeugeDatum(uint16_t tag, uint16_t monat, uint16_t jahr) {
    if (tag < 1 || tag > 31 || monat < 1 || monat > 12 || jahr < 1400 || jahr > 9999 ||
        tag > tageImMonat(monat, jahr, true)) {
        return Zeitpunkt(boost::posix_time::not_a_date_time);
    }
    return Zeitpunkt(boost::gregorian::date(jahr, monat, tag));
}

Zeitpunkt erzeugeUhrzeit(uint32_t stunde, uint32_t minute, uint32_t sekunde) {
    if (stunde >= 24 || minute >= 60 || sekunde >= 60) {
        return Zeitpunkt(boost::posix_time::not_a_date_time);
    }
    // The date is only a carrier for the time of day; kombiniereDatumUndUhrzeit replaces it.
    return Zeitpunkt(boost::gregorian::date(1970, 1, 1),
                     boost::posix_time::time_duration(static_cast<int>(stunde), static_cast<int>(minute),
                                                      static_cast<int>(sekunde)));
}

Zeitpunkt kombiniereDatumUndUhrzeit(const Zeitpunkt& datum, const Zeitpunkt& uhrzeit) {
    if (datum.is_not_a_date_time() || uhrzeit.is_not_a_date_time()) {
        return Zeitpunkt(boost::posix_time::not_a_date_time);
    }
    return Zeitpunkt(datum.date(), uhrzeit.time_of_day());
}

namespace {
// Relies on ERFUELLT and NICHT_ERFUELLT being the lowest and highest valid values.
void pruefeValidType(ValidType v) {
    if (v < ERFUELLT || v > NICHT_ERFUELLT) {
        throw std::invalid_argument("Invalid validation result type.");
    }
}
} // namespace

ValidType minValidType(ValidType a, ValidType b) {
    // Runs before the comparison, so an invalid second argument throws even when the first would
    // win.
    pruefeValidType(b);
    return a < b ? a : b;
}

ValidType maxValidType(ValidType a, ValidType b) {
    pruefeValidType(b);
    return a > b ? a : b;
}

} // namespace sorvikrules_52_0
