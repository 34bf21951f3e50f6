#include "rules-runtime/core/IdentifierUmwandlung.h"

#include "rules-runtime/core/IIdentifier.h"
#include "rules-runtime/core/IMetaDataValidierung.h"

namespace sorvikrules_52_0 {

RtInternalIdentifier zuInternemIdentifier(const IIdentifier& eintrag, const IMetaDataValidierung& metadaten)
{
    return RtInternalIdentifier(metadaten.getUniqueName(eintrag.getName()), eintrag.getIndizes(), eintrag.getUsb());
}

} // namespace sorvikrules_52_0
