/*
 * Strips the leading field part from the error texts that DefaultFehlerLookup finds.
 */
#include "rules-runtime/fieldtypes/UtilFehlerLookup.h"

namespace sorvikrules_52_0 {

std::string ohneFeldbezug(const std::string& text) {
    // A text shorter than four characters, the empty one included, compares unequal and is
    // returned as it is.
    if (text.compare(0, 4, "Feld") != 0) {
        return text;
    }
    const std::size_t doppelpunkt = text.find(':');
    if (doppelpunkt == std::string::npos) {
        return text;
    }
    const std::size_t anfang = text.find_first_not_of(" \t\n\v\f\r", doppelpunkt + 1);
    // With nothing but white space after the colon the result is empty.
    return anfang == std::string::npos ? std::string() : text.substr(anfang);
}

std::string UtilFehlerLookup::getFehlertextZuErrorKey(const std::string& errorKey, int32_t fehlerId) const {
    return ohneFeldbezug(DefaultFehlerLookup::getFehlertextZuErrorKey(errorKey, fehlerId));
}

} // namespace sorvikrules_52_0
