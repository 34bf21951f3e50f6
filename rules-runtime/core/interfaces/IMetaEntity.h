#pragma once

// Common interface of every metadata entity (data type, container, field): a
// fixed vocabulary of text keys, each answered with a type-erased value.

#include <boost/any.hpp>

#include <set>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {

// Parameters of a parameterised metadata request (getWertParams).
using MetaParameterListe = std::vector<boost::any>;

class IMetaEntity {
public:
    virtual ~IMetaEntity() = default;
    // The entity's permitted keys.
    virtual const std::set<std::string>& getSchluessel() const = 0;
    virtual const std::string& getName() const = 0;
    // The value of a permitted key; an empty value when the key has none.
    virtual const boost::any& getWert(const std::string& schluessel) const = 0;
};

} // namespace sorvikrules_52_0
