#pragma once

// File reference of a criminal tax case "StrafAktenzeichen" (1801, 1802).

#include "rules-runtime/fieldtypes/IFeldtypVordefiniert.h"

namespace sorvikrules_52_0 {

class StrafAzVerifier final : public FeldtypVordefiniertOhneKonvertierung {
public:
    static const StrafAzVerifier& getInstanz();
    uint32_t pruefe(const std::string& wert, const IDefdatenSteuernummer* definitionen) const override;
};

// Expected check digit of the fifteen digits t: t * 298765432 taken modulo 2^64
// as a signed number q, then (11 - q rem 11) mod 10 with the remainder's sign.
uint32_t strafAzPruefziffer(uint64_t fuenfzehnZiffern);

} // namespace sorvikrules_52_0
