#pragma once

#include "rules-runtime/core/interfaces/IMetaEntity.h"

namespace sorvikrules_52_0 {

// Root metadata of a data type. Parameterised keys ("MetaFeld", "MetaContainer",
// "MetaFeldEindeutig", "Annotation", "ALL_AnnotatedEntities") are asked through
// getWertParams with one parameter.
class IMetaDatenartVZApp : public IMetaEntity {
public:
    virtual boost::any getWertParams(const std::string& schluessel,
                                     const MetaParameterListe& parameter) const = 0;
};

} // namespace sorvikrules_52_0
