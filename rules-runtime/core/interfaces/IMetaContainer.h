#pragma once

#include "rules-runtime/core/interfaces/IMetaEntity.h"

namespace sorvikrules_52_0 {

// Metadata of a container (a possibly repeated group of fields).
class IMetaContainer : public IMetaEntity {
public:
    virtual boost::any getWertParams(const std::string& schluessel,
                                     const MetaParameterListe& parameter) const = 0;
};

} // namespace sorvikrules_52_0
