#pragma once

#include <map>
#include <set>
#include <string>

namespace sorvikrules_52_0 {

class IDaten;
class IIdentifier;
class ILogger;

// Named applicability condition, supplied by the caller of a run.
class IApplikationsBed {
public:
    // True when the condition holds for the field occurrence. `gefunden` may be
    // filled by the condition; `fehlerhaft` holds the fields with formal errors.
    virtual bool pruefe(const IDaten* daten, const IIdentifier& identifier,
                        std::set<const IIdentifier*>& gefunden,
                        const std::set<const IIdentifier*>& fehlerhaft, ILogger* logger) const = 0;
    virtual ~IApplikationsBed() = default;
};

// Conditions of one run by name; the conditions belong to the caller.
using ApplikationsBedingungen = std::map<std::string, IApplikationsBed*>;

} // namespace sorvikrules_52_0
