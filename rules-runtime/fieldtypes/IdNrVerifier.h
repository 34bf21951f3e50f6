/*
 * Declares a stateless check, reached through one shared instance, that ignores the definitions
 * argument and returns values unconverted in both directions.
 */
#pragma once

// Personal tax identification number "IDNr" (701-705).

#include "rules-runtime/fieldtypes/IFeldtypVordefiniert.h"

namespace sorvikrules_52_0 {

class IdNrVerifier final : public FeldtypVordefiniertOhneKonvertierung {
public:
    static const IdNrVerifier& getInstanz();
    uint32_t pruefe(const std::string& wert, const IDefdatenSteuernummer* definitionen) const override;
};

} // namespace sorvikrules_52_0
