#pragma once

#include "rules-runtime/meta/xml/SorvikRulesException.h"

#include <string>

namespace sorvikrules_52_0 {

class IMetaDataValidierung;

// A failed validation: the three texts are the data type's application, application
// version and data type; the message says what failed.
class ValidatorException : public SorvikRulesException {
public:
    ValidatorException(std::string anwendung, std::string appVersion, std::string datenart, const std::string& meldung)
        : SorvikRulesException(std::move(anwendung), std::move(appVersion), std::move(datenart), meldung)
    {
    }
    ValidatorException(const ValidatorException&) = default;
    ~ValidatorException() override = default;
};

// Throws ValidatorException with the metadata's "Anwendung", "AppVersion" and "Datenart".
[[noreturn]] void wirfValidatorException(const std::string& meldung, const IMetaDataValidierung& metaDaten);

} // namespace sorvikrules_52_0
