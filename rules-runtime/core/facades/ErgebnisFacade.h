/*
 * Defines the finding record and the collector that the single-field check passes to a format as
 * its receiver. Findings are written through the IErgebnis interface and read back afterwards with
 * getMeldungen.
 */
#pragma once

#include "rules-runtime/core/interfaces/IErgebnis.h"
#include "rules-runtime/core/identifiers/RtInternalIdentifier.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {

// One collected finding.
struct Meldung {
    // Values for art, which records the kind of a finding without affecting the counts.
    static constexpr uint32_t FEHLER = 0;
    static constexpr uint32_t HINWEIS = 1;
    static constexpr uint32_t INFO = 2;

    std::string regelNummer;
    uint32_t art;
    std::string regel;
    std::string text;
    RtInternalIdentifier identifier;
};

// Collects findings in the order of arrival. Every finding counts as an error.
class ErgebnisFacade : public IErgebnis {
public:
    ErgebnisFacade() = default;
    ~ErgebnisFacade() override = default;

    void addInfo(const std::string& regel, const std::string& regelNummer, const IIdentifier& identifier,
                 const std::string& text) override;
    void addHinweis(const std::string& regel, const std::string& regelNummer, const IIdentifier& identifier,
                    const std::string& text) override;
    void addFehler(const std::string& regel, const std::string& regelNummer, const IIdentifier& identifier,
                   const std::string& text) override;
    uint32_t getAnzahlFehler() const override;
    // getAnzahlFehler calls this virtual method, so an override changes both counts.
    virtual uint32_t getAnzahlMeldungen() const;

    // Returns a copy: findings added later do not show up in it, and references to its elements
    // need the copy kept in a variable.
    std::vector<Meldung> getMeldungen() const { return meldungen; }

private:
    void fuegeHinzu(uint32_t art, const std::string& regel, const std::string& regelNummer,
                    const IIdentifier& identifier, const std::string& text);

    std::vector<Meldung> meldungen;
};

} // namespace sorvikrules_52_0
