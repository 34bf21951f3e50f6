/*
 * Orders numbers for sets so that invalid ones also have a fixed place.
 */
#include "rules-runtime/core/values/ZahlenMenge.h"

#include "rules-runtime/core/values/YUQRationalNumber.h"

namespace sorvikrules_52_0 {

bool ZahlOrdnung::operator()(const YUQRationalNumber& a, const YUQRationalNumber& b) const
{
    const bool aUngueltig = a.istUngueltig();
    const bool bUngueltig = b.istUngueltig();
    if (aUngueltig || bUngueltig) {
        // Two invalid numbers give false both ways, so a set keeps only one.
        return aUngueltig && !bUngueltig;
    }
    return a < b;
}

} // namespace sorvikrules_52_0
