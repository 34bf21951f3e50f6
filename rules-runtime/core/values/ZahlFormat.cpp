/*
 * Decides from a format's dynamic type whether negative numbers are possible.
 */
#include "rules-runtime/core/values/ZahlFormat.h"

#include "rules-runtime/meta/IFormatDefinition.h"
#include "rules-runtime/meta/FormatDefinitionZahl.h"

#include <typeinfo>

namespace sorvikrules_52_0 {

bool istZahlFormat(const IFormatDefinition* format)
{
    return format != nullptr && typeid(*format) == typeid(FormatDefinitionZahl);
}

bool erlaubtNegativeWerte(const IFormatDefinition* format)
{
    // The cast is reached only after the exact type was confirmed, which also keeps null away from
    // it.
    return !istZahlFormat(format) || static_cast<const FormatDefinitionZahl*>(format)->istNegativErlaubt();
}

} // namespace sorvikrules_52_0
