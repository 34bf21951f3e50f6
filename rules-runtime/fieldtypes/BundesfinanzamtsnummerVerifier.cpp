/*
 * Checks a four-digit office number in two stages: form first (201), then lookup in the caller's
 * definitions (202). The shared instance holds no state of its own.
 */
#include "rules-runtime/fieldtypes/BundesfinanzamtsnummerVerifier.h"

#include "rules-runtime/core/interfaces/IDefdatenSteuernummer.h"
#include "rules-runtime/fieldtypes/Pattern.h"

#include <sstream>

namespace sorvikrules_52_0 {

const BundesfinanzamtsnummerVerifier& BundesfinanzamtsnummerVerifier::getInstanz() {
    static const BundesfinanzamtsnummerVerifier instanz;
    return instanz;
}

uint32_t BundesfinanzamtsnummerVerifier::pruefe(const std::string& wert,
                                                const IDefdatenSteuernummer* definitionen) const {
    if (definitionen == nullptr) {
        return 0;
    }
    static const Pattern muster("[0-9]{4}");
    Pattern::Matcher matcher(muster, wert);
    if (!matcher.matches()) {
        return 201;
    }
    // The pattern has already limited the text to four digits, so reading cannot overflow; leading
    // zeros are read as decimal, "0123" giving 123.
    std::istringstream leser(wert);
    int32_t nummer = 0;
    leser >> nummer;
    return definitionen->istFinanzamtsnummerBekannt(nummer) ? 0 : 202;
}

} // namespace sorvikrules_52_0
