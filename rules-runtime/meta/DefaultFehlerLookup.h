#pragma once

// Standard texts of formal errors, read once from the compiled formal-error
// table. All instances share the loaded tables.

#include "rules-runtime/meta/IFeldtypVordefiniertFehlerIds.h"
#include "rules-runtime/meta/IFormaleFehlerConstants.h"

#include <cstdint>
#include <map>
#include <string>

namespace sorvikrules_52_0 {

using RuntimeFormalErrorZuFehlertextMap = std::map<int32_t, std::string>;
using FehlerIdZuFehlertextMap = std::map<int32_t, std::string>;
using ErrorKeyZuFehlerIdMap = std::map<std::string, FehlerIdZuFehlertextMap>;

// Both tables of the formal-error table (texts already converted).
struct Fehlertexte {
    RuntimeFormalErrorZuFehlertextMap nachCode;
    ErrorKeyZuFehlerIdMap nachErrorKey;
};

// The tables read from the compiled formal-error table (what the lookup uses);
// std::runtime_error "Fehler beim Initialisieren der Fehlertexte: ..." on a fault of the table.
Fehlertexte fehlertexteDerTabelle();

class DefaultFehlerLookup : public IFeldtypVordefiniertFehlerIds, public IFormaleFehlerConstants {
public:
    ~DefaultFehlerLookup() override = default;
    // The text of a predefined type's error; "" for id 0.
    virtual std::string getFehlertextZuErrorKey(const std::string& errorKey, int32_t fehlerId) const;
    // The text of a formal-error code; "" for code 0.
    virtual std::string getFehlertext(int32_t code) const;
};

// The process-wide lookup.
const DefaultFehlerLookup& getDefaultFehlerLookup();

} // namespace sorvikrules_52_0
