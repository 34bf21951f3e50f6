#include "rules-runtime/core/RuntimeController.h"

#include "rules-runtime/core/DatenKontext.h"
#include "rules-runtime/core/UsbMapping.h"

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
