/*
 * Checks a 17-character file number by shape first and then by its last digit, which must equal a
 * digit computed from the other fifteen. The shape check comes first because the cuts and number
 * conversions rely on fixed positions.
 */
#include "rules-runtime/fieldtypes/StrafAzVerifier.h"

#include "rules-runtime/fieldtypes/Pattern.h"

namespace sorvikrules_52_0 {

uint32_t strafAzPruefziffer(uint64_t fuenfzehnZiffern) {
    // The product wraps around 2^64 by design; unsigned arithmetic keeps that defined.
    const uint64_t produkt = fuenfzehnZiffern * UINT64_C(298765432);
    const auto q = static_cast<int64_t>(produkt);
    // The wrapped product can be negative, so m lies between -10 and 10 and 11 - m stays positive:
    // m = 3 gives 8, m = -4 gives 15 and thus 5.
    const int64_t m = q % 11;
    return static_cast<uint32_t>((11 - m) % 10);
}

const StrafAzVerifier& StrafAzVerifier::getInstanz() {
    static const StrafAzVerifier instanz;
    return instanz;
}

uint32_t StrafAzVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern muster("[0-9]{4}D[0-9]{4}[0-9]{7}[0-9]{1}");
    Pattern::Matcher matcher(muster, wert);
    if (!matcher.matches()) {
        return 1801;
    }
    const uint64_t a = std::stoull(wert.substr(0, 4));
    const uint64_t b = std::stoull(wert.substr(5, 4));
    const uint64_t c = std::stoull(wert.substr(9, 7));
    const auto d = static_cast<uint32_t>(wert[16] - '0');
    // Joins the parts without the D: 1234D567890123456 gives 123456789012345, and the final 6 is
    // the check digit.
    const uint64_t t = (a * 10000 + b) * 10000000 + c;
    return strafAzPruefziffer(t) == d ? 0 : 1802;
}

} // namespace sorvikrules_52_0
