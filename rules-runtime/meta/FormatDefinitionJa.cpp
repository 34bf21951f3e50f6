/*
 * Checks and converts fields that hold one fixed text for yes, or one of two texts for yes and no.
 * Each format keeps its own texts from the record, and a presentation can override them.
 * Validation accepts the texts in force for the presentation, while conversion translates between
 * these and the format's own.
 */
#include "rules-runtime/meta/FormatDefinitionJa.h"

#include "rules-runtime/core/values/DarstellungsInformation.h"
#include "rules-runtime/core/facades/FeldPruefKontext.h"
#include "rules-runtime/core/facades/FormalFehlerMeldung.h"
#include "rules-runtime/core/model/MetaFeld.h"
#include "rules-runtime/meta/DefaultFehlerLookup.h"
#include "rules-runtime/meta/MetaRecords.h"

#include <boost/algorithm/string/replace.hpp>

#include <algorithm>

namespace sorvikrules_52_0 {

namespace {

// Marks a presentation text as not given; the comparison is by content. It lives at namespace
// scope because the helpers below return references to it.
const std::string NULL_TEXT = "null";

std::string text(const char* t) {
    return t ? std::string(t) : std::string();
}

// The presentation text when the caller gave one, else the format's own.
const std::string& inKraft(const std::string& darstellung, const std::string& eigener) {
    return darstellung == NULL_TEXT ? eigener : darstellung;
}

const std::string& darstellungWahr(const FeldPruefKontext& k) {
    const auto* d = k.getDarstellungsInformation();
    return d ? d->getWertWahr() : NULL_TEXT;
}

const std::string& darstellungFalsch(const FeldPruefKontext& k) {
    const auto* d = k.getDarstellungsInformation();
    return d ? d->getWertFalsch() : NULL_TEXT;
}


} // namespace

FormatDefinitionJa::FormatDefinitionJa(const JaFormatRecord& r) : m_wertWahr(text(r.wertWahr)) {
    // There is one accepted text, so its size is both the minimum and the maximum length.
    const auto laenge = static_cast<int32_t>(m_wertWahr.size());
    m_werte[MetaFeld::KEY_Feldtyp] = std::string("Ja");
    m_werte[MetaFeld::KEY_WertWahr] = m_wertWahr;
    m_werte[MetaFeld::KEY_MinLaenge] = laenge;
    m_werte[MetaFeld::KEY_MaxLaenge] = laenge;
}

const boost::any* FormatDefinitionJa::getWert(const std::string& schluessel) const {
    return suche(m_werte, schluessel);
}

int32_t FormatDefinitionJa::validiere(const FeldPruefKontext& kontext, const IMetaDataValidierung&) const {
    // An override replaces the format's own text: with own text 1 and presentation text X, the
    // value X passes and 1 is reported.
    const std::string& wahr = inKraft(darstellungWahr(kontext), m_wertWahr);
    if (kontext.getWert() == wahr) {
        return 0;
    }
    const std::string meldung = boost::algorithm::replace_all_copy(getDefaultFehlerLookup().getFehlertext(50), "<trueValue>", wahr);
    return meldeFormalenFehler(IFormaleFehlerConstants::feldJaFalsch, meldung, kontext);
}

std::string FormatDefinitionJa::konvertiere(const std::string& wert, const DarstellungsInformation& darstellung,
                                            bool inDarstellung, const IDefdatenSteuernummer*) const {
    // Without an override both forms are the same. Otherwise a value that is not empty is replaced
    // without being compared, since this format knows just one text.
    if (wert.empty() || darstellung.getWertWahr() == NULL_TEXT) {
        return wert;
    }
    return inDarstellung ? darstellung.getWertWahr() : m_wertWahr;
}

FormatDefinitionJaNein::FormatDefinitionJaNein(const JaNeinFormatRecord& r)
    : m_wertWahr(text(r.wertWahr)), m_wertFalsch(text(r.wertFalsch)) {
    const auto ja = static_cast<int32_t>(m_wertWahr.size());
    const auto nein = static_cast<int32_t>(m_wertFalsch.size());
    m_werte[MetaFeld::KEY_Feldtyp] = std::string("JaNein");
    m_werte[MetaFeld::KEY_WertWahr] = m_wertWahr;
    m_werte[MetaFeld::KEY_WertFalsch] = m_wertFalsch;
    // The two texts may differ in length: Ja and Nein give a minimum of 2 and a maximum of 4.
    m_werte[MetaFeld::KEY_MinLaenge] = std::min(ja, nein);
    m_werte[MetaFeld::KEY_MaxLaenge] = std::max(ja, nein);
}

const boost::any* FormatDefinitionJaNein::getWert(const std::string& schluessel) const {
    return suche(m_werte, schluessel);
}

int32_t FormatDefinitionJaNein::validiere(const FeldPruefKontext& kontext, const IMetaDataValidierung&) const {
    // Each text is resolved separately, so a presentation may override one and leave the other as
    // the format has it.
    const std::string& wahr = inKraft(darstellungWahr(kontext), m_wertWahr);
    const std::string& falsch = inKraft(darstellungFalsch(kontext), m_wertFalsch);
    if (kontext.getWert() == wahr || kontext.getWert() == falsch) {
        return 0;
    }
    const std::string meldung =
        boost::algorithm::replace_all_copy(boost::algorithm::replace_all_copy(getDefaultFehlerLookup().getFehlertext(49), "<trueValue>", wahr), "<falseValue>", falsch);
    return meldeFormalenFehler(IFormaleFehlerConstants::feldJaNeinFalsch, meldung, kontext);
}

std::string FormatDefinitionJaNein::konvertiere(const std::string& wert, const DarstellungsInformation& darstellung,
                                                bool inDarstellung, const IDefdatenSteuernummer*) const {
    if (wert.empty()) {
        return wert;
    }
    const std::string& ja = darstellung.getWertWahr();
    const std::string& nein = darstellung.getWertFalsch();
    // The tests below read wert, not ergebnis, so swapped texts are not converted twice: with own
    // texts 1 and 2 shown as 2 and 1, the value 1 becomes 2 and stays 2. A value matching neither
    // text is returned unchanged.
    std::string ergebnis = wert;
    if (inDarstellung) {
        if (ja != NULL_TEXT && wert == m_wertWahr) {
            ergebnis = ja;
        }
        if (nein != NULL_TEXT && wert == m_wertFalsch) {
            ergebnis = nein;
        }
    } else {
        if (ja != NULL_TEXT && wert == ja) {
            ergebnis = m_wertWahr;
        }
        if (nein != NULL_TEXT && wert == nein) {
            ergebnis = m_wertFalsch;
        }
    }
    return ergebnis;
}

// Yes sorts before no: a yes and b no give 0 - 1 = -1. Whatever is not the yes text, including an
// empty value, ranks as no, so two such values give 0.
int32_t FormatDefinitionJaNein::vergleiche(const std::string& a, const std::string& b) const {
    return static_cast<int32_t>(b == m_wertWahr) - static_cast<int32_t>(a == m_wertWahr);
}

} // namespace sorvikrules_52_0
