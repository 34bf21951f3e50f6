/*
 * Checks, converts and compares date values and date ranges against the pattern their format
 * record supplies. Validation adapts the pattern to the presentation, pairs it with the value,
 * parses the pair and then tests how early the date lies; success is 0, a failure returns what the
 * error reporting gives back. The range format shares pattern, flags and error texts with its base
 * class, but splits the value at its separator first. Conversion and comparison start from the
 * stored pattern, not the adapted one.
 */
#include "rules-runtime/meta/FormatDefinitionDatum.h"

#include "rules-runtime/core/values/DarstellungsInformation.h"
#include "rules-runtime/core/facades/FeldPruefKontext.h"
#include "rules-runtime/core/facades/FormalFehlerMeldung.h"
#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"
#include "rules-runtime/core/model/MetaFeld.h"
#include "rules-runtime/meta/DefaultFehlerLookup.h"
#include "rules-runtime/meta/MetaRecords.h"
#include "rules-runtime/meta/TeilbekanntesDatum.h"

#include <boost/algorithm/string/replace.hpp>

#include <algorithm>
#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

// Gregorian day number of 16 October 1583, the earliest date accepted.
constexpr long ERSTER_GUELTIGER_TAG = 2299527;

std::string text(const char* t) {
    return t ? std::string(t) : std::string();
}


// Swaps letters one for one, so d.M.yyyy becomes T.M.JJJJ; unlike getAnzeigeMuster it keeps the
// number of letters.
std::string deutscheForm(std::string muster) {
    std::replace(muster.begin(), muster.end(), 'd', 'T');
    std::replace(muster.begin(), muster.end(), 'y', 'J');
    return muster;
}

// Apostrophes in the pattern are not counted: HH'h' has five characters but length 3.
int32_t laengeOhneHochkomma(const std::string& muster) {
    return static_cast<int32_t>(muster.size() - static_cast<std::size_t>(std::count(muster.begin(), muster.end(), '\'')));
}

// The limit lies within the year 1583: 15 October still counts as too early, 16 October passes.
bool vor1583(const Zeitpunkt& t) {
    return t.date().julian_day() < ERSTER_GUELTIGER_TAG;
}

int32_t vorzeichen(const Zeitpunkt& a, const Zeitpunkt& b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

} // namespace

// A teilbekanntheitsArt other than 0 switches validiere to the path for partly known dates.
FormatDefinitionDatum::FormatDefinitionDatum(const std::string& muster, bool zusatzPruefung,
                                             uint32_t teilbekanntheitsArt)
    : m_muster(muster), m_zusatzPruefung(zusatzPruefung), m_teilbekanntheitsArt(teilbekanntheitsArt) {
    setzeMetadaten("Datum", deutscheForm(muster), laengeOhneHochkomma(muster));
}

FormatDefinitionDatum::FormatDefinitionDatum(const DatumFormatRecord& r)
    : FormatDefinitionDatum(text(r.muster), r.zusatzPruefung, r.teilbekanntheitsArt) {}

// Assigning by key overwrites earlier entries, so a derived constructor can call this again after
// the base constructor has run.
void FormatDefinitionDatum::setzeMetadaten(const std::string& feldtyp, const std::string& format, int32_t laenge) {
    m_werte[MetaFeld::KEY_Feldtyp] = feldtyp;
    m_werte[MetaFeld::KEY_Format] = format;
    m_werte[MetaFeld::KEY_MinLaenge] = laenge;
    m_werte[MetaFeld::KEY_MaxLaenge] = laenge;
}

const boost::any* FormatDefinitionDatum::getWert(const std::string& schluessel) const {
    return suche(m_werte, schluessel);
}

// Day and month letters are first reduced and then widened, so d.M.yyyy and dd.MM.yyyy both end as
// TT.MM.JJJJ. The a must come last: replaced before the M step, its AM/PM would turn into AMM/PMM.
std::string FormatDefinitionDatum::getAnzeigeMuster(const std::string& muster) {
    std::string m = muster;
    boost::algorithm::replace_all(m, "dd", "d");
    boost::algorithm::replace_all(m, "d", "TT");
    boost::algorithm::replace_all(m, "MM", "M");
    std::replace(m.begin(), m.end(), 'y', 'J');
    boost::algorithm::replace_all(m, "M", "MM");
    boost::algorithm::replace_all(m, "a", "AM/PM");
    return m;
}

int32_t FormatDefinitionDatum::meldeDatumsFehler(const FeldPruefKontext& kontext, const std::string& anzeigeMuster,
                                                 int32_t code, const std::string& errorKey) const {
    // The placeholder comes from a virtual call, so the range format gets its own one filled in by
    // the same code.
    std::string meldung = getDefaultFehlerLookup().getFehlertext(code);
    boost::algorithm::replace_all(meldung, getMusterPlatzhalter(), anzeigeMuster);
    return meldeFormalenFehler(errorKey, meldung, kontext);
}

int32_t FormatDefinitionDatum::validiere(const FeldPruefKontext& kontext, const IMetaDataValidierung& meta) const {
    const DarstellungsInformation* darstellung = kontext.getDarstellungsInformation();
    if (ValidationLogger* logger = kontext.getLogger(); logger != nullptr && logger->isDebugEnabled()) {
        logger->debug("Validiere Datum <###> .");
    }
    const std::string muster = darstellung ? darstellung->passeDatumMusterAn(m_muster) : m_muster;
    const std::string anzeige = getAnzeigeMuster(muster);
    DatumsPaar paar(kontext.getWert(), muster);
    passeWertAn(paar, m_muster, darstellung ? darstellung->brauchtAbschliessendenPunkt(m_muster) : 0,
                meta.getVZJahr());
    // The order matters: a readable shape first, then the rule on unknown parts, then their
    // replacement, so that parseDatum below works on the completed pair.
    if (istTeilbekannt()) {
        if (!istParsebar(paar)) {
            return meldeDatumsFehler(kontext, anzeige, 51, IFormaleFehlerConstants::datumFormatFalsch);
        }
        // A result other than 0 is itself the code whose text is reported, here without filling in
        // a pattern.
        const int32_t regel = pruefeTeilbekanntesDatum(paar, m_teilbekanntheitsArt);
        if (regel != 0) {
            return meldeFormalenFehler(IFormaleFehlerConstants::datumFalsch,
                                       getDefaultFehlerLookup().getFehlertext(regel), kontext);
        }
        std::vector<DatumsBestandteil> ersetzt;
        ersetzeUnbekannteBestandteile(paar, ersetzt);
    }
    Zeitpunkt datum;
    // Only std::runtime_error and types derived from it count as a wrong format; other exceptions
    // leave this method.
    try {
        datum = parseDatum(paar);
    } catch (const std::runtime_error&) {
        return meldeDatumsFehler(kontext, anzeige, 51, IFormaleFehlerConstants::datumFormatFalsch);
    }
    // Tested before the 1583 limit, so 01.01.1500 gives code 53 with the additional check and code
    // 52 without it.
    if (m_zusatzPruefung && datum.date().year() < 1900) {
        return meldeDatumsFehler(kontext, anzeige, 53, IFormaleFehlerConstants::datumFalsch);
    }
    if (vor1583(datum)) {
        return meldeDatumsFehler(kontext, anzeige, 52, IFormaleFehlerConstants::datumFalsch);
    }
    return 0;
}

std::string FormatDefinitionDatum::konvertiere(const std::string& wert, const DarstellungsInformation& darstellung,
                                               bool inDarstellung, const IDefdatenSteuernummer*) const {
    if (wert.empty()) {
        return wert;
    }
    return inDarstellung ? darstellung.datumInDarstellung(wert, m_muster, istTeilbekannt())
                         : darstellung.datumAusDarstellung(wert, m_muster, istTeilbekannt());
}

// Both values are read with the stored pattern, so they must be in stored form, not in
// presentation form.
int32_t FormatDefinitionDatum::vergleiche(const std::string& a, const std::string& b) const {
    return vorzeichen(getVergleichszeitpunkt(DatumsPaar(a, m_muster)), getVergleichszeitpunkt(DatumsPaar(b, m_muster)));
}

FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const DatumBereichFormatRecord& r)
    : FormatDefinitionDatum(text(r.muster), r.zusatzPruefung, 0), m_trenner(text(r.trenner)),
      m_bereichsArt(r.bereichsArt) {
    // With dd.MM.yyyy and a hyphen as separator the format becomes TT.MM.JJJJ-TT.MM.JJJJ and both
    // lengths 21, replacing the 10 set by the base constructor.
    const std::string ganz = getMuster() + m_trenner + getMuster();
    setzeMetadaten("DatumBereich", deutscheForm(ganz), static_cast<int32_t>(ganz.size()));
}

int32_t FormatDefinitionDatumBereich::validiere(const FeldPruefKontext& kontext,
                                                const IMetaDataValidierung& meta) const {
    const DarstellungsInformation* darstellung = kontext.getDarstellungsInformation();
    const std::string& wert = kontext.getWert();
    const std::string muster = darstellung ? darstellung->passeDatumMusterAn(getMuster()) : getMuster();
    const std::string trenner = darstellung ? darstellung->getDatumBereichTrenner(m_trenner) : m_trenner;
    const std::string anzeige = getAnzeigeMuster(muster + trenner + muster);
    // An empty separator would be found at position 0 of any value, so the test is left out then
    // and the split below decides.
    if (!trenner.empty() && wert.find(trenner) == std::string::npos) {
        return meldeDatumsFehler(kontext, anzeige, 64, IFormaleFehlerConstants::datumBereichTrennerFehlt);
    }
    const auto teile = teileDatumBereich(wert, trenner);
    if (teile.first.empty() || teile.second.empty()) {
        return meldeDatumsFehler(kontext, anzeige, 64, IFormaleFehlerConstants::datumBereichFormatFalsch);
    }
    const int32_t punkt = darstellung ? darstellung->brauchtAbschliessendenPunkt(getMuster()) : 0;
    const auto paare = zerlegeDatumBereich(wert, trenner, muster, punkt, meta.getVZJahr(), m_bereichsArt);
    Zeitpunkt anfang;
    Zeitpunkt ende;
    try {
        anfang = parseDatum(paare.first);
        ende = parseDatum(paare.second);
    } catch (const std::runtime_error&) {
        return meldeDatumsFehler(kontext, anzeige, 64, IFormaleFehlerConstants::datumBereichFormatFalsch);
    }
    // Equal ends pass, so a range may start and end on the same day.
    if (ende < anfang) {
        return meldeDatumsFehler(kontext, anzeige, 65, IFormaleFehlerConstants::datumBereichNichtGueltig);
    }
    // Testing the start is enough, as the end is known not to be earlier. The 1583 limit needs no
    // test in this branch, because 1900 is stricter.
    if (hatZusatzPruefung()) {
        return anfang.date().year() < 1900
                   ? meldeDatumsFehler(kontext, anzeige, 67, IFormaleFehlerConstants::datumBereichDatumFalsch)
                   : 0;
    }
    return vor1583(anfang) ? meldeDatumsFehler(kontext, anzeige, 66, IFormaleFehlerConstants::datumBereichDatumFalsch)
                           : 0;
}

std::string FormatDefinitionDatumBereich::konvertiere(const std::string& wert,
                                                      const DarstellungsInformation& darstellung, bool inDarstellung,
                                                      const IDefdatenSteuernummer*) const {
    if (wert.empty()) {
        return wert;
    }
    return inDarstellung ? darstellung.datumBereichInDarstellung(wert, getMuster(), m_trenner, m_bereichsArt)
                         : darstellung.datumBereichAusDarstellung(wert, getMuster(), m_trenner, m_bereichsArt);
}

// Ranges are ordered by their start alone: two with the same start give 0 whatever their ends. The
// qualified call avoids virtual dispatch, which would come back here and recurse without end.
int32_t FormatDefinitionDatumBereich::vergleiche(const std::string& a, const std::string& b) const {
    return FormatDefinitionDatum::vergleiche(teileDatumBereich(a, m_trenner).first,
                                             teileDatumBereich(b, m_trenner).first);
}

DatumBereich::DatumBereich(const Zeitpunkt& von, const Zeitpunkt& bis, const ValidationLogger& logger)
    : m_von(von), m_bis(bis), m_logger(logger) {
    // A reversed range is accepted and merely makes istGueltig false.
    if (von.is_not_a_date_time() || bis.is_not_a_date_time()) {
        throw std::runtime_error("Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
}

// With days as numbers, 1 to 5 and 5 to 9 overlap, as 5 >= 5 and 9 >= 1; 1 to 4 and 5 to 9 do not,
// as 4 >= 5 fails. A reversed range does not even overlap itself.
bool DatumBereich::ueberschneidet(const DatumBereich& a, const DatumBereich& b) {
    return a.istGueltig() && b.istGueltig() && a.m_bis >= b.m_von && b.m_bis >= a.m_von;
}

// False for an empty list. A valid range that is itself in the list matches itself, so a caller
// looking for other ranges must leave it out.
bool DatumBereich::ueberschneidetEinen(const DatumBereich& a, const std::vector<DatumBereich>& liste) {
    return std::any_of(liste.begin(), liste.end(), [&a](const DatumBereich& b) { return ueberschneidet(a, b); });
}

} // namespace sorvikrules_52_0
