/*
 * Works on dates held as a text plus its pattern, where a day, month or year may be missing from
 * the pattern or marked unknown by zeros. The basic step finds one part by its pattern letter,
 * either through the separator or by character position, and reads or overwrites it. On top of
 * that, functions check which parts may be unknown, fill gaps towards the start or end of a
 * period, and turn the pair into a point in time for parsing or comparison. Date ranges are split
 * into two such pairs, each completed with its own year. Most functions change the pair in place,
 * so value and pattern must stay aligned throughout.
 */
#include "rules-runtime/meta/TeilbekanntesDatum.h"

#include "rules-runtime/meta/Dezimaltext.h"

#include "rules-runtime/core/support/RuntimeStringUtils.h"

#include <boost/date_time/gregorian/gregorian.hpp>

#include <locale>
#include <sstream>
#include <stdexcept>

namespace sorvikrules_52_0 {

// Each constant couples a pattern letter with the zeros that mark the part as unknown. The match
// is exact: a day of "0" does not count as unknown.
const DatumsBestandteil DatumsBestandteil::TAG{'d', "00"};
const DatumsBestandteil DatumsBestandteil::MONAT{'M', "00"};
const DatumsBestandteil DatumsBestandteil::JAHR{'y', "0000"};
const DatumsBestandteil DatumsBestandteil::STUNDE{'H', "00"};

const DatumsGrenze DatumsGrenze::ANFANG{0};
const DatumsGrenze DatumsGrenze::ENDE{1};

namespace {



bool hat(const std::string& muster, char c) {
    return muster.find(c) != std::string::npos;
}


// Index of the separated part that holds the letter (a pattern with separator).
std::size_t teilIndex(const std::string& muster, char buchstabe, const std::string& trenner) {
    const auto musterTeile = splitByChar(muster, trenner[0]);
    for (std::size_t i = 0; i < musterTeile.size(); ++i) {
        if (hat(musterTeile[i], buchstabe)) {
            return i;
        }
    }
    throw std::runtime_error("Illegales TeilbekanntesDatum " + muster + ", " + trenner);
}

// The day must already be parseable, which is why callers put "01" there before asking.
std::string letzterTagText(const DatumsPaar& paar) {
    // The month is complete here; the last day of that month in that year.
    const Zeitpunkt t = parseDatumUngeprueft(paar);
    // A month ends on day 28 to 31, so the text has two digits without padding.
    return dezimaltext(t.date().end_of_month().day());
}

} // namespace

std::string getMonatText(const DatumsGrenze& grenze) {
    return grenze == DatumsGrenze::ANFANG ? "01" : "12";
}

// Gives an empty text when the pattern lacks the part or the value is too short for it.
std::string getBestandteilText(const DatumsPaar& paar, const DatumsBestandteil& teil) {
    const auto& [wert, muster] = paar;
    if (!hat(muster, teil.buchstabe)) {
        return std::string();
    }
    const std::string trenner = ermittleTrenner(muster);
    if (!trenner.empty()) {
        const std::size_t index = teilIndex(muster, teil.buchstabe, trenner);
        const auto wertTeile = splitByChar(wert, trenner[0]);
        return index < wertTeile.size() ? wertTeile[index] : std::string();
    }
    // Without a separator, value and pattern share character positions: "20240500" under
    // "yyyyMMdd" gives "05" for the month, from positions 4 to 5.
    const auto erste = muster.find(teil.buchstabe);
    const auto letzte = muster.rfind(teil.buchstabe);
    return erste >= wert.size() ? std::string() : wert.substr(erste, letzte - erste + 1);
}

// A part absent from the pattern reads as empty and so is not unknown; callers that treat both
// alike test the pattern as well.
bool istBestandteilUnbekannt(const DatumsPaar& paar, const DatumsBestandteil& teil) {
    return getBestandteilText(paar, teil) == teil.unbekannt;
}

// Returns whether the value really changed. With a separator the whole part is exchanged, whatever
// its length.
bool ersetzeBestandteil(DatumsPaar& paar, const DatumsBestandteil& teil, const std::string& text) {
    auto& [wert, muster] = paar;
    const std::string vorher = wert;
    const std::string trenner = ermittleTrenner(muster);
    if (!trenner.empty()) {
        const std::size_t index = teilIndex(muster, teil.buchstabe, trenner);
        auto wertTeile = splitByChar(wert, trenner[0]);
        if (index < wertTeile.size()) {
            wertTeile[index] = text;
        }
        std::string neu;
        for (std::size_t i = 0; i < wertTeile.size(); ++i) {
            neu += (i == 0 ? "" : trenner) + wertTeile[i];
        }
        wert = neu;
    } else {
        // Overwrites characters in place and stops at the end of the value, so its length stays
        // the same.
        const auto erste = muster.find(teil.buchstabe);
        for (std::size_t i = 0; erste != std::string::npos && i < text.size() && erste + i < wert.size(); ++i) {
            wert[erste + i] = text[i];
        }
    }
    return wert != vorher;
}

bool ersetzeUnbekanntenBestandteil(DatumsPaar& paar, const DatumsBestandteil& teil, const std::string& text) {
    if (!hat(paar.second, teil.buchstabe) || !istBestandteilUnbekannt(paar, teil)) {
        return false;
    }
    ersetzeBestandteil(paar, teil, text);
    return true;
}

// Makes a partly known date parseable and records what was filled: "00.00.2024" becomes
// "01.01.2024" with day and month noted. The filler year 2000 is a leap year, so 29 February
// survives.
void ersetzeUnbekannteBestandteile(DatumsPaar& paar, std::vector<DatumsBestandteil>& ersetzt) {
    const std::pair<const DatumsBestandteil*, const char*> FUELLUNG[] = {
        {&DatumsBestandteil::TAG, "01"}, {&DatumsBestandteil::MONAT, "01"}, {&DatumsBestandteil::JAHR, "2000"}};
    for (const auto& [teil, text] : FUELLUNG) {
        if (ersetzeUnbekanntenBestandteil(paar, *teil, text)) {
            ersetzt.push_back(*teil);
        }
    }
}

// Undoes the filling; the list must come from the same pair, with its pattern unchanged.
void setzeUnbekannteBestandteileZurueck(DatumsPaar& paar, const std::vector<DatumsBestandteil>& ersetzt) {
    for (const auto& teil : ersetzt) {
        ersetzeBestandteil(paar, teil, teil.unbekannt);
    }
}

// Returns 0 for an acceptable combination, otherwise an error number. The tests run in order and
// the first match decides, so moving one changes which number is reported.
int32_t pruefeTeilbekanntesDatum(const DatumsPaar& paar, uint32_t art) {
    const std::string tag = getBestandteilText(paar, DatumsBestandteil::TAG);
    const std::string monat = getBestandteilText(paar, DatumsBestandteil::MONAT);
    const std::string jahr = getBestandteilText(paar, DatumsBestandteil::JAHR);
    switch (art) {
    case BEKANNT:
        return 0;
    case TAG_OPTIONAL:
        if (tag == "0") return 61;
        if (monat == "0") return 55;
        if (monat == "00") return 54;
        if (jahr == "0000") return 56;
        return 0;
    // The month may be unknown only together with the day: "00.00.2024" gives 0, but "05.00.2024"
    // gives 57.
    case MONAT_OPTIONAL:
        if (tag == "0") return monat == "00" ? 62 : 61;
        if (monat == "0") return tag == "00" ? 60 : 58;
        if (monat == "00" && tag != "00") return 57;
        if (jahr == "0000") return 56;
        return 0;
    // An unknown year requires month and day to be unknown too: "00.00.0000" gives 0, "00.05.0000"
    // gives 59.
    case JAHR_OPTIONAL:
        if (jahr == "0000" && monat != "00" && monat != "0") return 59;
        if (jahr == "0000" && tag != "00" && tag != "0") return 59;
        if (tag == "0") return monat == "00" || monat == "0" ? 62 : 61;
        if (monat == "0") return tag == "00" && jahr == "0000" ? 63 : tag == "00" ? 60 : 58;
        if (monat == "00" && tag != "00") return 57;
        return 0;
    default:
        throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" + dezimaltext(art));
    }
}

void ergaenzeTeilbekanntesDatum(DatumsPaar& paar, const DatumsGrenze& grenze) {
    // The month goes first because the last day depends on it. With ENDE, "00.02.2024" becomes
    // "01.02.2024" and then "29.02.2024".
    ersetzeUnbekanntenBestandteil(paar, DatumsBestandteil::MONAT, getMonatText(grenze));
    if (ersetzeUnbekanntenBestandteil(paar, DatumsBestandteil::TAG, "01") && grenze == DatumsGrenze::ENDE) {
        ersetzeBestandteil(paar, DatumsBestandteil::TAG, letzterTagText(paar));
    }
}

bool istJahrUnbekannt(const DatumsPaar& paar) {
    return istBestandteilUnbekannt(paar, DatumsBestandteil::JAHR);
}

void ergaenzeJahr(DatumsPaar& paar, uint32_t jahr) {
    auto& [wert, muster] = paar;
    if (hat(muster, 'y') || hat(muster, 'H')) {
        return;
    }
    const std::string trenner = ermittleTrenner(muster);
    // Only the pattern's end is tested, so the value must already agree with it on a trailing
    // separator. "24.12" under "dd.MM" becomes "24.12.2024" for 2024.
    if (!endsWith(muster, trenner)) {
        muster += trenner;
        wert += trenner;
    }
    muster += "yyyy";
    wert += dezimaltext(jahr);
}

// Puts missing parts in front, month before day, so the pattern should already carry its year.
void ergaenzeMonatUndTag(DatumsPaar& paar, const DatumsGrenze& grenze) {
    auto& [wert, muster] = paar;
    if (hat(muster, 'H')) {
        return;
    }
    const std::string trenner = ermittleTrenner(muster);
    if (!hat(muster, 'M')) {
        muster = "MM" + trenner + muster;
        wert = getMonatText(grenze) + trenner + wert;
    }
    if (!hat(muster, 'd')) {
        std::string tag = "01";
        if (grenze == DatumsGrenze::ENDE) {
            // Parses a temporary pair with day "01" to find the month's length: "02.2024" under
            // "MM.yyyy" becomes "29.02.2024" for ENDE.
            tag = letzterTagText(DatumsPaar("01" + trenner + wert, "dd" + trenner + muster));
        }
        muster = "dd" + trenner + muster;
        wert = tag + trenner + wert;
    }
}

void gleicheAbschliessendenTrennerAn(DatumsPaar& paar) {
    auto& [wert, muster] = paar;
    const std::string trenner = ermittleTrenner(muster);
    if (trenner.empty()) {
        return;
    }
    // Whichever side lacks the trailing separator gains it; nothing is removed.
    if (endsWith(wert, trenner) && !endsWith(muster, trenner)) {
        muster += trenner;
    } else if (endsWith(muster, trenner) && !endsWith(wert, trenner)) {
        wert += trenner;
    }
}

void passeWertAn(DatumsPaar& paar, const std::string& gespeichertesMuster, int32_t abschliessenderPunkt,
                 uint32_t jahr) {
    // Must precede adding the year, which would otherwise be glued to a day and month lacking
    // their final separator.
    if (abschliessenderPunkt != 0) {
        gleicheAbschliessendenTrennerAn(paar);
    }
    if (hat(gespeichertesMuster, 'd') && hat(gespeichertesMuster, 'M') && !hat(gespeichertesMuster, 'y')) {
        ergaenzeJahr(paar, jahr);
    }
}

// Takes the pair by value, so the caller's text stays untouched; any exception becomes
// not_a_date_time.
Zeitpunkt parseDatumMitJahr(DatumsPaar paar, uint32_t jahr) {
    try {
        ergaenzeJahr(paar, jahr);
        return parseDatumUngeprueft(paar);
    } catch (...) {
        return Zeitpunkt(boost::posix_time::not_a_date_time);
    }
}

Zeitpunkt parseErgaenztesDatum(DatumsPaar paar, const DatumsGrenze& grenze, uint32_t jahr) {
    try {
        // The year comes before the day, since the end of February depends on it.
        ergaenzeJahr(paar, jahr);
        ergaenzeMonatUndTag(paar, grenze);
        return parseDatumUngeprueft(paar);
    } catch (...) {
        return Zeitpunkt(boost::posix_time::not_a_date_time);
    }
}

// Builds a sortable time in which, within the same period, a vaguer date falls after a more exact
// one. Unlike the parse functions above, it lets exceptions through.
Zeitpunkt getVergleichszeitpunkt(const DatumsPaar& paar) {
    const std::string& muster = paar.second;
    if (hat(muster, 'H')) {
        return parseDatumUngeprueft(paar);
    }
    const DatumsBestandteile teile = parseBestandteile(paar.first, muster);
    const auto wert = [&teile](char c, uint16_t standard) {
        const auto it = teile.find(c);
        return it == teile.end() ? standard : it->second;
    };
    unsigned short tag = wert('d', 1);
    unsigned short monat = wert('M', 1);
    unsigned short jahr = wert('y', 1970);
    // Counts the known parts, starting from day, month, year and one more, and later serves as
    // milliseconds before midnight.
    int32_t n = 4;
    if (!hat(muster, 'y') || istBestandteilUnbekannt(paar, DatumsBestandteil::JAHR)) {
        // An unknown year sorts far in the future; 4000 is a leap year, so 29 February remains
        // valid.
        jahr = 4000;
        n = 3;
    }
    if (!hat(muster, 'M') || istBestandteilUnbekannt(paar, DatumsBestandteil::MONAT)) {
        monat = 12;
        --n;
    }
    bool letzterTag = false;
    if (!hat(muster, 'd') || istBestandteilUnbekannt(paar, DatumsBestandteil::TAG)) {
        letzterTag = true;
        --n;
    }
    // Starts on day 1 when the day is unknown, because 0 would be rejected, then moves to the
    // month's end.
    boost::gregorian::date datum(jahr, monat, letzterTag ? 1 : tag);
    if (letzterTag) {
        datum = datum.end_of_month();
    }
    const Zeitpunkt mitternacht(datum);
    if (n == 4) {
        return mitternacht;
    }
    // "00.05.2024" leaves n at 3 and gives 31.05.2024 23:59:59.997; "00.00.2024" leaves 2 and
    // gives 31.12.2024 23:59:59.998.
    return mitternacht + boost::posix_time::hours(24) - boost::posix_time::milliseconds(n);
}

std::pair<std::string, std::string> teileDatumBereich(const std::string& wert, const std::string& trenner) {
    if (trenner.empty()) {
        // Both dates are expected to be equally long: 16 characters split into 8 and 8.
        const std::size_t haelfte = wert.size() / 2;
        return {wert.substr(0, haelfte), wert.substr(haelfte)};
    }
    const auto pos = wert.find(trenner);
    if (pos == std::string::npos) {
        // A single date counts as a range that starts and ends on it.
        return {wert, wert};
    }
    return {wert.substr(0, pos), wert.substr(pos + 1)};
}

bool istEndeVorAnfangOhneJahr(const std::string& teil1, const std::string& teil2, const std::string& muster,
                              int32_t abschliessenderPunkt, uint32_t bereichsArt) {
    if (bereichsArt == 0) {
        return false;
    }
    DatumsPaar anfang(teil1, muster);
    DatumsPaar ende(teil2, muster);
    // Both sides get the same leap year, so a pattern without a year compares by day and month
    // alone.
    passeWertAn(anfang, muster, abschliessenderPunkt, 2000);
    passeWertAn(ende, muster, abschliessenderPunkt, 2000);
    try {
        return parseDatum(ende) < parseDatum(anfang);
    } catch (const std::exception&) {
        // An unreadable date leaves the years unshifted here instead of failing.
        return false;
    }
}

std::pair<uint32_t, uint32_t> ermittleBereichsJahre(const std::string& muster,
                                                    const std::pair<std::string, std::string>& teile,
                                                    uint32_t bereichsArt, uint32_t bezugsjahr,
                                                    int32_t abschliessenderPunkt) {
    std::pair<uint32_t, uint32_t> jahre(bezugsjahr, bezugsjahr);
    // For "20.12." to "05.01." and 2023, kind 1 gives 2023 and 2024, kind 2 gives 2022 and 2023.
    if (istEndeVorAnfangOhneJahr(teile.first, teile.second, muster, abschliessenderPunkt, bereichsArt)) {
        if (bereichsArt == 2) {
            --jahre.first;
        } else if (bereichsArt == 1) {
            ++jahre.second;
        }
    }
    return jahre;
}

std::pair<DatumsPaar, DatumsPaar> zerlegeDatumBereich(const std::string& wert, const std::string& trenner,
                                                      const std::string& muster, int32_t abschliessenderPunkt,
                                                      uint32_t bezugsjahr, uint32_t bereichsArt) {
    const auto teileText = teileDatumBereich(wert, trenner);
    const auto jahre = ermittleBereichsJahre(muster, teileText, bereichsArt, bezugsjahr, abschliessenderPunkt);
    // Each side gets its own copy of the pattern, because completing one side may extend it.
    DatumsPaar anfang(teileText.first, muster);
    DatumsPaar ende(teileText.second, muster);
    passeWertAn(anfang, muster, abschliessenderPunkt, jahre.first);
    passeWertAn(ende, muster, abschliessenderPunkt, jahre.second);
    return {anfang, ende};
}

} // namespace sorvikrules_52_0
