/*
 * Builds a ValidatorException from three texts read out of the metadata plus the caller's message,
 * and throws it.
 */
#include "rules-runtime/core/model/ValidatorException.h"

#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"

namespace sorvikrules_52_0 {

void wirfValidatorException(const std::string& meldung, const IMetaDataValidierung& metaDaten)
{
    throw ValidatorException(metaDaten.getAnwendung(), metaDaten.getAppVersion(), metaDaten.getDatenart(), meldung);
}

} // namespace sorvikrules_52_0
