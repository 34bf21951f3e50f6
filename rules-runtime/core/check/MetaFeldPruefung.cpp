// Validity requests, presentation lengths and conversions of a single field
// value outside a validation run, each in a private check environment.

#include "rules-runtime/core/values/DarstellungsInformation.h"
#include "rules-runtime/core/facades/DatenImpl.h"
#include "rules-runtime/core/facades/ErgebnisFacade.h"
#include "rules-runtime/core/facades/FeldPruefKontext.h"
#include "rules-runtime/core/support/FormalUngueltigException.h"
#include "rules-runtime/core/model/MetaFeld.h"
#include "rules-runtime/core/identifiers/RtExternalIdentifier.h"
#include "rules-runtime/core/support/RuntimeUtf8.h"
#include "rules-runtime/core/values/ValidType.h"
#include "rules-runtime/core/facades/ValidationLogger.h"
#include "rules-runtime/meta/FormatDefinitionDatum.h"
#include "rules-runtime/meta/FormatDefinitionString.h"
#include "rules-runtime/meta/LoggerImpl.h"
#include "rules-runtime/meta/MetaDatenartVZApp.h"

#include <algorithm>
#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

// A presentation text equal to this marker counts as not given; the length code then falls back to
// the field's own metadata.
const std::string NULL_TEXT = "null";
// Wraps to 4294967294. pruefeFormal passes it as the identifier's number, where pruefeGueltigkeit
// passes 1.
constexpr uint32_t USB_NICHT_GESETZT = static_cast<uint32_t>(-2);

// With start position 0, rfind can match only at the very beginning: "DatumBereich" begins with
// "Datum", while "XDatum" gives npos.
bool beginntMit(const std::string& text, const char* anfang) {
    return text.rfind(anfang, 0) == 0;
}

// A null datenart also ends in the exception, because dynamic_cast turns null into null.
const IMetaDataValidierung& validierungVon(const IMetaDatenartVZApp* datenart) {
    const auto* meta = dynamic_cast<const MetaDatenartVZApp*>(datenart);
    if (meta == nullptr) {
        throw std::runtime_error("Die Metadaten des Feldes bieten keine Validierungssicht.");
    }
    return meta->getMetaDataValidierung();
}

// The stored value must be exactly a char; with another type any_cast throws boost::bad_any_cast.
char dezimaltrennerVon(const IMetaDatenartVZApp* datenart) {
    return boost::any_cast<char>(datenart->getWert(MetaDatenartVZApp::KEY_Dezimaltrenner));
}

// Outcome of one formal check: the format's answer and the first finding's text.
struct PruefErgebnis {
    // Callers treat 1 as a rejection and let other answers pass.
    int32_t antwort;
    std::string text;
};

// Builds logger, data store and finding collector as locals and hands the context pointers to
// them, so the context is usable only during this call. The data store stays empty: the format
// sees no other field of the payload.
PruefErgebnis pruefe(const IFormatDefinition& format, const IMetaDataValidierung& meta, const std::string& wert,
                     const std::string& identifierName, uint32_t nummer, const DarstellungsInformation& darstellung,
                     const IDefdatenSteuernummer* defdaten) {
    LoggerImpl logger;
    ValidationLogger validationLogger(&logger);
    DatenImpl daten;
    ErgebnisFacade ergebnis;
    const RtExternalIdentifier identifier(identifierName, std::vector<int32_t>{1, 1}, nummer);
    const FeldPruefKontext kontext(wert, &identifier, &ergebnis, false, &darstellung, defdaten, &validationLogger,
                                   &daten);
    const int32_t antwort = format.validiere(kontext, meta);
    // getMeldungen returns a copy, so it is held in a local while the first text is read from it.
    const auto meldungen = ergebnis.getMeldungen();
    return {antwort, meldungen.empty() ? std::string() : meldungen.front().text};
}

} // namespace

// The parameters matter only for validity, the two lengths and the annotation, which the entity
// answers; for other keys they are ignored and the plain getWert result is returned.
boost::any MetaFeld::getWertParams(const std::string& schluessel, const MetaParameterListe& parameter) const {
    if (schluessel == KEY_Validierung) {
        return pruefeGueltigkeit(parameter);
    }
    if (schluessel == KEY_MaxLaenge || schluessel == KEY_MinLaenge) {
        return darstellungsLaenge(schluessel, parameter);
    }
    if (schluessel == KEY_Annotation) {
        return m_entity.getWertParams(schluessel, parameter);
    }
    return getWert(schluessel);
}

// Expects the value as std::string in the first parameter and, optionally, the tax-number
// definitions in the second. Success comes back as a ValidType or as the bool true, depending on
// the path, so a caller has to handle both types; a rejected value is reported by an exception.
boost::any MetaFeld::pruefeGueltigkeit(const MetaParameterListe& parameter) const {
    if (parameter.empty()) {
        throw std::runtime_error("Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    }
    const std::string wert = boost::any_cast<std::string>(parameter[0]);
    // any_cast compares exact types: the parameter must hold a pointer to const, as a pointer to
    // non-const would throw boost::bad_any_cast.
    const IDefdatenSteuernummer* defdaten =
        parameter.size() > 1 ? boost::any_cast<const IDefdatenSteuernummer*>(parameter[1]) : nullptr;
    const std::string typ = feldtyp();
    // Without definitions these four types are answered here, before the format is asked.
    if (defdaten == nullptr && (typ == "Steuernummer" || typ == "Laenderkuerzel" ||
                                typ == "Bundesfinanzamtsnummer" || typ == "Bundessteuernummer")) {
        return ValidType(ERFUELLT);
    }
    if (format()) {
        // Default presentation parameters: the value is checked in the field's standard form, not
        // in one chosen by the caller.
        const DarstellungsInformation darstellung(dezimaltrennerVon(m_datenart), DarstellungsParameter(), getVZJahr());
        const std::string& pfad = boost::any_cast<const std::string&>(m_pfadWert);
        if (pruefe(*format(), validierungVon(m_datenart), wert, pfad, 1, darstellung, defdaten).antwort == 1) {
            throw std::runtime_error("Der Wert '" + wert + "' ist fuer das Feld '" + pfad + "' nicht gueltig.");
        }
    }
    return true;
}

// The length of a date or yes/no field depends on how it is presented, so it is worked out from
// the caller's DarstellungsInformation. Other types, and calls without a parameter, get the stored
// metadata value.
boost::any MetaFeld::darstellungsLaenge(const std::string& schluessel, const MetaParameterListe& parameter) const {
    if (parameter.size() > 1) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    }
    const std::string typ = feldtyp();
    // The prefix "Ja" covers both "Ja" and "JaNein", "Datum" also "DatumBereich". A type that
    // passes here but is not named below is handled as a plain date, where a format of another
    // class makes the reference cast throw std::bad_cast.
    if (parameter.size() != 1 || !(beginntMit(typ, "Datum") || beginntMit(typ, "Ja"))) {
        return getWert(schluessel);
    }
    // The pointer form of any_cast yields null on a wrong type instead of throwing, which lets the
    // method raise its own message.
    const auto* gegeben = boost::any_cast<DarstellungsInformation>(&parameter.front());
    if (gegeben == nullptr) {
        throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
    }
    // Only the presentation parameters are taken from the caller; decimal separator and year come
    // from the field itself.
    const DarstellungsInformation r(dezimaltrennerVon(m_datenart), gegeben->getDarstellungsParameter(), getVZJahr());
    const bool maximum = schluessel == KEY_MaxLaenge;
    // Metadata that is not a std::string yields an empty text, whose length then enters the
    // comparison as 0.
    const auto eigenerText = [this](const std::string& key) {
        const auto* t = boost::any_cast<std::string>(&getWert(key));
        return t ? *t : std::string();
    };
    // Only one text can appear, so minimum and maximum are the same unless the metadata has to
    // answer.
    if (typ == "Ja") {
        if (r.getWertWahr() == NULL_TEXT) {
            return getWert(schluessel);
        }
        return static_cast<int32_t>(utf8Laenge(r.getWertWahr()));
    }
    // Each text is replaced by its metadata value separately. With "ja" and "nein" the lengths are
    // 2 and 4, so KEY_MaxLaenge gives 4 and KEY_MinLaenge gives 2.
    if (typ == "JaNein") {
        const auto laenge = [&](const std::string& darstellung, const std::string& key) {
            return static_cast<int32_t>(utf8Laenge(darstellung == NULL_TEXT ? eigenerText(key) : darstellung));
        };
        const int32_t ja = laenge(r.getWertWahr(), KEY_WertWahr);
        const int32_t nein = laenge(r.getWertFalsch(), KEY_WertFalsch);
        return maximum ? std::max(ja, nein) : std::min(ja, nein);
    }
    if (typ == "DatumBereich") {
        const auto& bereich = dynamic_cast<const FormatDefinitionDatumBereich&>(*format());
        return maximum ? r.getMaxLaengeDatumBereich(bereich.getMuster(), bereich.getTrenner())
                       : r.getMinLaengeDatumBereich(bereich.getMuster(), bereich.getTrenner());
    }
    const auto& datum = dynamic_cast<const FormatDefinitionDatum&>(*format());
    return maximum ? r.getMaxLaengeDatum(datum.getMuster()) : r.getMinLaengeDatum(datum.getMuster());
}

// Turns answer 1 into a FormalUngueltigException that carries the first finding's text, which may
// be empty if the format reported none.
void MetaFeld::pruefeFormal(const std::string& wert, const DarstellungsInformation& darstellung,
                            const IDefdatenSteuernummer* defdaten) const {
    const PruefErgebnis e = pruefe(*format(), validierungVon(m_datenart), wert, getName(), USB_NICHT_GESETZT,
                                   darstellung, defdaten);
    if (e.antwort == 1) {
        throw FormalUngueltigException("Der Wert '" + wert +
                                       "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + e.text);
    }
}

// Converts towards the presentation if inDarstellung is set, otherwise from it, and checks the
// input formally first. A field without a format, or with a string format for which
// ersetztWertDurchX holds, gets its value back unchanged and unchecked.
std::string MetaFeld::convert(const std::string& wert, const DarstellungsParameter* parameter, bool inDarstellung,
                              const IDefdatenSteuernummer* defdaten) const {
    if (!format()) {
        return wert;
    }
    const auto* string = dynamic_cast<const FormatDefinitionString*>(format());
    if (string != nullptr && string->ersetztWertDurchX()) {
        return wert;
    }
    const char trenner = dezimaltrennerVon(m_datenart);
    const DarstellungsInformation p(trenner, parameter ? *parameter : DarstellungsParameter(), getVZJahr());
    std::string steuernummer;
    // The check has to match the form of the input: a value still to be presented is checked with
    // default parameters, one already presented with the caller's.
    if (inDarstellung) {
        pruefeFormal(wert, DarstellungsInformation(trenner, DarstellungsParameter(), getVZJahr()), defdaten);
    } else {
        // A tax number is converted before the check, so an exception from the conversion comes
        // ahead of one from pruefeFormal. The result is returned only once the check has passed;
        // if it is empty, the conversion runs again at the end.
        if (feldtyp() == "Steuernummer") {
            steuernummer = format()->konvertiere(wert, p, false, defdaten);
        }
        pruefeFormal(wert, p, defdaten);
    }
    if (!steuernummer.empty()) {
        return steuernummer;
    }
    return format()->konvertiere(wert, p, inDarstellung, defdaten);
}

} // namespace sorvikrules_52_0
