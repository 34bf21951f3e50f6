/*
 * Two checkers, each reached through its shared instance, test a date string and answer 0 or the
 * error id; neither reads the definitions argument, so null may be passed.
 */
#pragma once

// Short dates "MM.JJ" and "TT.MM.JJ" (error id 401).

#include "rules-runtime/fieldtypes/IFeldtypVordefiniert.h"

namespace sorvikrules_52_0 {

class DatumMMJJVerifier final : public FeldtypVordefiniertOhneKonvertierung {
public:
    static const DatumMMJJVerifier& getInstanz();
    uint32_t pruefe(const std::string& wert, const IDefdatenSteuernummer* definitionen) const override;
};

class DatumTTMMJJVerifier final : public FeldtypVordefiniertOhneKonvertierung {
public:
    static const DatumTTMMJJVerifier& getInstanz();
    uint32_t pruefe(const std::string& wert, const IDefdatenSteuernummer* definitionen) const override;
};

} // namespace sorvikrules_52_0
