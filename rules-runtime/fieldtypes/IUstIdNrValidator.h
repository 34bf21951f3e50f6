#pragma once

#include <string>

namespace sorvikrules_52_0 {

// Check of the national part of a VAT identification number (the text after the
// two-letter country code) for one country.
class IUstIdNrValidator {
public:
    virtual ~IUstIdNrValidator() = default;
    // True when the national number is valid for this country.
    virtual bool pruefe(const std::string& nummer) const = 0;
    // The two-letter country code under which this validator is registered.
    virtual std::string getLaenderkennung() const = 0;
};

// Second base of every country validator.
class UstIdNrValidatorBase {
public:
    virtual ~UstIdNrValidatorBase() = default;
};

} // namespace sorvikrules_52_0
