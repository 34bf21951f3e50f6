#pragma once

#include <set>
#include <vector>

namespace sorvikrules_52_0 {

class YUQRationalNumber;

// Order of numbers for sets: by value, with every invalid number in one class of its
// own before all valid ones. The plain value order of YUQRationalNumber answers false
// for any comparison with an invalid number, which is no strict weak ordering and
// must not key an ordered container.
struct ZahlOrdnung {
    bool operator()(const YUQRationalNumber& a, const YUQRationalNumber& b) const;
};

// Numbers by value, equal values once.
using ZahlenMenge = std::set<YUQRationalNumber, ZahlOrdnung>;

// Given values in the order the rule lists them (duplicates allowed; the extremes
// count equal values once, keeping the first).
using ZahlenFolge = std::vector<YUQRationalNumber>;

} // namespace sorvikrules_52_0
