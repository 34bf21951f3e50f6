#pragma once

#include "rules-runtime/core/interfaces/IApplikationsBed.h"

#include <boost/any.hpp>

#include <string>

namespace sorvikrules_52_0 {

class IDaten;
class IErgebnis;
class ILogger;
class IMetaDatenartVZApp;
class ValidierungsModus;

// A form validator: runs one validation of a payload, hands out the form's
// metadata and answers property queries.
class IYUValidator {
public:
    virtual ~IYUValidator() = default;

    // The formal check of every field, then the form's rules as the settings say.
    virtual void checkAll(IDaten* daten, const ApplikationsBedingungen& bedingungen,
                          IErgebnis* ergebnis, const ValidierungsModus& modus,
                          ILogger* logger) const = 0;
    // The data type's metadata, never null.
    virtual const IMetaDatenartVZApp* getMeta() const = 0;
    virtual boost::any getProperty(const std::string& schluessel) const = 0;
};

} // namespace sorvikrules_52_0
