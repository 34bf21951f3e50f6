#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sorvikrules_52_0 {

class IFormatierung;
class IPruefziffernverfahrenDefinition;

// Negative patterns of a state: the first text of each entry is a regular expression.
using NegativmusterListe = std::vector<std::pair<std::string, std::string>>;

// The host's tax-number definitions, consulted by the predefined field types.
// The runtime only passes the pointer on; it may be null. Objects handed out
// belong to the definitions and stay valid until the next call of the same
// operation.
class IDefdatenSteuernummer {
public:
    virtual ~IDefdatenSteuernummer() = default;

    virtual const IFormatierung* getFormatierung(uint32_t landPrefix) const = 0;
    virtual bool istFinanzamtsnummerBekannt(int32_t finanzamtsnummer) const = 0;
    virtual const IPruefziffernverfahrenDefinition* getPruefziffernverfahren(
        uint32_t landPrefix, uint32_t finanzamtsnummer, int32_t bezirksnummer) const = 0;
    virtual std::string getBundesland(int32_t landNummer) const = 0;
    virtual const NegativmusterListe* getNegativmuster(uint32_t landPrefix) const = 0;
    virtual bool istBundeslandGueltig(const std::string& kuerzel) const = 0;
    virtual bool istFinanzamtGueltig(int32_t finanzamtsnummer, int32_t zweiteNummer) const = 0;
};

} // namespace sorvikrules_52_0
