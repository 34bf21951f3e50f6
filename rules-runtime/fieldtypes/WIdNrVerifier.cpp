/*
 * Checks economic identification numbers in two steps: a pattern settles the form, then the German
 * VAT-id validator from the registry tests the nine digits. The result is 0 or the code of the
 * step that failed.
 */
#include "rules-runtime/fieldtypes/WIdNrVerifier.h"

#include "rules-runtime/fieldtypes/Pattern.h"
#include "rules-runtime/fieldtypes/ValidatorRegistry.h"

namespace sorvikrules_52_0 {

namespace {

// The nine digits after "DE" pass the German VAT-id check that accepts a leading 0.
bool deutscheZiffernGueltig(const std::string& mitLaenderkennung) {
    // Callers must have matched the pattern first, since substr(2) throws for a text shorter than
    // two characters.
    const IUstIdNrValidator* validator = ValidatorRegistry::getInstanz().getDeutschlandValidatorMitFuehrenderNull();
    return validator != nullptr && validator->pruefe(mitLaenderkennung.substr(2));
}

} // namespace

const WIdNrVerifier& WIdNrVerifier::getInstanz() {
    static const WIdNrVerifier instanz;
    return instanz;
}

uint32_t WIdNrVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern muster("DE[0-9]{9}");
    Pattern::Matcher matcher(muster, wert);
    if (!matcher.matches()) {
        return 1701;
    }
    return deutscheZiffernGueltig(wert) ? 0 : 1702;
}

const WIdNrUVerifier& WIdNrUVerifier::getInstanz() {
    static const WIdNrUVerifier instanz;
    return instanz;
}

uint32_t WIdNrUVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    // The distinguishing number has five digits from 00001 to 99999; 00000 fits no alternative and
    // gives 1901.
    static const Pattern muster(
        "(DE[0-9]{9})-(0000[1-9]|000[1-9][0-9]|00[1-9][0-9]{2}|0[1-9][0-9]{3}|[1-9][0-9]{4})");
    Pattern::Matcher matcher(muster, wert);
    if (!matcher.matches()) {
        return 1901;
    }
    // Group 1 leaves out the hyphen and suffix, so the check sees nine digits here too.
    return deutscheZiffernGueltig(matcher.group(1)) ? 0 : 1902;
}

} // namespace sorvikrules_52_0
