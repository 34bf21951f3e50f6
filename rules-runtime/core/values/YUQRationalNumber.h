#pragma once

#include "rules-runtime/core/values/RationalNumber.h"
#include "rules-runtime/core/values/YUQValue.h"
#include "rules-runtime/core/values/Zeiteinheit.h"

#include <string>

namespace sorvikrules_52_0 {

class YUQString;
class YUQDate;
class IFormatDefinition;

// The exact number that rules compute with. kannGroesserSein / kannKleinerSein are set
// when an empty field went in as 0, so the true value may lie above / below this one.
class YUQRationalNumber : public YUQValue {
public:
    static const YUQRationalNumber LEER;
    static const YUQRationalNumber NICHT_VERFUEGBAR;
    static const YUQRationalNumber UNGUELTIG;

    // Decimal text as RationalNumber reads it ("2050.00", "0,19"); all flags clear.
    explicit YUQRationalNumber(const std::string& text);
    explicit YUQRationalNumber(const char* text);
    YUQRationalNumber(const RationalNumber& wert, bool nichtVerfuegbar, bool kannGroesserSein, bool kannKleinerSein,
                      bool keinWert);
    YUQRationalNumber(int wert, bool nichtVerfuegbar, bool kannGroesserSein, bool kannKleinerSein, bool keinWert);
    // A field's value: an empty field counts as 0 that may be larger, and also smaller
    // unless its number format admits no negative values. format may be null.
    YUQRationalNumber(const YUQString& feldwert, const IFormatDefinition* format);
    // Whole units from a to b.
    YUQRationalNumber(const YUQDate& a, const YUQDate& b, Zeiteinheit einheit);
    // One part of a date (year, month, day, hour, minute or second).
    YUQRationalNumber(const YUQDate& a, Zeiteinheit einheit);
    YUQRationalNumber(const YUQRationalNumber&) = default;
    YUQRationalNumber& operator=(const YUQRationalNumber&) = default;

    bool istNichtVerfuegbar() const override { return nichtVerfuegbar; }
    bool istLeer() const override { return kannGroesserSein || kannKleinerSein; }
    bool hatWert() const override { return !keinWert; }

    const RationalNumber& getWert() const { return wert; }
    // Throws DivisionByZero for an invalid value.
    int64_t ganzzahl() const { return wert.ganzzahl(); }
    bool getKannGroesserSein() const { return kannGroesserSein; }
    bool getKannKleinerSein() const { return kannKleinerSein; }
    bool istUngueltig() const { return wert.istUngueltig(); }
    bool istNegativ() const { return wert < 0; }
    bool istPositiv() const { return wert > 0; }

    // On the values only; false when either is invalid.
    bool operator==(const YUQRationalNumber& b) const { return wert == b.wert; }
    bool operator!=(const YUQRationalNumber& b) const { return wert != b.wert; }
    bool operator<(const YUQRationalNumber& b) const { return wert < b.wert; }
    bool operator<=(const YUQRationalNumber& b) const { return wert <= b.wert; }
    bool operator>(const YUQRationalNumber& b) const { return wert > b.wert; }
    bool operator>=(const YUQRationalNumber& b) const { return wert >= b.wert; }

    // Each returns a copy of UNGUELTIG when an operand is invalid (and for a zero divisor).
    YUQRationalNumber operator+(const YUQRationalNumber& b) const;
    YUQRationalNumber operator-(const YUQRationalNumber& b) const;
    YUQRationalNumber operator*(const YUQRationalNumber& b) const;
    YUQRationalNumber operator/(const YUQRationalNumber& b) const;
    YUQRationalNumber betrag() const;
    YUQRationalNumber max(const YUQRationalNumber& b) const;
    YUQRationalNumber min(const YUQRationalNumber& b) const;
    // The rounded value has a value (keinWert cleared); the bound flags stay.
    YUQRationalNumber runde(int32_t kommastellen, RundungsModus modus) const;
    YUQRationalNumber abrunden(int32_t kommastellen) const { return runde(kommastellen, ABRUNDEN); }
    YUQRationalNumber aufrunden(int32_t kommastellen) const { return runde(kommastellen, AUFRUNDEN); }

private:
    static YUQRationalNumber produkt(const YUQRationalNumber& x, const YUQRationalNumber& y, const RationalNumber& wert,
                                     bool keinWert);

    RationalNumber wert;
    bool nichtVerfuegbar;
    bool kannGroesserSein;
    bool kannKleinerSein;
    bool keinWert;
};

} // namespace sorvikrules_52_0
