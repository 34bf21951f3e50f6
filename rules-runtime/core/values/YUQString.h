/*
 * Holds a text together with two status flags that are stored as given and not derived from the
 * text, so whoever builds a value decides all three.
 */
#pragma once

#include "rules-runtime/core/values/YUQValue.h"

#include <string>

namespace sorvikrules_52_0 {

// A text rule value (UTF-8). hatWert answers whether the text is non-empty, whatever the flags.
class YUQString : public YUQValue {
public:
    static const YUQString LEER;
    static const YUQString NICHT_VERFUEGBAR;

    YUQString(std::string wert, bool leer, bool nichtVerfuegbar)
        : wert(std::move(wert)), leer(leer), nichtVerfuegbar(nichtVerfuegbar)
    {
    }

    bool istNichtVerfuegbar() const override { return nichtVerfuegbar; }
    bool istLeer() const override { return leer; }
    bool hatWert() const override { return !wert.empty(); }

    const std::string& getWert() const { return wert; }

    // Ordering and equality look at the text alone; values with the same text but different flags
    // are therefore duplicates to a std::set or std::map.
    bool operator<(const YUQString& other) const { return wert < other.wert; }
    bool operator==(const YUQString& other) const { return wert == other.wert; }

    YUQString operator+(const YUQString& other) const;
    YUQString operator+(const std::string& text) const;

private:
    std::string wert;
    bool leer;
    bool nichtVerfuegbar;
};

} // namespace sorvikrules_52_0
