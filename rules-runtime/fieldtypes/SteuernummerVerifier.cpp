/*
 * Validates the 13-digit tax number and converts it to and from the layout of its state, using
 * definitions supplied by the caller. The internal form is four tax office digits, a fixed 0,
 * seven digits split into district and distinguishing number, and the check digit. Validation
 * looks up layout, exclusion patterns and check-digit procedure by the first two digits.
 * Conversion to the presentation form validates first, while the opposite direction checks only
 * layout and state prefix. Incomplete definitions raise exceptions during validation instead of
 * yielding an error id.
 */
#include "rules-runtime/fieldtypes/SteuernummerVerifier.h"

#include "rules-runtime/core/interfaces/IDefdatenSteuernummer.h"
#include "rules-runtime/core/interfaces/IFormatierung.h"
#include "rules-runtime/core/interfaces/IPruefziffernverfahrenDefinition.h"
#include "rules-runtime/fieldtypes/Pruefziffernverfahren.h"

#include <boost/lexical_cast.hpp>

#include <algorithm>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace sorvikrules_52_0 {

const std::string STEUERNUMMER_UNGUELTIG_MELDUNG =
    "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";
const std::string STEUERNUMMER_INTERNES_FORMAT = "([0-9]{2})([0-9]{2})0[0-9]{8}";

namespace {

const std::string TRENNER = "@";
const std::string NUR_GUELTIGE_KONVERTIEREN = "Konvertiere nur gültige Steuernummmern.";
const std::string OHNE_DEFINITIONEN =
    "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige defdatenSteuernummer! "
    "(IMetafeld::convert)";

// Reads the text as a number; a text that yields none leaves the start value.
int32_t leseZahl(const std::string& text, int32_t anfangswert) {
    // Reading is decimal and stops at the first character that is not part of a number, so "0812"
    // gives 812. The classic locale keeps the global locale's digit grouping out of it.
    std::istringstream leser(text);
    leser.imbue(std::locale::classic());
    int32_t wert = 0;
    return (leser >> wert) ? wert : anfangswert;
}

// The exception for a missing layout leaves pruefe, but konvertiereInIntern turns it into its
// ordinary error result.
const IFormatierung& formatierungVon(const IDefdatenSteuernummer& definitionen, uint32_t landPrefix) {
    const IFormatierung* formatierung = definitionen.getFormatierung(landPrefix);
    if (formatierung == nullptr) {
        throw std::runtime_error("Fuer die Bundeslandnummer " + std::to_string(landPrefix) +
                                 " ist keine Formatierung der Steuernummer definiert.");
    }
    return *formatierung;
}

uint32_t pruefeNegativmuster(const std::string& wert, const IDefdatenSteuernummer& definitionen,
                             uint32_t landPrefix) {
    const NegativmusterListe* liste = definitionen.getNegativmuster(landPrefix);
    if (liste == nullptr) {
        return 0;
    }
    const NegativmusterListe kopie = *liste;
    for (const auto& eintrag : kopie) {
        bool trifft = false;
        try {
            // Pattern anchors at both ends, so an entry hits only if it describes all 13 digits.
            // It is compiled anew on each call and not kept in a cache.
            const Pattern negativ(eintrag.first);
            Pattern::Matcher matcher(negativ, wert);
            trifft = matcher.matches();
        } catch (const std::runtime_error&) {
            throw std::runtime_error("Das Negativmuster \"" + eintrag.first + "\" hat eine ungueltige Syntax.");
        }
        if (trifft) {
            return 1004;
        }
    }
    return 0;
}

// Selects the procedure by its exact name. An unknown name counts as a mismatch, which the caller
// reports as 1005.
bool pruefzifferPasst(const IPruefziffernverfahrenDefinition& verfahren, const std::string& wert,
                      int32_t pruefziffer) {
    const std::string& name = verfahren.getBezeichnung();
    const std::vector<uint32_t>& faktoren = verfahren.getFaktoren();
    if (name == "11er-Verfahren") {
        return pruefe11erVerfahren(wert, pruefziffer, faktoren);
    }
    if (name == "2er-Verfahren") {
        return pruefe2erVerfahren(wert, pruefziffer, faktoren, verfahren.getSummanden());
    }
    if (name == "modifiziertes 11er-Verfahren") {
        return pruefeModifiziertes11erVerfahren(wert, pruefziffer, faktoren);
    }
    if (name == "11er-Verfahren-NRW") {
        return pruefe11erVerfahrenNRW(wert, pruefziffer, faktoren);
    }
    return false;
}

const Pattern& internesFormat() {
    static const Pattern muster(STEUERNUMMER_INTERNES_FORMAT);
    return muster;
}

} // namespace

const SteuernummerVerifier& SteuernummerVerifier::getInstanz() {
    static const SteuernummerVerifier instanz;
    return instanz;
}

uint32_t SteuernummerVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer* definitionen) const {
    const Pattern& muster = internesFormat();
    Pattern::Matcher matcher(muster, wert);
    if (!matcher.matches()) {
        return 1001;
    }
    if (definitionen == nullptr) {
        return 0;
    }
    // For 2815012345678 the groups are "28" and "15", which gives office number 2815.
    const int32_t finanzamt = leseZahl(matcher.group(1) + matcher.group(2), -1);
    return pruefeInternesFormat(wert, definitionen, muster, definitionen->istFinanzamtsnummerBekannt(finanzamt));
}

// The checks run in the order of their ids, and the first failure decides: shape, tax office,
// district, exclusion patterns, check digit. The caller decides whether the office is known, so a
// number without a regular office can use the same path.
uint32_t SteuernummerVerifier::pruefeInternesFormat(const std::string& wert,
                                                    const IDefdatenSteuernummer* definitionen,
                                                    const Pattern& muster, bool finanzamtBekannt) const {
    if (definitionen == nullptr) {
        return 0;
    }
    Pattern::Matcher matcher(muster, wert);
    if (!matcher.matches()) {
        return 1001;
    }
    // A pattern without groups yields two empty texts, so the number stays -1 and the procedure
    // lookup later receives that value converted to unsigned.
    const int32_t finanzamt = leseZahl(matcher.group(1) + matcher.group(2), -1);
    if (!finanzamtBekannt) {
        return 1002;
    }
    // The state prefix comes from a pattern of its own because the one passed in need not have any
    // groups.
    static const Pattern prefixMuster("([0-9]{2})[0-9]{11}");
    Pattern::Matcher prefixMatcher(prefixMuster, wert);
    if (!prefixMatcher.matches()) {
        return 1002;
    }
    const auto landPrefix = static_cast<uint32_t>(leseZahl(prefixMatcher.group(1), -1));

    const IFormatierung& formatierung = formatierungVon(*definitionen, landPrefix);
    // The district starts at position 5, behind the office digits and the fixed 0. With three
    // district places, 2815012345678 gives 123. The limit of eight is what remains of the 13
    // digits.
    const std::size_t stellenBezirk = std::min<std::size_t>(wert.size() - 5, formatierung.getStellenBezirk());
    const int32_t bezirk = leseZahl(wert.substr(5, stellenBezirk), -1);
    // Only a district that reads as zero, such as "000", is refused here; a layout with no
    // district places yields -1 and passes on.
    if (bezirk == 0) {
        return 1003;
    }
    if (pruefeNegativmuster(wert, *definitionen, landPrefix) != 0) {
        return 1004;
    }
    const IPruefziffernverfahrenDefinition* verfahren =
        definitionen->getPruefziffernverfahren(landPrefix, static_cast<uint32_t>(finanzamt), bezirk);
    if (verfahren == nullptr) {
        throw std::runtime_error("Fuer die Bundeslandnummer " + std::to_string(landPrefix) +
                                 " ist kein Pruefziffernverfahren definiert.");
    }
    // Twelve factors cover positions 0 to 11. With more, pruefe11erVerfahren would add the check
    // digit itself to the sum; with fewer, digits would go unchecked.
    if (verfahren->getFaktoren().size() != 12) {
        throw std::runtime_error(
            "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12.");
    }
    const int32_t pruefziffer = leseZahl(wert.substr(12, 1), 0);
    return pruefzifferPasst(*verfahren, wert, pruefziffer) ? 0 : 1005;
}

// The five ids share one message. Exceptions that pruefe raises for incomplete definitions pass
// through.
std::string SteuernummerVerifier::getFehlertext(const std::string& wert,
                                                const IDefdatenSteuernummer* definitionen) const {
    const uint32_t code = pruefe(wert, definitionen);
    return (code >= 1001 && code <= 1005) ? STEUERNUMMER_UNGUELTIG_MELDUNG : std::string();
}

// With two office, three district and four distinguishing places, "/" after office and district
// and the other texts empty, the result is ([0-9]{2})/([0-9]{3})/([0-9]{4})([0-9]{1})@([0-9]{2}).
// States with the same layout share one entry.
const Pattern& SteuernummerVerifier::erzeugeDarstellungsmuster(const IFormatierung& f) const {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << f.getTextVorFinanzamt() << "([0-9]{" << f.getStellenFinanzamt() << "})" << f.getTextNachFinanzamt()
         << "([0-9]{" << f.getStellenBezirk() << "})" << f.getTextNachBezirk() << "([0-9]{"
         << f.getStellenUnterscheidungsnummer() << "})" << f.getTextVorPruefziffer() << "([0-9]{1})@([0-9]{2})";
    const std::string muster = text.str();
    // The cache is filled from const methods of the shared instance, so lookup and insertion need
    // the lock. The reference stays valid afterwards because std::map does not move its nodes and
    // nothing is erased.
    std::lock_guard<std::mutex> sperre(mutex_);
    auto it = musterCache_.find(muster);
    if (it == musterCache_.end()) {
        it = musterCache_.emplace(muster, Pattern(muster)).first;
    }
    return it->second;
}

// Restores the office digits that a layout leaves out. For state 28, two shown digits "15" keep
// "28" and give 2815; three shown digits "815" keep only "2" and give 2815 again; four shown
// digits keep nothing.
std::string SteuernummerVerifier::bildeFinanzamtsnummer(int32_t landPrefix, const std::string& finanzamtTeil,
                                                        uint32_t stellenFinanzamt) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << landPrefix;
    std::string prefix = text.str();
    // The first condition protects the unsigned subtraction, which would wrap around for more than
    // four places.
    if (stellenFinanzamt <= 4 && prefix.size() > 4 - stellenFinanzamt) {
        prefix.resize(4 - stellenFinanzamt);
    }
    return prefix + finanzamtTeil;
}

KonvertierungsErgebnis SteuernummerVerifier::konvertiereInIntern(const std::string& wert,
                                                                 const IDefdatenSteuernummer* definitionen) const {
    if (definitionen == nullptr) {
        throw std::runtime_error(OHNE_DEFINITIONEN);
    }
    const std::size_t at = wert.find(TRENNER);
    // A missing separator is treated as wrong use and throws, whereas a malformed number or prefix
    // behind it only returns the error result.
    if (at == std::string::npos) {
        throw std::runtime_error("Der uebergebene String \"" + wert +
                                 "\" muss neben der Steuernummer in Oberflaechendarstellung, "
                                 "getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten.");
    }
    const KonvertierungsErgebnis fehler{wert, STEUERNUMMER_UNGUELTIG_MELDUNG};
    if (at + 1 == wert.size()) {
        return fehler;
    }
    const std::string landText = wert.substr(at + 1);
    int32_t landPrefix = 0;
    try {
        // Unlike leseZahl, lexical_cast demands that the whole text is a number, so "28x" fails
        // here.
        landPrefix = boost::lexical_cast<int32_t>(landText);
    } catch (const boost::bad_lexical_cast&) {
        return fehler;
    }
    try {
        const IFormatierung& formatierung = formatierungVon(*definitionen, static_cast<uint32_t>(landPrefix));
        const Pattern& muster = erzeugeDarstellungsmuster(formatierung);
        Pattern::Matcher matcher(muster, wert);
        if (!matcher.matches()) {
            return fehler;
        }
        const std::string finanzamt =
            bildeFinanzamtsnummer(landPrefix, matcher.group(1), formatierung.getStellenFinanzamt());
        // The composed office number must belong to the state named after the '@'. If three digits
        // are shown, "915@28" composes to 2915, whose "29" contradicts "28".
        if (finanzamt.size() < 2 || finanzamt.compare(0, 2, landText) != 0) {
            return fehler;
        }
        // The fixed 0 of the internal form is inserted here: "15/123/45678@28" becomes 2815 + 0 +
        // 123 + 4567 + 8 = 2815012345678. Whether the check digit fits is left to pruefe.
        return {finanzamt + "0" + matcher.group(2) + matcher.group(3) + matcher.group(4), ""};
    } catch (const std::runtime_error&) {
        return fehler;
    }
}

KonvertierungsErgebnis SteuernummerVerifier::konvertiereInDarstellung(
    const std::string& wert, const IDefdatenSteuernummer* definitionen) const {
    if (definitionen == nullptr) {
        throw std::runtime_error(OHNE_DEFINITIONEN);
    }
    const std::string fehlertext = getFehlertext(wert, definitionen);
    // An invalid value comes back unchanged with a message, so the cuts below work on 13 digits.
    if (!fehlertext.empty() && fehlertext != "null") {
        return {wert, NUR_GUELTIGE_KONVERTIEREN};
    }
    const std::string landText = wert.substr(0, 2);
    const auto landPrefix = static_cast<uint32_t>(leseZahl(landText, -1));
    const IFormatierung& f = formatierungVon(*definitionen, landPrefix);
    const std::size_t stellenFa = f.getStellenFinanzamt();
    const std::size_t stellenBezirk = f.getStellenBezirk();
    const std::size_t stellenUnterscheidung = f.getStellenUnterscheidungsnummer();
    // This must come before 4 - stellenFa, which is unsigned and would wrap around.
    if (stellenFa > 4) {
        throw std::out_of_range("Die Formatierung zeigt mehr als vier Stellen der Finanzamtsnummer.");
    }
    // The reverse of the example in konvertiereInIntern: 2815012345678 with 2, 3 and 4 places is
    // cut into 15, 123, 4567 and 8 and gives "15/123/45678@28". The last cut takes everything
    // left, which is just the check digit when district and distinguishing places add up to seven.
    return {f.getTextVorFinanzamt() + wert.substr(4 - stellenFa, stellenFa) + f.getTextNachFinanzamt() +
                wert.substr(5, stellenBezirk) + f.getTextNachBezirk() +
                wert.substr(5 + stellenBezirk, stellenUnterscheidung) + f.getTextVorPruefziffer() +
                wert.substr(5 + stellenBezirk + stellenUnterscheidung) + TRENNER + landText,
            ""};
}

const BundessteuernummerVerifier& BundessteuernummerVerifier::getInstanz() {
    static const BundessteuernummerVerifier instanz;
    return instanz;
}

// Passes the office as known, so no office lookup takes place, and folds every error id of the
// shared check into 301. Exceptions for incomplete definitions still reach the caller.
uint32_t BundessteuernummerVerifier::pruefe(const std::string& wert,
                                            const IDefdatenSteuernummer* definitionen) const {
    static const Pattern muster("91160[0-9]{8}");
    return SteuernummerVerifier::getInstanz().pruefeInternesFormat(wert, definitionen, muster, true) != 0 ? 301 : 0;
}

const LaenderkuerzelVerifier& LaenderkuerzelVerifier::getInstanz() {
    static const LaenderkuerzelVerifier instanz;
    return instanz;
}

// Without definitions there is no list to ask, so the value counts as valid.
uint32_t LaenderkuerzelVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer* definitionen) const {
    return (definitionen != nullptr && !definitionen->istBundeslandGueltig(wert)) ? 801 : 0;
}

} // namespace sorvikrules_52_0
