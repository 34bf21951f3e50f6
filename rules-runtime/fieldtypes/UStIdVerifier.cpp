/*
 * Checks VAT numbers in two spellings, with a country prefix and as nine German digits alone, and
 * answers 0 or an error code. Both paths run from cheap to costly: length and character tests
 * first, then the country's validator from the shared ValidatorRegistry. A country without a
 * validator ends in the same code as a failed check digit.
 */
#include "rules-runtime/fieldtypes/UStIdVerifier.h"

#include "rules-runtime/fieldtypes/Pattern.h"
#include "rules-runtime/fieldtypes/ValidatorRegistry.h"

namespace sorvikrules_52_0 {

namespace {

bool passt(const Pattern& pattern, const std::string& wert) {
    Pattern::Matcher matcher(pattern, wert);
    return matcher.matches();
}

} // namespace

const UStIdNrVerifier& UStIdNrVerifier::getInstanz() {
    static const UStIdNrVerifier instanz;
    return instanz;
}

uint32_t UStIdNrVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern ohneSonderzeichen("[A-Z]{2}[a-zA-Z0-9]*");
    static const Pattern mitSonderzeichen("[A-Z]{2}[a-zA-Z0-9\\+\\*]*");
    // The pattern demands two leading capitals, so the substr calls below cannot throw on a short
    // text.
    if (!passt(mitSonderzeichen, wert)) {
        return 901;
    }
    const std::string land = wert.substr(0, 2);
    const std::string nummer = wert.substr(2);
    if (land == "DE") {
        if (nummer.size() != 9) {
            return 902;
        }
    } else if (nummer.size() < 5) {
        return 903;
    } else if (nummer.size() > 12) {
        return 904;
    }
    const IUstIdNrValidator* validator = ValidatorRegistry::getInstanz().getValidator(land);
    // Only Dutch numbers may carry "+" and "*"; elsewhere they give 905.
    if (land != "NL" && !passt(ohneSonderzeichen, wert)) {
        return 905;
    }
    return (validator != nullptr && validator->pruefe(nummer)) ? 0 : 905;
}

const DeutscheUStIdNrVerifier& DeutscheUStIdNrVerifier::getInstanz() {
    static const DeutscheUStIdNrVerifier instanz;
    return instanz;
}

uint32_t DeutscheUStIdNrVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    if (wert.size() != 9) {
        return 1101;
    }
    // A leading 0 stops here with 1102, before the validator is asked.
    static const Pattern muster("[1-9]{1}[0-9]{8}");
    if (!passt(muster, wert)) {
        return 1102;
    }
    const IUstIdNrValidator* validator = ValidatorRegistry::getInstanz().getValidator("DE");
    return (validator != nullptr && validator->pruefe(wert)) ? 0 : 1103;
}

} // namespace sorvikrules_52_0
