/*
 * Converts a payload entry into an internal identifier: the metadata supplies the unique name,
 * while indices and sub-area number pass through unchanged.
 */
#include "rules-runtime/core/identifiers/IdentifierUmwandlung.h"

#include "rules-runtime/core/interfaces/IIdentifier.h"
#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"

namespace sorvikrules_52_0 {

RtInternalIdentifier zuInternemIdentifier(const IIdentifier& eintrag, const IMetaDataValidierung& metadaten)
{
    return RtInternalIdentifier(metadaten.getUniqueName(eintrag.getName()), eintrag.getIndizes(), eintrag.getUsb());
}

} // namespace sorvikrules_52_0
