/*
 * Lets a rule check up front whether the sub-area index fields are usable: an ambiguous mapping
 * yields a not-evaluated message and false, otherwise true.
 */
#include "rules-runtime/core/api/RuntimeController.h"

#include "rules-runtime/core/iteration/DatenKontext.h"
#include "rules-runtime/core/identifiers/UsbMapping.h"

namespace sorvikrules_52_0 {

bool RuntimeController::pruefeUsbIndexFelder()
{
    if (datenKontext->getUsbMapping().istNichtEindeutig()) {
        regelNichtAusgewertet("Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
        return false;
    }
    return true;
}

} // namespace sorvikrules_52_0
