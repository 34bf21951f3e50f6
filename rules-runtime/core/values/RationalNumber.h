#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sorvikrules_52_0 {

// Rounding modes of RationalNumber::runde; every other value behaves as KAUFMAENNISCH.
using RundungsModus = int32_t;
inline constexpr RundungsModus KAUFMAENNISCH = 0; // half away from zero
inline constexpr RundungsModus AUFRUNDEN = 1;     // towards plus infinity
inline constexpr RundungsModus ABRUNDEN = 2;      // towards minus infinity

// An exact fraction of two signed 64-bit integers. Results that do not fit, a zero
// denominator and division by zero make the value invalid; comparisons with an invalid
// value answer false, including !=.
class RationalNumber {
public:
    static const RationalNumber NULLWERT;

    constexpr RationalNumber() : Zaehler(0), Nenner(1), Gekuerzt(true), WertUngueltig(false) {}
    constexpr RationalNumber(int n) : RationalNumber(static_cast<int64_t>(n)) {}
    constexpr RationalNumber(unsigned int n) : RationalNumber(static_cast<int64_t>(n)) {}
    constexpr RationalNumber(long n) : Zaehler(n), Nenner(1), Gekuerzt(true), WertUngueltig(false) {}
    constexpr RationalNumber(long long n) : RationalNumber(static_cast<long>(n)) {}
    // Values above the signed 64-bit range give an invalid number.
    constexpr RationalNumber(unsigned long n)
        : Zaehler(n > static_cast<unsigned long>(INT64_MAX) ? 0 : static_cast<int64_t>(n)), Nenner(1), Gekuerzt(true),
          WertUngueltig(n > static_cast<unsigned long>(INT64_MAX))
    {
    }
    RationalNumber(int zaehler, int nenner);
    // Decimal text: digits accumulate, a ',' or '.' starts the fraction, a '-' anywhere
    // negates, every other byte is ignored.
    explicit RationalNumber(std::string_view text);
    explicit RationalNumber(const std::string& text) : RationalNumber(std::string_view(text)) {}
    explicit RationalNumber(const char* text) : RationalNumber(std::string_view(text)) {}

    RationalNumber(const RationalNumber& other);
    RationalNumber& operator=(const RationalNumber& other);

    int64_t getZaehler() const { return Zaehler; }
    int64_t getNenner() const { return Nenner; }
    bool istGekuerzt() const { return Gekuerzt; }
    bool istUngueltig() const { return WertUngueltig; }
    void setzeUngueltig() { WertUngueltig = true; }

    RationalNumber& operator+=(const RationalNumber& b);
    RationalNumber& operator-=(const RationalNumber& b);
    RationalNumber& operator*=(const RationalNumber& b);
    RationalNumber& operator/=(const RationalNumber& b);
    RationalNumber operator+(const RationalNumber& b) const;
    RationalNumber operator-(const RationalNumber& b) const;
    RationalNumber operator*(const RationalNumber& b) const;
    RationalNumber operator/(const RationalNumber& b) const;
    RationalNumber operator-() const;
    RationalNumber betrag() const;
    RationalNumber kehrwert() const;

    bool operator<(const RationalNumber& b) const;
    bool operator>(const RationalNumber& b) const;
    bool operator<=(const RationalNumber& b) const;
    bool operator>=(const RationalNumber& b) const;
    bool operator==(const RationalNumber& b) const;
    bool operator!=(const RationalNumber& b) const;

    // Truncated towards zero; throws DivisionByZero for an invalid value.
    int64_t ganzzahl() const;
    RationalNumber runde(int32_t kommastellen, RundungsModus modus) const;
    // "Z" or "Z/N"; "Ungueltiger Wert" for an invalid value.
    std::string toString() const;
    // Fixed point with ',' and exactly kommastellen digits, rounded by modus.
    std::string toString(int32_t kommastellen, RundungsModus modus) const;

    // Greatest common divisor of the absolute values; 0 when either is 0.
    static uint64_t ggT(int64_t a, int64_t b);
    static uint64_t zehnHoch(int32_t n);

private:
    void setze(int64_t zaehler, int64_t nenner, bool gekuerzt, bool ungueltig);
    // Stores a 128-bit result, invalid when it leaves the signed 64-bit range; reduces with force.
    void setzeErgebnis(__int128 zaehler, __int128 nenner);
    void kuerze(bool erzwingen);
    // Sum (vorzeichen +1) or difference (-1) in place.
    RationalNumber& addiere(const RationalNumber& b, int vorzeichen);
    static RationalNumber ungueltig();

    int64_t Zaehler;
    int64_t Nenner;
    bool Gekuerzt;
    bool WertUngueltig;
};

} // namespace sorvikrules_52_0
