#pragma once

// VAT identification numbers: "UStIdNr" with country code (901-905) and
// "deutscheUStIdNr", the nine German digits alone (1101-1103).

#include "rules-runtime/fieldtypes/IFeldtypVordefiniert.h"

namespace sorvikrules_52_0 {

class UStIdNrVerifier final : public FeldtypVordefiniertOhneKonvertierung {
public:
    static const UStIdNrVerifier& getInstanz();
    uint32_t pruefe(const std::string& wert, const IDefdatenSteuernummer* definitionen) const override;
};

class DeutscheUStIdNrVerifier final : public FeldtypVordefiniertOhneKonvertierung {
public:
    static const DeutscheUStIdNrVerifier& getInstanz();
    uint32_t pruefe(const std::string& wert, const IDefdatenSteuernummer* definitionen) const override;
};

} // namespace sorvikrules_52_0
