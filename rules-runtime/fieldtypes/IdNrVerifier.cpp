/*
 * Checks an eleven-digit number in stages and answers with the id of the first stage that fails:
 * length, digits only, repetition among the first ten digits, then the check digit. The order
 * matters, because the later stages compute with the characters as digits. A number that passes
 * all of them but starts with 0 gets its own id at the end.
 */
#include "rules-runtime/fieldtypes/IdNrVerifier.h"

#include "rules-runtime/fieldtypes/Pattern.h"
#include "rules-runtime/fieldtypes/UstIdHilfen.h"

#include <array>

namespace sorvikrules_52_0 {

namespace {

// Exactly one digit of the first ten occurs two or three times, never three
// times in a row; every other digit occurs at most once.
bool wiederholungGueltig(const std::string& zehnZiffern) {
    std::array<int, 10> anzahl{};
    for (char c : zehnZiffern) {
        ++anzahl[c - '0'];
    }
    int mehrfach = -1;
    for (int ziffer = 0; ziffer < 10; ++ziffer) {
        if (anzahl[ziffer] >= 4) {
            return false;
        }
        if (anzahl[ziffer] > 1) {
            if (mehrfach >= 0) {
                return false;
            }
            mehrfach = ziffer;
        }
    }
    // With ten positions and no repeated digit, each digit from 0 to 9 occurs exactly once, as in
    // 0123456789, and the number is refused.
    if (mehrfach < 0) {
        return false;
    }
    return zehnZiffern.find(std::string(3, static_cast<char>('0' + mehrfach))) == std::string::npos;
}

} // namespace

const IdNrVerifier& IdNrVerifier::getInstanz() {
    static const IdNrVerifier instanz;
    return instanz;
}

uint32_t IdNrVerifier::pruefe(const std::string& wert, const IDefdatenSteuernummer*) const {
    if (wert.size() != 11) {
        return 703;
    }
    static const Pattern muster("[0-9]{11}");
    Pattern::Matcher matcher(muster, wert);
    if (!matcher.matches()) {
        return 701;
    }
    if (!wiederholungGueltig(wert.substr(0, 10))) {
        return 702;
    }
    if (ustid::iso7064Mod11_10(toDigitVector(wert), 10) != static_cast<uint32_t>(wert[10] - '0')) {
        return 704;
    }
    return wert[0] == '0' ? 705 : 0;
}

} // namespace sorvikrules_52_0
