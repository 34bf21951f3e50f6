/*
 * Evaluates comparison operators given as numeric codes for numbers, dates and texts. Each entry
 * function first rejects missing operands, then checks the code, then compares; an unknown code
 * therefore goes unnoticed while an operand is missing. Numbers get a three-way answer that also
 * tells whether an empty field could overturn the result, dates and texts a plain bool.
 */
#include "rules-runtime/core/values/OperatorVergleich.h"

#include "rules-runtime/core/values/YUQRationalNumber.h"

#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

const char* const PRAEFIX = "Fehlerhafte Codeerzeugung: ";

std::string unbekannterOperator(int32_t code, const char* zusatz)
{
    return std::string(PRAEFIX) + zusatz + "Unbekannter Vergleichsoperator <" + std::to_string(code) + ">";
}

// Relies on the ordering codes being contiguous from 0 to 5.
bool istOrdnungsCode(int32_t code) { return code >= OP_GROESSER && code <= OP_KLEINER_GLEICH; }

// Codes 0 to 5 over any type with the six comparisons.
template <typename T>
bool ordnungsVergleich(int32_t code, const T& a, const T& b)
{
    // The default stands for "<=", so callers must have checked istOrdnungsCode.
    switch (code) {
    case OP_GROESSER: return a > b;
    case OP_UNGLEICH: return a != b;
    case OP_KLEINER: return a < b;
    case OP_GLEICH: return a == b;
    case OP_GROESSER_GLEICH: return a >= b;
    default: return a <= b;
    }
}

// Tolerance of codes 8 to 11, or -1 for other codes.
int toleranz(int32_t code)
{
    switch (code) {
    case OP_ABWEICHUNG_10: return 10;
    case OP_ABWEICHUNG_5: return 5;
    case OP_ABWEICHUNG_2: return 2;
    case OP_ABWEICHUNG_1: return 1;
    default: return -1;
    }
}

ValidType gewissheit(bool unsicher) { return unsicher ? UNSICHER_ERFUELLT : ERFUELLT; }

// For two values that differ: uncertain when an empty field's bound points towards the other value.
ValidType gewissheitBeiUngleich(const YUQRationalNumber& a, const YUQRationalNumber& b)
{
    // With a below b, the gap could close if a were greater or b smaller. An empty a counted as 0
    // differs from 5, but uncertainly so if it may be greater.
    if (a < b) {
        return gewissheit(a.getKannGroesserSein() || b.getKannKleinerSein());
    }
    return gewissheit(a.getKannKleinerSein() || b.getKannGroesserSein());
}

} // namespace

ValidType vergleicheZahlenwerte(int32_t code, const YUQRationalNumber& a, const YUQRationalNumber& b)
{
    if (a.istUngueltig() || b.istUngueltig() || a.istNichtVerfuegbar() || b.istNichtVerfuegbar()) {
        return NICHT_ERFUELLT;
    }
    if (istOrdnungsCode(code)) {
        // A comparison that fails is NICHT_ERFUELLT even with empty fields; uncertainty only
        // qualifies a success.
        if (!ordnungsVergleich(code, a, b)) {
            return NICHT_ERFUELLT;
        }
        switch (code) {
        case OP_GROESSER:
        // 5 > 0 becomes uncertain when the 0 comes from an empty b that may be greater.
        case OP_GROESSER_GLEICH: return gewissheit(a.getKannKleinerSein() || b.getKannGroesserSein());
        case OP_KLEINER:
        case OP_KLEINER_GLEICH: return gewissheit(a.getKannGroesserSein() || b.getKannKleinerSein());
        // Equality can break in either direction, so any empty operand makes it uncertain.
        case OP_GLEICH: return gewissheit(a.istLeer() || b.istLeer());
        default: return gewissheitBeiUngleich(a, b);
        }
    }
    const int grenze = toleranz(code);
    if (grenze < 0) {
        throw std::runtime_error(unbekannterOperator(code, ""));
    }
    const YUQRationalNumber abstand = (a - b).betrag();
    // Strictly greater: with code 8 a distance of exactly 10 is not fulfilled.
    if (!(abstand > YUQRationalNumber(grenze, false, false, false, false))) {
        return NICHT_ERFUELLT;
    }
    return gewissheitBeiUngleich(a, b);
}

bool vergleicheDatumswerte(int32_t code, const boost::posix_time::ptime& a, const boost::posix_time::ptime& b)
{
    // Only not_a_date_time is turned away; infinities are compared. Even "!=" is false when a date
    // is missing.
    if (a.is_not_a_date_time() || b.is_not_a_date_time()) {
        return false;
    }
    if (!istOrdnungsCode(code)) {
        throw std::runtime_error(unbekannterOperator(code, PRAEFIX) + "\n");
    }
    return ordnungsVergleich(code, a, b);
}

bool vergleicheTextwerte(int32_t code, const std::string& a, const std::string& b)
{
    // Comes before the operator check, so "" != "x" is false as well.
    if (a.empty() || b.empty()) {
        return false;
    }
    if (code == OP_UNGLEICH || code == OP_GLEICH) {
        return ordnungsVergleich(code, a, b);
    }
    if (istOrdnungsCode(code)) {
        throw std::runtime_error(std::string(PRAEFIX) +
                                 "Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    }
    if (toleranz(code) > 0) {
        throw std::runtime_error(std::string(PRAEFIX) + "Aufruf eines ToleranzVergleichs mit Stringparametern");
    }
    throw std::runtime_error(unbekannterOperator(code, "") + "\n");
}

} // namespace sorvikrules_52_0
