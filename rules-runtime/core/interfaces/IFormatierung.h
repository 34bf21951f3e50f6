#pragma once

#include <cstdint>
#include <string>

namespace sorvikrules_52_0 {

// One federal state's tax-number layout.
class IFormatierung {
public:
    virtual ~IFormatierung() = default;

    // Digits of the district number.
    virtual uint32_t getStellenBezirk() const = 0;
    // Digits of the tax office number shown in the presentation form.
    virtual uint32_t getStellenFinanzamt() const = 0;
    virtual uint32_t getZahl3() const = 0;
    // Digits of the distinguishing number without the check digit.
    virtual uint32_t getStellenUnterscheidungsnummer() const = 0;
    // Literal layout texts between the parts; each may be empty.
    virtual const std::string& getTextVorFinanzamt() const = 0;
    virtual const std::string& getTextNachFinanzamt() const = 0;
    virtual const std::string& getTextNachBezirk() const = 0;
    virtual const std::string& getTextVorPruefziffer() const = 0;
};

} // namespace sorvikrules_52_0
