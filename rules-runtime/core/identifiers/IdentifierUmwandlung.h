#pragma once

#include "rules-runtime/core/identifiers/RtInternalIdentifier.h"

namespace sorvikrules_52_0 {

class IIdentifier;
class IMetaDataValidierung;

// The internal identifier of a payload entry: the unique name of its name, a copy
// of its indices, its sub-area number. The metadata throws for an undefined name.
RtInternalIdentifier zuInternemIdentifier(const IIdentifier& eintrag, const IMetaDataValidierung& metadaten);

} // namespace sorvikrules_52_0
