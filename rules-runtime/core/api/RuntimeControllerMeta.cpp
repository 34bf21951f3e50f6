/*
 * Passes metaDaten along to the free istZahlFeld, which the member would hide if unqualified.
 */
#include "rules-runtime/core/api/RuntimeController.h"

#include "rules-runtime/core/model/MetadatenHelfer.h"

namespace sorvikrules_52_0 {

bool RuntimeController::istZahlFeld(const std::string& feldName) const
{
    return sorvikrules_52_0::istZahlFeld(*metaDaten, feldName);
}

} // namespace sorvikrules_52_0
