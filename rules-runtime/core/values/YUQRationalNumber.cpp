/*
 * Calculates with exact numbers and carries along whether the true result could lie higher or
 * lower because an empty field went in as 0. The operations first turn an invalid operand into
 * UNGUELTIG, then derive value and flags separately; multiplication and division share produkt for
 * the flags. Unavailability spreads from either operand, whereas a result of two operands is
 * without value only when both are.
 */
#include "rules-runtime/core/values/YUQRationalNumber.h"

namespace sorvikrules_52_0 {

const YUQRationalNumber YUQRationalNumber::LEER(RationalNumber(0L), false, true, true, true);
const YUQRationalNumber YUQRationalNumber::NICHT_VERFUEGBAR(RationalNumber(0L), true, false, false, false);
// The zero denominator makes this value invalid. Its flags are all clear, so an operation that
// returns it drops the unavailability of its operands.
const YUQRationalNumber YUQRationalNumber::UNGUELTIG(RationalNumber(0, 0), false, false, false, false);

YUQRationalNumber::YUQRationalNumber(const std::string& text)
    : wert(text), nichtVerfuegbar(false), kannGroesserSein(false), kannKleinerSein(false), keinWert(false)
{
}

YUQRationalNumber::YUQRationalNumber(const char* text) : YUQRationalNumber(std::string(text)) {}

YUQRationalNumber::YUQRationalNumber(const RationalNumber& w, bool nv, bool g, bool k, bool kw)
    : wert(w), nichtVerfuegbar(nv), kannGroesserSein(g), kannKleinerSein(k), keinWert(kw)
{
}

YUQRationalNumber::YUQRationalNumber(int w, bool nv, bool g, bool k, bool kw)
    : YUQRationalNumber(RationalNumber(w), nv, g, k, kw)
{
}

YUQRationalNumber YUQRationalNumber::operator+(const YUQRationalNumber& b) const
{
    if (istUngueltig() || b.istUngueltig()) {
        return UNGUELTIG;
    }
    return YUQRationalNumber(wert + b.wert, nichtVerfuegbar || b.nichtVerfuegbar,
                             kannGroesserSein || b.kannGroesserSein, kannKleinerSein || b.kannKleinerSein,
                             keinWert && b.keinWert);
}

YUQRationalNumber YUQRationalNumber::operator-(const YUQRationalNumber& b) const
{
    if (istUngueltig() || b.istUngueltig()) {
        return UNGUELTIG;
    }
    // The subtrahend's bounds cross over.
    return YUQRationalNumber(wert - b.wert, nichtVerfuegbar || b.nichtVerfuegbar,
                             kannGroesserSein || b.kannKleinerSein, kannKleinerSein || b.kannGroesserSein,
                             keinWert && b.keinWert);
}

// Derives the bounds of a product from the signs and bounds of its factors; w is the finished
// value, so division can pass a quotient. With x = 0 that may be larger and y = -3, the negative y
// and xG set k and leave g clear: a true x of 5 would give -15, below the computed 0.
YUQRationalNumber YUQRationalNumber::produkt(const YUQRationalNumber& x, const YUQRationalNumber& y,
                                             const RationalNumber& w, bool kw)
{
    const bool xG = x.kannGroesserSein, xK = x.kannKleinerSein;
    const bool yG = y.kannGroesserSein, yK = y.kannKleinerSein;
    const bool g = (xG && yG) || (xK && yK) || (y.istPositiv() && xG) || (y.istNegativ() && xK) ||
                   (x.istPositiv() && yG) || (x.istNegativ() && yK);
    const bool k = (xG && yK) || (xK && yG) || (y.istPositiv() && xK) || (y.istNegativ() && xG) ||
                   (x.istPositiv() && yK) || (x.istNegativ() && yG);
    return YUQRationalNumber(w, x.nichtVerfuegbar || y.nichtVerfuegbar, g, k, kw);
}

YUQRationalNumber YUQRationalNumber::operator*(const YUQRationalNumber& b) const
{
    if (istUngueltig() || b.istUngueltig()) {
        return UNGUELTIG;
    }
    return produkt(*this, b, wert * b.wert, keinWert && b.keinWert);
}

YUQRationalNumber YUQRationalNumber::operator/(const YUQRationalNumber& b) const
{
    // A divisor that comes from an empty field counts as 0 and so ends here as well.
    if (istUngueltig() || b.istUngueltig() || b.wert == 0) {
        return UNGUELTIG;
    }
    // Dividing is multiplying by the reciprocal, whose bounds follow from the divisor's sign.
    const YUQRationalNumber r(b.wert.kehrwert(), b.nichtVerfuegbar,
                              b.kannKleinerSein || (b.istNegativ() && b.kannGroesserSein),
                              b.kannGroesserSein || (b.istPositiv() && b.kannKleinerSein), b.keinWert);
    // r only supplies signs and bounds; the value itself is divided directly.
    return produkt(*this, r, wert / b.wert, keinWert && b.keinWert);
}

YUQRationalNumber YUQRationalNumber::betrag() const
{
    if (istUngueltig()) {
        return UNGUELTIG;
    }
    // A value of -5 that may be larger could really be -3, whose amount 3 is smaller, hence the
    // second flag. For 0 neither sign test holds, as no amount lies below 0.
    return YUQRationalNumber(wert.betrag(), nichtVerfuegbar, kannGroesserSein || kannKleinerSein,
                             (istPositiv() && kannKleinerSein) || (istNegativ() && kannGroesserSein), keinWert);
}

YUQRationalNumber YUQRationalNumber::max(const YUQRationalNumber& b) const
{
    if (istUngueltig() || b.istUngueltig()) {
        return UNGUELTIG;
    }
    const YUQRationalNumber& gewaehlt = *this > b ? *this : b;
    // The operand not chosen could still rise above the maximum, so either upper bound counts, but
    // only the chosen one's lower bound does: the maximum of 5 and an empty 0 is 5, possibly
    // larger, not smaller. min mirrors this.
    return YUQRationalNumber(gewaehlt.wert, nichtVerfuegbar || b.nichtVerfuegbar,
                             kannGroesserSein || b.kannGroesserSein, gewaehlt.kannKleinerSein, keinWert && b.keinWert);
}

YUQRationalNumber YUQRationalNumber::min(const YUQRationalNumber& b) const
{
    if (istUngueltig() || b.istUngueltig()) {
        return UNGUELTIG;
    }
    const YUQRationalNumber& gewaehlt = *this < b ? *this : b;
    return YUQRationalNumber(gewaehlt.wert, nichtVerfuegbar || b.nichtVerfuegbar, gewaehlt.kannGroesserSein,
                             kannKleinerSein || b.kannKleinerSein, keinWert && b.keinWert);
}

YUQRationalNumber YUQRationalNumber::runde(int32_t kommastellen, RundungsModus modus) const
{
    if (istUngueltig()) {
        return UNGUELTIG;
    }
    return YUQRationalNumber(wert.runde(kommastellen, modus), nichtVerfuegbar, kannGroesserSein, kannKleinerSein,
                             false);
}

} // namespace sorvikrules_52_0
