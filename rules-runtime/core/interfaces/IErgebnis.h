#pragma once

#include <cstdint>
#include <string>

namespace sorvikrules_52_0 {

class IIdentifier;

// Receiver of the findings of a run. Formal errors carry the rule path
// "formalePruefung" and the error key as rule number.
class IErgebnis {
public:
    virtual ~IErgebnis() = default;

    virtual void addInfo(const std::string& regel, const std::string& regelNummer,
                         const IIdentifier& identifier, const std::string& text) = 0;
    virtual void addHinweis(const std::string& regel, const std::string& regelNummer,
                            const IIdentifier& identifier, const std::string& text) = 0;
    virtual void addFehler(const std::string& regel, const std::string& regelNummer,
                           const IIdentifier& identifier, const std::string& text) = 0;
    // Number of errors taken so far.
    virtual uint32_t getAnzahlFehler() const = 0;
};

} // namespace sorvikrules_52_0
