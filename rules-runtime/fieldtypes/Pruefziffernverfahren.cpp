/*
 * Forms weighted digit sums and compares a remainder modulo 11 or 10 with the given check digit.
 * Three procedures expect the complement of the remainder, while the NRW one expects the remainder
 * itself. The factor at index i belongs to the digit at position i, counted from the left.
 */
#include "rules-runtime/fieldtypes/Pruefziffernverfahren.h"

#include "rules-runtime/fieldtypes/Ziffernhilfen.h"

#include <algorithm>
#include <cstdint>

namespace sorvikrules_52_0 {

namespace {

// A value shorter than the factors in use makes at() throw std::out_of_range.
int64_t ziffer(const std::string& wert, std::size_t i) { return wert.at(i) - '0'; }

// c must be 0 for a remainder of 0, else modul - r.
bool passtZumRest(int64_t rest, int64_t modul, int32_t pruefziffer) {
    // With modulus 11 a remainder of 4 needs check digit 7. A remainder of 1 would need 10, which
    // no single digit can satisfy.
    return rest == 0 ? pruefziffer == 0 : pruefziffer == modul - rest;
}

} // namespace

bool pruefe11erVerfahren(const std::string& wert, int32_t pruefziffer, const std::vector<uint32_t>& faktoren) {
    if (faktoren.empty()) {
        return pruefziffer == 0;
    }
    int64_t summe = 0;
    for (std::size_t i = 0; i < faktoren.size(); ++i) {
        summe += ziffer(wert, i) * faktoren[i];
    }
    return passtZumRest(summe % 11, 11, pruefziffer);
}

bool pruefe2erVerfahren(const std::string& wert, int32_t pruefziffer, const std::vector<uint32_t>& faktoren,
                        const std::vector<uint32_t>& summanden) {
    if (summanden.empty()) {
        return pruefziffer == 0;
    }
    int64_t summe = 0;
    const std::size_t anzahl = std::min(summanden.size(), faktoren.size());
    for (std::size_t i = 0; i < anzahl; ++i) {
        // Reducing the addend first keeps the sum of two digits at 18 or less, whatever the size
        // of the addend.
        const int32_t a = letzteZiffer(static_cast<int32_t>(ziffer(wert, i) + summanden[i] % 10));
        const int64_t produkt = static_cast<int64_t>(a) * faktoren[i];
        // The digital root of products beyond 32 bits follows the same rule.
        summe += produkt <= INT32_MAX ? einstelligeQuersumme(static_cast<int32_t>(produkt)) : 1 + (produkt - 1) % 9;
    }
    return passtZumRest(summe % 10, 10, pruefziffer);
}

bool pruefeModifiziertes11erVerfahren(const std::string& wert, int32_t pruefziffer,
                                      const std::vector<uint32_t>& faktoren) {
    int64_t summe = 0;
    for (std::size_t i = 0; i < 12 && i < faktoren.size(); ++i) {
        int64_t produkt = ziffer(wert, i) * faktoren[i];
        if (produkt >= 10) {
            // For products from 10 to 19 this equals the digit sum: 8 * 2 = 16 becomes 7.
            produkt = produkt % 10 + 1;
        }
        summe += produkt;
    }
    return passtZumRest(summe % 10, 10, pruefziffer);
}

bool pruefe11erVerfahrenNRW(const std::string& wert, int32_t pruefziffer, const std::vector<uint32_t>& faktoren) {
    int64_t summe = 0;
    // The limit of 12 keeps the check digit at position 12 out of the sum even if more factors are
    // given.
    for (std::size_t i = 0; i < 12 && i < faktoren.size(); ++i) {
        summe += ziffer(wert, i) * faktoren[i];
    }
    return pruefziffer == summe % 11;
}

} // namespace sorvikrules_52_0
