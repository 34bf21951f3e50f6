#pragma once

// Federal tax-office number "Bundesfinanzamtsnummer" (201, 202).

#include "rules-runtime/fieldtypes/IFeldtypVordefiniert.h"

namespace sorvikrules_52_0 {

class BundesfinanzamtsnummerVerifier final : public FeldtypVordefiniertOhneKonvertierung {
public:
    static const BundesfinanzamtsnummerVerifier& getInstanz();
    // Without definitions every value is valid.
    uint32_t pruefe(const std::string& wert, const IDefdatenSteuernummer* definitionen) const override;
};

} // namespace sorvikrules_52_0
