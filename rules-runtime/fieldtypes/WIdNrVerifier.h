/*
 * Declares two stateless verifiers, each reached through its getInstanz. Their pruefe returns 0
 * for a valid number, one code for a wrong form and another for digits that fail the check; the
 * definitions argument is ignored and may be null.
 */
#pragma once

// Economic identification numbers: "WirtschaftsIdentifikationsnummer" (1701, 1702)
// and "WirtschaftsIdentifikationsnummerU" with distinguishing number (1901, 1902).

#include "rules-runtime/fieldtypes/IFeldtypVordefiniert.h"

namespace sorvikrules_52_0 {

class WIdNrVerifier final : public FeldtypVordefiniertOhneKonvertierung {
public:
    static const WIdNrVerifier& getInstanz();
    uint32_t pruefe(const std::string& wert, const IDefdatenSteuernummer* definitionen) const override;
};

class WIdNrUVerifier final : public FeldtypVordefiniertOhneKonvertierung {
public:
    static const WIdNrUVerifier& getInstanz();
    uint32_t pruefe(const std::string& wert, const IDefdatenSteuernummer* definitionen) const override;
};

} // namespace sorvikrules_52_0
