/*
 * Turns a caller's date settings into a presentation pattern and moves dates and date ranges
 * between that pattern and the stored one. The constructor rejects settings that contradict each
 * other, so the const methods can rely on members that fit together. getDarstellungsMuster derives
 * the presentation pattern from a stored pattern, and both directions then run through konvertiere
 * with the two patterns swapped. A range is split first, gets a year for either end, and is joined
 * again with the separator of the target side. The length methods measure the same derived
 * pattern.
 */
#include "rules-runtime/meta/DatumsDarstellung.h"

#include "rules-runtime/core/values/DarstellungsParameter.h"
#include "rules-runtime/core/support/UngueltigeDarstellungsInformationException.h"

#include <boost/algorithm/string/replace.hpp>

#include <algorithm>
#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

// Marks a setting that is not given. An empty DatumTrenner is something else: a real setting that
// puts the parts side by side.
const std::string NULL_TEXT = "null";
const char* const REIHENFOLGEN[] = {"JMT", "JTM", "MTJ", "MJT", "TMJ", "TJM"};

bool hat(const std::string& muster, char c) {
    return muster.find(c) != std::string::npos;
}

// Settings use the letters T, M and J, while patterns use d, M and y. The constructor checks the
// whole order before calling this, so its letters do not reach the default branch.
const DatumsBestandteil& bestandteilZuBuchstabe(char c) {
    switch (c) {
    case 'T': return DatumsBestandteil::TAG;
    case 'M': return DatumsBestandteil::MONAT;
    case 'J': return DatumsBestandteil::JAHR;
    default: throw std::runtime_error(std::string("Unerlaubte Eingabe ") + c);
    }
}


// Quotes around literal text such as 'T' belong to the pattern but not to the date text, so they
// must not count towards a length.
std::string ohneHochkomma(std::string muster) {
    muster.erase(std::remove(muster.begin(), muster.end(), '\''), muster.end());
    return muster;
}

[[noreturn]] void ungueltig(const std::string& text) {
    throw UngueltigeDarstellungsInformationException(text);
}

} // namespace

DatumsDarstellung::DatumsDarstellung(uint32_t bezugsjahr, const DarstellungsParameter& parameter)
    : m_datumTrenner(parameter.getWert("DatumTrenner")),
      m_datumBereichTrenner(parameter.getWert("DatumBereichTrenner")), m_bezugsjahr(bezugsjahr) {
    const std::string& reihenfolge = parameter.getWert("DatumReihenfolge");
    if (reihenfolge != NULL_TEXT) {
        // Comparing the whole text with the six permutations also rules out repeated or missing
        // letters, such as "TTM", which a test of single letters would let through.
        if (std::find(std::begin(REIHENFOLGEN), std::end(REIHENFOLGEN), reihenfolge) == std::end(REIHENFOLGEN)) {
            ungueltig("Ungueltige Reihenfolge '" + reihenfolge + "' fuer Datumsbestandteile.");
        }
        for (const char c : reihenfolge) {
            m_reihenfolge.push_back(bestandteilZuBuchstabe(c));
        }
    }
    const std::string& nullen = parameter.getWert("DatumNullenOptional");
    if (nullen != NULL_TEXT && nullen != "j" && nullen != "n") {
        ungueltig("Schluessel 'DatumNullenOptional' hat unzulaessigen Wert '" + nullen + "'");
    }
    // Both "n" and a setting that is not given leave the leading zeros mandatory.
    m_nullenOptional = nullen == "j";
    if (m_datumTrenner != NULL_TEXT) {
        if (m_datumTrenner == " ") {
            ungueltig("Datumstrenner darf nicht das Leerzeichen sein");
        }
        if (m_datumTrenner.size() >= 2) {
            ungueltig("Datumstrenner darf nur ein Zeichen umfassen ('" + m_datumTrenner + "')");
        }
    }
    // Unlike the date separator, this one may not be empty, because a range could not be split at
    // it.
    if (m_datumBereichTrenner != NULL_TEXT && m_datumBereichTrenner.size() != 1) {
        ungueltig("DatumsBereichtrenner darf nur ein Zeichen umfassen");
    }
    // Each comparison counts as 0 or 1, so only 0 (none given) and 3 (all given) pass. A separator
    // "." with the order "TMJ" but no range separator gives 2 and is rejected.
    const int gegeben = (m_datumTrenner != NULL_TEXT) + (m_datumBereichTrenner != NULL_TEXT) +
                        (reihenfolge != NULL_TEXT);
    if (gegeben == 1 || gegeben == 2) {
        ungueltig(std::string("Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' ") +
                  "oder 'DatumReihenfolge' ein Wert spezifiziert wird, muss fuer die anderen Schluessel auch ein "
                  "Wert spezifiziert werden.");
    }
    // Without a separator, parts of varying width are ambiguous: "1112020" could be 1.11.2020 or
    // 11.1.2020.
    if (m_nullenOptional && (m_datumTrenner == NULL_TEXT || m_datumTrenner.empty())) {
        ungueltig("DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
    }
    // Two settings that are not given both hold "null" and compare equal, so that case has to be
    // exempted.
    if (m_datumTrenner == m_datumBereichTrenner && m_datumTrenner != NULL_TEXT) {
        ungueltig("DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
    }
}

std::string DatumsDarstellung::getDatumBereichTrenner(const std::string& standardTrenner) const {
    return m_datumBereichTrenner == NULL_TEXT ? standardTrenner : m_datumBereichTrenner;
}

// With the order TMJ and the separator ".", "yyyy-MM-dd" becomes "dd.MM.yyyy", or "d.M.yyyy" when
// leading zeros are optional.
std::string DatumsDarstellung::getDarstellungsMuster(const std::string& muster) const {
    // Patterns with a time of day are not subject to the date settings and stay as they are.
    if (muster.find("HH") != std::string::npos) {
        return muster;
    }
    if (!m_reihenfolge.empty()) {
        const std::string trenner = m_datumTrenner == NULL_TEXT ? ermittleTrenner(muster) : m_datumTrenner;
        std::string ergebnis;
        for (const auto& teil : m_reihenfolge) {
            // A part the stored pattern lacks is left out, so a pattern without a year stays
            // without one.
            if (!hat(muster, teil.buchstabe)) {
                continue;
            }
            const std::string text = teil == DatumsBestandteil::JAHR    ? "yyyy"
                                     : teil == DatumsBestandteil::MONAT ? (m_nullenOptional ? "M" : "MM")
                                                                        : (m_nullenOptional ? "d" : "dd");
            // The separator goes in front of every part but the first, so the result never ends
            // with one; brauchtAbschliessendenPunkt reports a closing point separately.
            ergebnis += (ergebnis.empty() ? "" : trenner) + text;
        }
        return ergebnis;
    }
    if (m_nullenOptional) {
        std::string ergebnis = muster;
        boost::algorithm::replace_all(ergebnis, "dd", "d");
        boost::algorithm::replace_all(ergebnis, "MM", "M");
        return ergebnis;
    }
    return muster;
}

// Returns 1 only for day and month without a year, written with "." and the day first, as in
// "24.12."; otherwise 0.
int32_t DatumsDarstellung::brauchtAbschliessendenPunkt(const std::string& muster) const {
    if (m_datumTrenner != "." || !hat(muster, 'd') || !hat(muster, 'M') || hat(muster, 'y')) {
        return 0;
    }
    const auto tag = std::find(m_reihenfolge.begin(), m_reihenfolge.end(), DatumsBestandteil::TAG);
    const auto monat = std::find(m_reihenfolge.begin(), m_reihenfolge.end(), DatumsBestandteil::MONAT);
    return tag != m_reihenfolge.end() && monat != m_reihenfolge.end() && tag < monat ? 1 : 0;
}

// The value travels with its pattern as a pair, so that each preparing step can change both
// together before parsing.
std::string DatumsDarstellung::konvertiere(const std::string& wert, const std::string& von, const std::string& nach,
                                           bool teilbekannt, uint32_t jahr) const {
    DatumsPaar paar(wert, von);
    std::vector<DatumsBestandteil> unbekannt;
    if (teilbekannt) {
        ersetzeUnbekannteBestandteile(paar, unbekannt);
    }
    gleicheAbschliessendenTrennerAn(paar);
    // Without a year, parsing would fall back to 1970, which is no leap year, and the calendar
    // would refuse 29 February. The year has to be in the pair before it is parsed.
    if (hat(paar.second, 'd') && hat(paar.second, 'M') && !hat(paar.second, 'y')) {
        ergaenzeJahr(paar, jahr);
    }
    DatumsPaar ergebnis(formatiereDatum(parseDatumUngeprueft(paar), nach), nach);
    // Parts noted as unknown before parsing are restored only after formatting, since the calendar
    // needs real numbers in between. The list is empty when teilbekannt is false.
    setzeUnbekannteBestandteileZurueck(ergebnis, unbekannt);
    return ergebnis.first;
}

std::string DatumsDarstellung::konvertiereInIntern(const std::string& wert, const std::string& muster,
                                                   bool teilbekannt) const {
    return konvertiere(wert, getDarstellungsMuster(muster), muster, teilbekannt, m_bezugsjahr);
}

std::string DatumsDarstellung::konvertiereInDarstellung(const std::string& wert, const std::string& muster,
                                                        bool teilbekannt) const {
    return konvertiere(wert, muster, getDarstellungsMuster(muster), teilbekannt, m_bezugsjahr);
}

// The text is split at the presentation separator but joined with the caller's own, which is the
// stored form.
std::string DatumsDarstellung::konvertiereBereichInIntern(const std::string& wert, const std::string& muster,
                                                          const std::string& trenner, uint32_t bereichsArt) const {
    const std::string darstellung = getDarstellungsMuster(muster);
    const auto teile = teileDatumBereich(wert, getDatumBereichTrenner(trenner));
    // The two ends can need different years when the pattern has none, so both are worked out
    // together before either end is converted.
    const auto jahre =
        ermittleBereichsJahre(darstellung, teile, bereichsArt, m_bezugsjahr, brauchtAbschliessendenPunkt(muster));
    return konvertiere(teile.first, darstellung, muster, false, jahre.first) + trenner +
           konvertiere(teile.second, darstellung, muster, false, jahre.second);
}

// Mirror of konvertiereBereichInIntern: here the years are determined from the stored pattern,
// because the incoming text is written in it.
std::string DatumsDarstellung::konvertiereBereichInDarstellung(const std::string& wert, const std::string& muster,
                                                               const std::string& trenner,
                                                               uint32_t bereichsArt) const {
    const std::string darstellung = getDarstellungsMuster(muster);
    const auto teile = teileDatumBereich(wert, trenner);
    const auto jahre =
        ermittleBereichsJahre(muster, teile, bereichsArt, m_bezugsjahr, brauchtAbschliessendenPunkt(muster));
    return konvertiere(teile.first, muster, darstellung, false, jahre.first) + getDatumBereichTrenner(trenner) +
           konvertiere(teile.second, muster, darstellung, false, jahre.second);
}

// Counts each day and month at two digits plus a closing point where one applies: "d.M.yyyy" gives
// 10.
int32_t DatumsDarstellung::getMaxLaengeDatum(const std::string& muster) const {
    std::string m = getDarstellungsMuster(muster);
    if (brauchtAbschliessendenPunkt(muster) == 1) {
        m += ".";
    }
    // Doubling is done only when the long form is absent; otherwise "dd" would grow to "dddd".
    if (m.find("dd") == std::string::npos) {
        boost::algorithm::replace_all(m, "d", "dd");
    }
    if (m.find("MM") == std::string::npos) {
        boost::algorithm::replace_all(m, "M", "MM");
    }
    return static_cast<int32_t>(ohneHochkomma(m).size());
}

// Optional zeros count as left out and a closing point is not counted, so "d.M.yyyy" gives 8.
int32_t DatumsDarstellung::getMinLaengeDatum(const std::string& muster) const {
    return static_cast<int32_t>(ohneHochkomma(getDarstellungsMuster(muster)).size());
}

int32_t DatumsDarstellung::getMaxLaengeDatumBereich(const std::string& muster, const std::string& trenner) const {
    return 2 * getMaxLaengeDatum(muster) + static_cast<int32_t>(getDatumBereichTrenner(trenner).size());
}

int32_t DatumsDarstellung::getMinLaengeDatumBereich(const std::string& muster, const std::string& trenner) const {
    return 2 * getMinLaengeDatum(muster) + static_cast<int32_t>(getDatumBereichTrenner(trenner).size());
}

} // namespace sorvikrules_52_0
