/*
 * Checks and converts values of predefined types by handing them to the verifier that
 * getFeldtypVordefiniert returns for the type name. FeldtypVordefiniertBeschreibung talks to the
 * verifier and picks the error key; FormatDefinitionVordefiniert puts the format interface on top,
 * reports verifier errors and adds a length check. A value in presentation form is converted
 * before it is checked. If that conversion fails, the error is reported inside the bridge, and the
 * result tells validiere not to report it again.
 */
#include "rules-runtime/meta/FormatDefinitionVordefiniert.h"

#include "rules-runtime/core/values/DarstellungsInformation.h"
#include "rules-runtime/core/facades/FeldPruefKontext.h"
#include "rules-runtime/core/facades/FormalFehlerMeldung.h"
#include "rules-runtime/core/model/MetaFeld.h"
#include "rules-runtime/core/support/RuntimeStringUtils.h"
#include "rules-runtime/core/support/RuntimeUtf8.h"
#include "rules-runtime/fieldtypes/FeldtypNamen.h"
#include "rules-runtime/meta/IFormaleFehlerConstants.h"
#include "rules-runtime/meta/MetaRecords.h"

#include <boost/algorithm/string/replace.hpp>

#include <locale>
#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

using K = IFormaleFehlerConstants;

constexpr uint32_t TESTNUMMER = 705;

bool istKonvertierungsTyp(const std::string& typName) {
    return typName == FeldtypNamen::Steuernummer || typName == FeldtypNamen::Bundessteuernummer ||
           typName == FeldtypNamen::EinheitswertAktenzeichen;
}

// Without settings the value is taken to be in internal form already.
bool konvertierungEin(const DarstellungsInformation* darstellung) {
    return darstellung != nullptr && darstellung->istKonvertiereSteuernummer();
}

} // namespace

// ---- FeldtypVordefiniertBeschreibung ----

FeldtypVordefiniertBeschreibung::FeldtypVordefiniertBeschreibung(std::string typName)
    : m_typName(std::move(typName)),
      m_errorKeys{
          {FeldtypNamen::EMail, K::ungueltigeEmail},
          {FeldtypNamen::BIC, K::ungueltigeBIC},
          {FeldtypNamen::IBAN, K::ungueltigeIBAN},
          {FeldtypNamen::DATUM_MMJJ, K::ungueltigesDatumMMJJ},
          {FeldtypNamen::DATUM_TTMMJJ, K::ungueltigesDatumTTMMJJ},
          {FeldtypNamen::IDNr, K::ungueltigeIDNummer},
          {FeldtypNamen::UStIdNr, K::ungueltigeUStIDNr},
          {FeldtypNamen::Steuernummer, K::ungueltigeSteuernummer},
          {FeldtypNamen::EinheitswertAktenzeichen, K::ungueltigesEinheitswertAktenzeichen},
          {FeldtypNamen::Bundesfinanzamtsnummer, K::ungueltigeBundesfinanzamtsnummer},
          {FeldtypNamen::Laenderkuerzel, K::ungueltigesLaenderkuerzel},
          {FeldtypNamen::Bundessteuernummer, K::ungueltigeBundessteuernummer},
          {FeldtypNamen::deutscheUStIdNr, K::ungueltigeDeutscheUStIDNr},
          {FeldtypNamen::WirtschaftsIdentifikationsnummer, K::ungueltigeWirtschaftsIdentifikationsnummer},
          {FeldtypNamen::StrafAktenzeichen, K::ungueltigesStrafAktenzeichen},
          {FeldtypNamen::WirtschaftsIdentifikationsnummerU, K::ungueltigeWirtschaftsIdentifikationsnummerU},
          {FeldtypNamen::IBANinternational, K::ungueltigeIBANinternational},
      } {}

bool FeldtypVordefiniertBeschreibung::hatKonvertierung() const { return istKonvertierungsTyp(m_typName); }

// The test number is asked first, so its key comes back even for a type without an entry. An
// unknown type name is not refused by the constructor but throws here, when its key is needed.
// Other ids, 0 included, give the type's key.
const std::string& FeldtypVordefiniertBeschreibung::getErrorKey(uint32_t fehlerId) const {
    if (fehlerId == TESTNUMMER) {
        return K::testIDNummer;
    }
    const auto it = m_errorKeys.find(m_typName);
    if (it == m_errorKeys.end()) {
        throw std::runtime_error("Der vordefinierte Feldtyp '" + m_typName + "' wird nicht unterstuetzt.");
    }
    return it->second;
}

VordefiniertPruefErgebnis FeldtypVordefiniertBeschreibung::pruefe(const FeldPruefKontext& kontext) const {
    const IDefdatenSteuernummer* definitionen = kontext.getDefdatenSteuernummer();
    const IFeldtypVordefiniert& verifier = getFeldtypVordefiniert(m_typName);
    // The conversion overwrites the value in the copy, so the caller's context keeps the text as
    // entered, and validiere reports with that.
    FeldPruefKontext kopie = kontext;
    if (hatKonvertierung() && konvertierungEin(kontext.getDarstellungsInformation())) {
        KonvertierungsErgebnis intern = verifier.konvertiereInIntern(kopie.getWert(), definitionen);
        if (!istNullOderLeer(intern.meldung)) {
            // The converter's own text is reported under the type's key, and the verifier does not
            // run on a value that could not be converted. The false in the result marks rueckgabe
            // as the finished answer.
            const int32_t gemeldet = meldeFormalenFehler(getErrorKey(0), intern.meldung, kopie);
            return {0, static_cast<uint32_t>(gemeldet), false};
        }
        kopie.setWert(std::move(intern.wert));
    }
    return {verifier.pruefe(kopie.getWert(), definitionen), 1, true};
}

// Neither converts nor reports, so the value must come in internal form.
VordefiniertPruefErgebnis FeldtypVordefiniertBeschreibung::pruefeWert(const std::string& wert,
                                                                      const IDefdatenSteuernummer* definitionen) const {
    return {getFeldtypVordefiniert(m_typName).pruefe(wert, definitionen), 1, true};
}

KonvertierungsErgebnis FeldtypVordefiniertBeschreibung::konvertiere(const std::string& wert,
                                                                    const DarstellungsInformation& darstellung,
                                                                    bool inDarstellung,
                                                                    const IDefdatenSteuernummer* definitionen) const {
    // Values with nothing to convert come back with an empty message and without asking the
    // verifier: an empty value, a type such as IBAN, or any value while the setting is off.
    if (wert.empty() || !hatKonvertierung() || !darstellung.istKonvertiereSteuernummer()) {
        return {wert, ""};
    }
    const IFeldtypVordefiniert& verifier = getFeldtypVordefiniert(m_typName);
    return inDarstellung ? verifier.konvertiereInDarstellung(wert, definitionen)
                         : verifier.konvertiereInIntern(wert, definitionen);
}

// ---- FormatDefinitionVordefiniert ----

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const VordefiniertFormatRecord& record)
    : FormatDefinitionVordefiniert(record.minLaenge, record.maxLaenge, record.typName ? record.typName : "") {}

// The limits are also kept as text, ready for the placeholders in laengenPruefung. The metadata
// shows them as given, even when they are below 1.
FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(int32_t minLaenge, int32_t maxLaenge,
                                                           const std::string& typName)
    : m_minLaenge(minLaenge), m_maxLaenge(maxLaenge), m_minLaengeText(std::to_string(minLaenge)),
      m_maxLaengeText(std::to_string(maxLaenge)), m_typName(typName), m_beschreibung(typName) {
    m_werte[MetaFeld::KEY_Feldtyp] = m_typName;
    m_werte[MetaFeld::KEY_MinLaenge] = m_minLaenge;
    m_werte[MetaFeld::KEY_MaxLaenge] = m_maxLaenge;
}

const boost::any* FormatDefinitionVordefiniert::getWert(const std::string& schluessel) const {
    return suche(m_werte, schluessel);
}

int32_t FormatDefinitionVordefiniert::validiere(const FeldPruefKontext& kontext, const IMetaDataValidierung&) const {
    const VordefiniertPruefErgebnis ergebnis = m_beschreibung.pruefe(kontext);
    // The failed conversion has been reported already; going on would report the same value twice.
    if (!ergebnis.vomVerifierGeprueft) {
        return static_cast<int32_t>(ergebnis.rueckgabe);
    }
    if (ergebnis.fehlerId != 0) {
        const std::string& key = m_beschreibung.getErrorKey(ergebnis.fehlerId);
        const std::string text = getDefaultFehlertextZuErrorKey(key, static_cast<int32_t>(ergebnis.fehlerId));
        return meldeFormalenFehler(key, text, kontext);
    }
    // The limits are checked for e-mail addresses alone; for the other types they are just
    // metadata.
    return m_typName == FeldtypNamen::EMail ? laengenPruefung(kontext) : 0;
}

int32_t FormatDefinitionVordefiniert::laengenPruefung(const FeldPruefKontext& kontext) const {
    const uint64_t laenge = utf8Laenge(kontext.getWert());
    // The limit is tested as a signed number before the cast: -1 as uint64_t would be
    // 18446744073709551615 and make every value too short. utf8Laenge is used so that a multi-byte
    // character does not count by its bytes.
    if (m_minLaenge >= 1 && laenge < static_cast<uint64_t>(m_minLaenge)) {
        const std::string text =
            boost::algorithm::replace_all_copy(getDefaultFehlertext(46), "<minLength>", m_minLaengeText);
        return meldeFormalenFehler(K::stringZuKurz, text, kontext);
    }
    // A maximum of 0 means none; without the first test it would reject every non-empty value.
    if (m_maxLaenge >= 1 && laenge > static_cast<uint64_t>(m_maxLaenge)) {
        const std::string text =
            boost::algorithm::replace_all_copy(getDefaultFehlertext(47), "<maxLength>", m_maxLaengeText);
        return meldeFormalenFehler(K::stringZuLang, text, kontext);
    }
    return 0;
}

int32_t FormatDefinitionVordefiniert::pruefeWert(const std::string& wert,
                                                 const IDefdatenSteuernummer* definitionen) const {
    // Folds all error ids into 1 and leaves out the length limits, so an e-mail address beyond the
    // maximum can pass here and still fail in validiere.
    return m_beschreibung.pruefeWert(wert, definitionen).fehlerId == 0 ? 0 : 1;
}

std::string FormatDefinitionVordefiniert::konvertiere(const std::string& wert,
                                                      const DarstellungsInformation& darstellung, bool inDarstellung,
                                                      const IDefdatenSteuernummer* defdaten) const {
    // The converter's message is dropped here; validiere converts the value itself and reports a
    // failure there.
    return m_beschreibung.konvertiere(wert, darstellung, inDarstellung, defdaten).wert;
}

int32_t FormatDefinitionVordefiniert::vergleiche(const std::string& a, const std::string& b) const {
    const auto& ctype = std::use_facet<std::ctype<char>>(std::locale());
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char x = ctype.toupper(a[i]);
        const char y = ctype.toupper(b[i]);
        if (x != y) {
            // Compared unsigned, bytes from 0x80 up come after ASCII: 0xC3 is 195 and sorts behind
            // Z with 90. As a signed char it would be -61 and sort first.
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
        }
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

} // namespace sorvikrules_52_0
