#pragma once

#include "rules-runtime/fieldtypes/IUstIdNrValidator.h"

#include <map>
#include <memory>
#include <string>

namespace sorvikrules_52_0 {

// The VAT-id validators of the 29 accepted country codes. One process-wide
// instance, read-only after construction.
class ValidatorRegistry {
public:
    static const ValidatorRegistry& getInstanz();

    // The validator of a country code, null when the code is not registered.
    const IUstIdNrValidator* getValidator(const std::string& laenderkennung) const;

    // The additional German validator that accepts a leading 0 (economic
    // identification numbers).
    const IUstIdNrValidator* getDeutschlandValidatorMitFuehrenderNull() const;

    ValidatorRegistry(const ValidatorRegistry&) = delete;
    ValidatorRegistry& operator=(const ValidatorRegistry&) = delete;

private:
    ValidatorRegistry();

    std::map<std::string, std::unique_ptr<IUstIdNrValidator>> validatoren_;
    std::unique_ptr<IUstIdNrValidator> deutschlandMitFuehrenderNull_;
};

} // namespace sorvikrules_52_0
