/*
 * Calculates exactly with fractions of 64-bit integers. Intermediate results are formed in 128
 * bits and pass through setzeErgebnis, which moves the sign to the numerator, checks the range and
 * reduces. Overflow and division by zero do not throw but set WertUngueltig, which later
 * arithmetic carries on and which makes every comparison false. Comparisons and rounding rely on a
 * positive denominator. Exceptions come from ganzzahl on an invalid value and from a negative
 * number of decimal places.
 */
#include "rules-runtime/core/values/RationalNumber.h"

#include "rules-runtime/core/support/DivisionByZero.h"

#include <numeric>
#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

using i128 = __int128;

constexpr i128 MIN64 = static_cast<i128>(INT64_MIN);
constexpr i128 MAX64 = static_cast<i128>(INT64_MAX);

bool passtIn64(i128 v) { return v >= MIN64 && v <= MAX64; }

// Subtracting in unsigned arithmetic also gives the magnitude of INT64_MIN, which has no positive
// int64_t counterpart.
uint64_t absU(int64_t v) { return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); }

// Digits of a non-negative 128-bit value, most significant first.
std::string dezimal(i128 v)
{
    if (v == 0) {
        return "0";
    }
    const bool negativ = v < 0;
    unsigned __int128 u = negativ ? 0 - static_cast<unsigned __int128>(v) : static_cast<unsigned __int128>(v);
    std::string s;
    while (u != 0) {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(u % 10)));
        u /= 10;
    }
    if (negativ) {
        s.insert(s.begin(), '-');
    }
    return s;
}

// Divides p and s by their common divisor, then r and q by theirs (product and quotient).
void kuerzeUeberKreuz(int64_t& p, int64_t& q, int64_t& r, int64_t& s)
{
    if (s != 1) {
        const uint64_t g = RationalNumber::ggT(p, s);
        if (g > 1) {
            // Divides in 128 bits because int64_t divided by uint64_t would turn a negative p into
            // a huge unsigned number.
            p = static_cast<int64_t>(static_cast<i128>(p) / static_cast<i128>(g));
            s = static_cast<int64_t>(static_cast<i128>(s) / static_cast<i128>(g));
        }
    }
    if (q != 1) {
        const uint64_t g = RationalNumber::ggT(r, q);
        if (g > 1) {
            r = static_cast<int64_t>(static_cast<i128>(r) / static_cast<i128>(g));
            q = static_cast<int64_t>(static_cast<i128>(q) / static_cast<i128>(g));
        }
    }
}

} // namespace

const RationalNumber RationalNumber::NULLWERT(0L);

RationalNumber::RationalNumber(int zaehler, int nenner) : RationalNumber()
{
    // Widened first, so that negating the smallest int cannot overflow. 3 and -6 end as -1/2, and
    // a denominator of 0 gives an invalid value.
    int64_t z = zaehler;
    int64_t n = nenner;
    if (n < 0) {
        z = -z;
        n = -n;
    }
    setze(z, n, false, false);
    kuerze(false);
}

// Gathers the digits into z and multiplies n by 10 for each digit after a separator: "-12,50"
// gives 1250/100, then -25/2. Both '.' and ',' start the fraction, a '-' counts at any position,
// other characters are skipped, and empty text gives 0. More than 18 digits after the separator
// make the value invalid.
RationalNumber::RationalNumber(std::string_view text) : RationalNumber()
{
    i128 z = 0;
    i128 n = 1;
    bool trennerGesehen = false;
    bool negativ = false;
    bool ueberlauf = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            z = z * 10 + (c - '0');
            if (trennerGesehen) {
                n *= 10;
            }
            // Beyond 64 bits the text lies outside the supported domain: stop growing, mark invalid.
            if (z > MAX64 || n > MAX64) {
                ueberlauf = true;
                z = 0;
                n = 1;
            }
        }
        if (c == '-') {
            negativ = true;
        } else if (c == ',' || c == '.') {
            trennerGesehen = true;
        }
    }
    if (negativ) {
        z = -z;
    }
    setze(static_cast<int64_t>(z), static_cast<int64_t>(n), false, ueberlauf);
    kuerze(false);
}

// Copies the flags too, so reduction runs only if the source was not yet marked as reduced.
RationalNumber::RationalNumber(const RationalNumber& other)
    : Zaehler(other.Zaehler), Nenner(other.Nenner), Gekuerzt(other.Gekuerzt), WertUngueltig(other.WertUngueltig)
{
    kuerze(false);
}

RationalNumber& RationalNumber::operator=(const RationalNumber& other)
{
    if (this != &other) {
        setze(other.Zaehler, other.Nenner, other.Gekuerzt, other.WertUngueltig);
        kuerze(false);
    }
    return *this;
}

// Stores the parts as given, apart from marking a zero denominator invalid. Sign and reduction are
// up to the caller.
void RationalNumber::setze(int64_t zaehler, int64_t nenner, bool gekuerzt, bool ungueltig)
{
    Zaehler = zaehler;
    Nenner = nenner;
    Gekuerzt = gekuerzt;
    WertUngueltig = ungueltig || nenner == 0;
}

void RationalNumber::setzeErgebnis(i128 zaehler, i128 nenner)
{
    if (nenner < 0) {
        zaehler = -zaehler;
        nenner = -nenner;
    }
    // The range applies to the pair before reduction. A result that does not fit becomes an
    // invalid 0/1 rather than wrapping.
    if (!passtIn64(zaehler) || !passtIn64(nenner)) {
        setze(0, 1, true, true);
        return;
    }
    setze(static_cast<int64_t>(zaehler), static_cast<int64_t>(nenner), false, false);
    kuerze(true);
}

RationalNumber RationalNumber::ungueltig()
{
    RationalNumber r;
    r.WertUngueltig = true;
    return r;
}

void RationalNumber::kuerze(bool erzwingen)
{
    if (!erzwingen && Gekuerzt) {
        return;
    }
    if (Nenner != 1) {
        // ggT answers 0 for a zero numerator, so 0/5 keeps its denominator.
        const uint64_t g = ggT(Zaehler, Nenner);
        if (g > 1) {
            Zaehler = static_cast<int64_t>(static_cast<i128>(Zaehler) / static_cast<i128>(g));
            Nenner = static_cast<int64_t>(static_cast<i128>(Nenner) / static_cast<i128>(g));
        }
    }
    Gekuerzt = true;
}

// Unlike std::gcd, returns 0 if either argument is 0; callers read anything up to 1 as nothing to
// cancel. The result can reach 2^63, hence the unsigned type.
uint64_t RationalNumber::ggT(int64_t a, int64_t b)
{
    if (a == 0 || b == 0) {
        return 0;
    }
    return std::gcd(absU(a), absU(b));
}

// Ignores the sign of n. Powers up to 10^19 fit and larger ones wrap, so callers must limit n.
uint64_t RationalNumber::zehnHoch(int32_t n)
{
    const int64_t betragN = n < 0 ? -static_cast<int64_t>(n) : n;
    uint64_t p = 1;
    for (int64_t i = 0; i < betragN; ++i) {
        p *= 10;
    }
    return p;
}

// The binary operators work on a copy through the compound forms, which hold the overflow and
// validity rules.
RationalNumber RationalNumber::operator+(const RationalNumber& b) const
{
    RationalNumber r(*this);
    r += b;
    return r;
}

RationalNumber RationalNumber::operator-(const RationalNumber& b) const
{
    RationalNumber r(*this);
    r -= b;
    return r;
}

RationalNumber RationalNumber::operator*(const RationalNumber& b) const
{
    RationalNumber r(*this);
    r *= b;
    return r;
}

RationalNumber RationalNumber::operator/(const RationalNumber& b) const
{
    RationalNumber r(*this);
    r /= b;
    return r;
}

namespace {

// Sum (vorzeichen +1) or difference (-1) of two valid fractions, exactly.
void summe(i128& zaehler, i128& nenner, const RationalNumber& a, const RationalNumber& b, int vorzeichen)
{
    if (a.getNenner() == b.getNenner()) {
        zaehler = static_cast<i128>(a.getZaehler()) + vorzeichen * static_cast<i128>(b.getZaehler());
        nenner = a.getNenner();
        return;
    }
    const i128 g = static_cast<i128>(RationalNumber::ggT(a.getNenner(), b.getNenner()));
    const i128 t1 = static_cast<i128>(a.getZaehler()) * (b.getNenner() / g);
    const i128 t2 = static_cast<i128>(b.getZaehler()) * (a.getNenner() / g);
    zaehler = t1 + vorzeichen * t2;
    nenner = (a.getNenner() / g) * static_cast<i128>(b.getNenner());
}

} // namespace

RationalNumber& RationalNumber::addiere(const RationalNumber& b, int vorzeichen)
{
    if (WertUngueltig || b.WertUngueltig) {
        return *this = ungueltig();
    }
    i128 z = 0;
    i128 n = 1;
    summe(z, n, *this, b, vorzeichen);
    setzeErgebnis(z, n);
    return *this;
}

RationalNumber& RationalNumber::operator+=(const RationalNumber& b) { return addiere(b, +1); }

RationalNumber& RationalNumber::operator-=(const RationalNumber& b) { return addiere(b, -1); }

RationalNumber& RationalNumber::operator*=(const RationalNumber& b)
{
    if (WertUngueltig || b.WertUngueltig) {
        return *this = ungueltig();
    }
    // Cancelling changes its arguments, so it works on copies; b stays untouched and may be this
    // very object.
    RationalNumber x(*this);
    RationalNumber y(b);
    kuerzeUeberKreuz(x.Zaehler, x.Nenner, y.Zaehler, y.Nenner);
    setzeErgebnis(static_cast<i128>(x.Zaehler) * y.Zaehler, static_cast<i128>(x.Nenner) * y.Nenner);
    return *this;
}

RationalNumber& RationalNumber::operator/=(const RationalNumber& b)
{
    // Dividing by zero yields an invalid value instead of an exception.
    if (WertUngueltig || b.WertUngueltig || b.Zaehler == 0) {
        return *this = ungueltig();
    }
    RationalNumber x(*this);
    RationalNumber y(b);
    // a/b = (a.Z * b.N) / (a.N * b.Z): cancel a.Z against b.Z and b.N against a.N.
    kuerzeUeberKreuz(x.Zaehler, x.Nenner, y.Nenner, y.Zaehler);
    // A negative divisor makes the denominator negative here, and setzeErgebnis moves the sign:
    // 1/2 divided by -3/4 gives 2/-3, then -2/3.
    setzeErgebnis(static_cast<i128>(x.Zaehler) * y.Nenner, static_cast<i128>(x.Nenner) * y.Zaehler);
    return *this;
}

RationalNumber RationalNumber::operator-() const
{
    RationalNumber r(*this);
    if (!WertUngueltig) {
        // Negated in 128 bits, so a numerator of INT64_MIN becomes invalid instead of overflowing;
        // betrag inherits this.
        r.setzeErgebnis(-static_cast<i128>(Zaehler), Nenner);
    }
    return r;
}

RationalNumber RationalNumber::betrag() const
{
    return (!WertUngueltig && Zaehler < 0) ? -*this : *this;
}

// Swaps the parts and keeps the sign on top: -2/3 becomes -3/2. Gekuerzt carries over because
// swapping does not change the common divisor. Zero gives an invalid value.
RationalNumber RationalNumber::kehrwert() const
{
    RationalNumber r;
    if (Zaehler == 0) {
        r.setze(Nenner, 0, Gekuerzt, true);
        return r;
    }
    i128 z = Nenner;
    i128 n = Zaehler;
    if (n < 0) {
        z = -z;
        n = -n;
    }
    if (!passtIn64(z) || !passtIn64(n)) {
        return ungueltig();
    }
    r.setze(static_cast<int64_t>(z), static_cast<int64_t>(n), Gekuerzt, WertUngueltig);
    return r;
}

bool RationalNumber::operator<(const RationalNumber& b) const
{
    if (WertUngueltig || b.WertUngueltig || this == &b) {
        return false;
    }
    // Scales both numerators to the least common denominator: 1/6 < 1/4 becomes 2 < 3. The
    // direction holds only for positive denominators.
    const i128 g = static_cast<i128>(ggT(Nenner, b.Nenner));
    return static_cast<i128>(Zaehler) * (b.Nenner / g) < static_cast<i128>(b.Zaehler) * (Nenner / g);
}

bool RationalNumber::operator>(const RationalNumber& b) const { return b < *this; }

// The remaining comparisons derive from operator<, but must test validity themselves, since
// negating its false would make invalid values compare as true.
bool RationalNumber::operator<=(const RationalNumber& b) const
{
    return !WertUngueltig && !b.WertUngueltig && !(b < *this);
}

bool RationalNumber::operator>=(const RationalNumber& b) const
{
    return !WertUngueltig && !b.WertUngueltig && !(*this < b);
}

bool RationalNumber::operator==(const RationalNumber& b) const
{
    return !WertUngueltig && !b.WertUngueltig && !(*this < b) && !(b < *this);
}

// Also false for invalid operands, so a != b is not the same as !(a == b).
bool RationalNumber::operator!=(const RationalNumber& b) const
{
    return !WertUngueltig && !b.WertUngueltig && !(*this == b);
}

int64_t RationalNumber::ganzzahl() const
{
    if (WertUngueltig || Nenner == 0) {
        throw DivisionByZero("In Class RationalNumber. [Zaehler=" + std::to_string(Zaehler) +
                             ", Nenner=" + std::to_string(Nenner) + ", Gekuerzt=" + (Gekuerzt ? "1" : "0") +
                             ", WertUngueltig=" + (WertUngueltig ? "1" : "0") + "]");
    }
    // Cuts towards zero: -7/2 gives -3.
    return Zaehler / Nenner;
}

// Scales the magnitude by 10^kommastellen and rounds the quotient using the exact remainder.
// 469/200 (2,345) to 2 places: 46900 / 200 = 234, remainder 100, and 2 * 100 >= 200 rounds to
// 235/100.
RationalNumber RationalNumber::runde(int32_t kommastellen, RundungsModus modus) const
{
    if (kommastellen < 0) {
        throw std::runtime_error("Fehlerhafter Aufruf: die Methode RationalNumber::runde darf nicht mit einem "
                                 "negativen Wert fuer 'kommastellen' aufgerufen werden.");
    }
    RationalNumber r(*this);
    // Beyond 18 places the power of ten no longer fits a denominator; the value stays as it is.
    if (r.WertUngueltig || r.Nenner == 0 || kommastellen > 18) {
        return r;
    }
    const bool negativ = r.Zaehler < 0;
    const i128 p = static_cast<i128>(zehnHoch(kommastellen));
    const i128 m = static_cast<i128>(absU(r.Zaehler)) * p;
    i128 q = m / r.Nenner;
    const i128 rest = m % r.Nenner;
    // AUFRUNDEN goes towards plus infinity and ABRUNDEN towards minus infinity, so -2,345 gives
    // -2,34 and -2,35. Any other mode rounds halves away from zero.
    const bool aufwaerts = modus == AUFRUNDEN ? !negativ && rest != 0
                         : modus == ABRUNDEN  ? negativ && rest != 0
                                              : 2 * rest >= r.Nenner;
    if (aufwaerts) {
        ++q;
    }
    r.setzeErgebnis(negativ ? -q : q, p);
    return r;
}

std::string RationalNumber::toString() const
{
    if (WertUngueltig) {
        return "Ungueltiger Wert";
    }
    std::string s = std::to_string(Zaehler);
    if (Nenner != 1) {
        s += "/" + std::to_string(Nenner);
    }
    return s;
}

// Rounds first, then writes digits by long division, with a comma and trailing zeros. 47/20 to 2
// places: 2 remainder 7, then 70 / 20 = 3 remainder 10, then 100 / 20 = 5, giving "2,35". Beyond
// 18 places runde leaves the value alone, so further digits are simply cut off.
std::string RationalNumber::toString(int32_t kommastellen, RundungsModus modus) const
{
    if (kommastellen < 0) {
        throw std::runtime_error("Fehlerhafter Aufruf: die Methode RationalNumber::toString darf nicht mit einem "
                                 "negativen Wert fuer 'kommastellen' aufgerufen werden.");
    }
    if (WertUngueltig || Nenner == 0) {
        return "Ungueltiger Wert";
    }
    const RationalNumber r = runde(kommastellen, modus);
    if (r.WertUngueltig) {
        return "Ungueltiger Wert";
    }
    const uint64_t a = absU(r.Zaehler);
    const uint64_t n = static_cast<uint64_t>(r.Nenner);
    // The sign comes from the rounded value, so -0,001 rounded to the nearest at 2 places prints
    // "0,00" without a minus.
    std::string s = r.Zaehler < 0 ? "-" : "";
    s += dezimal(static_cast<i128>(a / n));
    if (kommastellen > 0) {
        s += ',';
        // Held in 128 bits because ten times a remainder can exceed 64 bits.
        i128 rest = a % n;
        for (int32_t i = 0; i < kommastellen; ++i) {
            rest *= 10;
            s += static_cast<char>('0' + static_cast<int>(rest / n));
            rest %= n;
        }
    }
    return s;
}

} // namespace sorvikrules_52_0
