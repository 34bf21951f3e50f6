/*
 * Lets a format whose stored and presentation forms are identical inherit the conversion instead
 * of overriding it.
 */
#include "rules-runtime/meta/IFormatDefinition.h"

namespace sorvikrules_52_0 {

std::string IFormatDefinition::konvertiere(const std::string& wert, const DarstellungsInformation&, bool,
                                           const IDefdatenSteuernummer*) const {
    return wert;
}

} // namespace sorvikrules_52_0
