#pragma once

#include <cstdint>
#include <string>

namespace sorvikrules_52_0 {

class IDefdatenSteuernummer;

// Result of a conversion between the stored and the presentation form. On
// failure wert is the unchanged input and meldung says why; callers treat the
// message "null" like an empty one.
struct KonvertierungsErgebnis {
    std::string wert;
    std::string meldung;
};

// The verifier of one predefined field type; process-wide single instances.
class IFeldtypVordefiniert {
public:
    virtual ~IFeldtypVordefiniert() = default;
    // Error id of the value, 0 when valid. The definitions may be null.
    virtual uint32_t pruefe(const std::string& wert, const IDefdatenSteuernummer* definitionen) const = 0;
    virtual KonvertierungsErgebnis konvertiereInIntern(const std::string& wert,
                                                       const IDefdatenSteuernummer* definitionen) const = 0;
    virtual KonvertierungsErgebnis konvertiereInDarstellung(const std::string& wert,
                                                            const IDefdatenSteuernummer* definitionen) const = 0;
};

// Shared frame of the verifiers that convert nothing: both directions answer
// the input with an empty message.
class FeldtypVordefiniertOhneKonvertierung : public IFeldtypVordefiniert {
public:
    KonvertierungsErgebnis konvertiereInIntern(const std::string& wert,
                                               const IDefdatenSteuernummer*) const override {
        return {wert, ""};
    }
    KonvertierungsErgebnis konvertiereInDarstellung(const std::string& wert,
                                                    const IDefdatenSteuernummer*) const override {
        return {wert, ""};
    }
};

} // namespace sorvikrules_52_0
