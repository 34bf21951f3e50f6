#pragma once

// E-mail address "EMail" (501): the address form and a known top-level domain.

#include "rules-runtime/fieldtypes/IFeldtypVordefiniert.h"

#include <set>
#include <string>

namespace sorvikrules_52_0 {

class EMailVerifier final : public FeldtypVordefiniertOhneKonvertierung {
public:
    static const EMailVerifier& getInstanz();
    uint32_t pruefe(const std::string& wert, const IDefdatenSteuernummer* definitionen) const override;
};

// The known top-level domains in lower case (built once from the shipped list).
const std::set<std::string>& getTopLevelDomains();

} // namespace sorvikrules_52_0
