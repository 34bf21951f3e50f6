/*
 * Checks short dates by pattern first and by calendar second, and answers 0 or the one error id
 * for every failure. The calendar tests index into the string, so they rely on the pattern having
 * fixed the length and the digit positions.
 */
#include "rules-runtime/fieldtypes/DatumVerifier.h"

#include "rules-runtime/fieldtypes/Pattern.h"

namespace sorvikrules_52_0 {

namespace {

constexpr uint32_t UNGUELTIGES_DATUM = 401;
// Searched as a substring; a two-digit month can only match a whole entry, because commas separate
// them.
const std::string MONATE_MIT_30_TAGEN = "04,06,09,11";

// Month characters m1 m2 form no month: "00", or 1 followed by more than 2.
bool monatUngueltig(char m1, char m2) { return (m1 == '0' && m2 == '0') || (m1 == '1' && m2 > '2'); }

} // namespace

const DatumMMJJVerifier& DatumMMJJVerifier::getInstanz() {
    static const DatumMMJJVerifier instanz;
    return instanz;
}

uint32_t DatumMMJJVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern muster("^[0-1][0-9]\\.[0-9]{2}$");
    Pattern::Matcher matcher(muster, wert);
    // The pattern still lets "00" and "13" to "19" through; the month test after it reads two
    // characters that exist only once the pattern has matched.
    if (!matcher.matches() || monatUngueltig(wert[0], wert[1])) {
        return UNGUELTIGES_DATUM;
    }
    return 0;
}

const DatumTTMMJJVerifier& DatumTTMMJJVerifier::getInstanz() {
    static const DatumTTMMJJVerifier instanz;
    return instanz;
}

uint32_t DatumTTMMJJVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    static const Pattern muster("^[0-3][0-9]\\.[0-1][0-9]\\.[0-9]{2}$");
    Pattern::Matcher matcher(muster, wert);
    if (!matcher.matches()) {
        return UNGUELTIGES_DATUM;
    }
    const char t1 = wert[0];
    const char t2 = wert[1];
    const std::string monat = wert.substr(3, 2);
    const int jahr = (wert[6] - '0') * 10 + (wert[7] - '0');
    if (t1 == '0' && t2 == '0') {
        return UNGUELTIGES_DATUM;
    }
    if (monat == "02") {
        // The 29th needs a two-digit year divisible by 4: 29.02.24 passes, 29.02.23 gives 401.
        if (t1 > '2' || (t1 == '2' && jahr % 4 != 0 && t2 > '8')) {
            return UNGUELTIGES_DATUM;
        }
    } else if (MONATE_MIT_30_TAGEN.find(monat) != std::string::npos) {
        if (t1 == '3' && t2 > '0') {
            return UNGUELTIGES_DATUM;
        }
    } else if (t1 == '3' && t2 > '1') {
        return UNGUELTIGES_DATUM;
    }
    // Months "00" and "13" to "19" were treated above as having 31 days and are refused here.
    return monatUngueltig(monat[0], monat[1]) ? UNGUELTIGES_DATUM : 0;
}

} // namespace sorvikrules_52_0
