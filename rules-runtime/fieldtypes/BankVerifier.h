#pragma once

// Bank identifiers: BIC (101, 102), IBAN (601-604) and IBANinternational (2001-2003).

#include "rules-runtime/fieldtypes/IFeldtypVordefiniert.h"

namespace sorvikrules_52_0 {

class BICVerifier final : public FeldtypVordefiniertOhneKonvertierung {
public:
    static const BICVerifier& getInstanz();
    uint32_t pruefe(const std::string& wert, const IDefdatenSteuernummer* definitionen) const override;
};

class IBANVerifier final : public FeldtypVordefiniertOhneKonvertierung {
public:
    static const IBANVerifier& getInstanz();
    uint32_t pruefe(const std::string& wert, const IDefdatenSteuernummer* definitionen) const override;
};

class IBANinternationalVerifier final : public FeldtypVordefiniertOhneKonvertierung {
public:
    static const IBANinternationalVerifier& getInstanz();
    uint32_t pruefe(const std::string& wert, const IDefdatenSteuernummer* definitionen) const override;
};

// ISO 13616 check digits (ISO 7064 MOD 97-10): true when the IBAN's remainder is 1.
// Letters of either case count 10 to 35; any other non-digit fails.
bool sindIbanPruefziffernGueltig(const std::string& iban);

} // namespace sorvikrules_52_0
