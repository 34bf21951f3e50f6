#include "rules-runtime/core/ZahlFormat.h"

#include "rules-runtime/meta/IFormatDefinition.h"

#if __has_include("rules-runtime/meta/FormatDefinitionZahl.h")
#include "rules-runtime/meta/FormatDefinitionZahl.h"
#define SORVIK_MIT_FORMAT_ZAHL 1
#endif

#include <typeinfo>

namespace sorvikrules_52_0 {

#ifdef SORVIK_MIT_FORMAT_ZAHL

bool istZahlFormat(const IFormatDefinition* format)
{
    return format != nullptr && typeid(*format) == typeid(FormatDefinitionZahl);
}

bool erlaubtNegativeWerte(const IFormatDefinition* format)
{
    return !istZahlFormat(format) || static_cast<const FormatDefinitionZahl*>(format)->istNegativErlaubt();
}

#else

// Until the number format is part of the build, its type code stands for it.
bool istZahlFormat(const IFormatDefinition* format) { return format != nullptr && format->getTyp() == 0; }

bool erlaubtNegativeWerte(const IFormatDefinition*) { return true; }

#endif

} // namespace sorvikrules_52_0
