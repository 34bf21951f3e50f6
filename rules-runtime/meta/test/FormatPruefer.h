/*
 * Each call of pruefe sets up a new result object and a context around the long-lived metadata,
 * data and field identifier, lets the format validate the value, and copies the outcome into a
 * Befund. The presentation settings are fixed at construction, so one object can check many values
 * and formats in turn. standardtext produces the text to compare with, using the same field name
 * source as the context.
 */
#pragma once

// Runs one format's formal check in a private environment and records the
// one finding it reports.

#include "rules-runtime/core/values/DarstellungsInformation.h"
#include "rules-runtime/core/facades/DatenImpl.h"
#include "rules-runtime/core/facades/ErgebnisFacade.h"
#include "rules-runtime/core/facades/FeldPruefKontext.h"
#include "rules-runtime/core/identifiers/RtExternalIdentifier.h"
#include "rules-runtime/core/facades/ValidationLogger.h"
#include "rules-runtime/meta/DefaultFehlerLookup.h"
#include "rules-runtime/meta/IFormatDefinition.h"
#include "rules-runtime/meta/LoggerImpl.h"
#include "rules-runtime/meta/test/MiniFormular.h"

#include <boost/algorithm/string/replace.hpp>

#include <initializer_list>
#include <string>
#include <utility>

namespace sorvikrules_52_0::testformular {

// The defaults describe a valid value: code 0 and no message.
struct Befund {
    int32_t ergebnis = 0;
    std::string schluessel; // "" when nothing was reported
    std::string text;
};

class FormatPruefer {
public:
    // The year selects the metadata that is built; the pairs become presentation settings and are
    // stored before the first check can run.
    explicit FormatPruefer(int32_t vz = 2021,
                           std::initializer_list<std::pair<const char*, const char*>> parameter = {})
        : m_datenart(baueLeer(vz)) {
        for (const auto& [k, w] : parameter) {
            m_parameter.set(k, w);
        }
    }

    const DarstellungsParameter& parameter() const { return m_parameter; }
    const IMetaDataValidierung& meta() const { return m_datenart->getMetaDataValidierung(); }
    // Stored values use the comma; m_parameter may set another separator for the presented form.
    // The year passed here is 2021 whatever vz was.
    DarstellungsInformation darstellung() const { return DarstellungsInformation(',', m_parameter, 2021); }

    Befund pruefe(const IFormatDefinition& format, const std::string& wert) const {
        // The context receives the addresses of this object and of the result, so both must be
        // named locals that live until validiere returns.
        const DarstellungsInformation d = darstellung();
        ErgebnisFacade ergebnis;
        const int32_t r = format.validiere(kontext(wert, d, ergebnis), meta());
        Befund b;
        b.ergebnis = r;
        const auto meldungen = ergebnis.getMeldungen();
        // A valid value leaves no message, and front() must not be called on an empty list. When
        // there are several, only the first is kept.
        if (!meldungen.empty()) {
            b.schluessel = meldungen.front().regelNummer;
            b.text = meldungen.front().text;
        }
        return b;
    }

    // The standard text of a code with "<fieldName>" filled as a report fills it.
    std::string standardtext(int32_t code, std::initializer_list<std::pair<const char*, std::string>> ersatz = {}) const {
        // Works on a copy, so the replacements do not change the default text.
        std::string t = getDefaultFehlerLookup().getFehlertext(code);
        for (const auto& [von, nach] : ersatz) {
            boost::algorithm::replace_all(t, von, nach);
        }
        // Runs after the caller's replacements, so a "<fieldName>" pair passed in by a test would
        // take precedence.
        boost::algorithm::replace_all(t, "<fieldName>", anzeigetext());
        return t;
    }

    // Uses the same data and identifier as kontext, so expected and reported field names agree.
    std::string anzeigetext() const { return m_daten.getAnzeigetext(&m_identifier); }

private:
    FeldPruefKontext kontext(const std::string& wert, const DarstellungsInformation& d, ErgebnisFacade& e) const {
        return FeldPruefKontext(wert, &m_identifier, &e, false, &d, nullptr, &m_validationLogger, &m_daten);
    }

    std::unique_ptr<MetaDatenartVZApp> m_datenart;
    DarstellungsParameter m_parameter;
    LoggerImpl m_logger;
    // Mutable because the const check methods pass its address as a non-const pointer. It holds
    // the address of m_logger, which is declared before it and therefore outlives it.
    mutable ValidationLogger m_validationLogger{&m_logger};
    DatenImpl m_daten;
    RtExternalIdentifier m_identifier{"/ZARU/Allg/Feld", std::vector<int32_t>{1, 1}, static_cast<uint32_t>(-2)};
};

} // namespace sorvikrules_52_0::testformular
