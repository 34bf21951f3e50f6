#include "rules-runtime/core/values/YUQRationalNumber.h"

#include "rules-runtime/core/values/YUQString.h"
#include "rules-runtime/core/values/ZahlFormat.h"

namespace sorvikrules_52_0 {

namespace {

YUQRationalNumber ausFeldwert(const YUQString& feldwert, const IFormatDefinition* format)
{
    if (!feldwert.istNichtVerfuegbar() && !feldwert.istLeer()) {
        return YUQRationalNumber(RationalNumber(feldwert.getWert()), false, false, false, !feldwert.hatWert());
    }
    // An empty field counts as 0 that may be larger, and smaller where the format admits negatives.
    const bool kannKleinerSein = feldwert.istLeer() && erlaubtNegativeWerte(format);
    return YUQRationalNumber(RationalNumber::NULLWERT, feldwert.istNichtVerfuegbar(), feldwert.istLeer(),
                             kannKleinerSein, !feldwert.hatWert());
}

} // namespace

YUQRationalNumber::YUQRationalNumber(const YUQString& feldwert, const IFormatDefinition* format)
    : YUQRationalNumber(ausFeldwert(feldwert, format))
{
}

} // namespace sorvikrules_52_0
