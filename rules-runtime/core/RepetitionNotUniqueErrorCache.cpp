/*
 * Records pairs of index vectors so that either one leads to both, and offers helpers that parse a
 * comma-separated index list and compare two vectors from a given position on.
 */
#include "rules-runtime/core/RepetitionNotUniqueErrorCache.h"

#include <boost/lexical_cast.hpp>

#include <algorithm>

namespace sorvikrules_52_0 {

void RepetitionNotUniqueErrorCache::fuegePaarEin(const std::vector<int32_t>& a, const std::vector<int32_t>& b)
{
    // After the pairs (a, b) and (b, c) the entry of b holds a, b and c, while that of a holds
    // only a and b.
    for (const auto* schluessel : {&a, &b}) {
        auto& menge = paare[*schluessel];
        menge.insert(a);
        menge.insert(b);
    }
}

bool RepetitionNotUniqueErrorCache::enthaelt(const std::vector<int32_t>& indizes) const
{
    return paare.count(indizes) != 0;
}

void RepetitionNotUniqueErrorCache::clear()
{
    paare.clear();
    gefuellt = false;
}

std::vector<int32_t> parseIndexListe(const std::string& text)
{
    std::vector<int32_t> indizes;
    std::string::size_type anfang = 0;
    while (true) {
        const auto komma = text.find(',', anfang);
        const auto stueck = text.substr(anfang, komma == std::string::npos ? std::string::npos : komma - anfang);
        // An empty piece throws bad_lexical_cast, so "" and "1," fail instead of giving a shorter
        // list.
        indizes.push_back(boost::lexical_cast<int32_t>(stueck));
        if (komma == std::string::npos) {
            return indizes;
        }
        anfang = komma + 1;
    }
}

bool gleicheIndizesAb(const std::vector<int32_t>& a, const std::vector<int32_t>& b, int32_t k)
{
    // A k equal to the length is refused too, since an empty rest would compare as equal.
    if (k < 0 || a.size() != b.size() || a.size() <= static_cast<std::size_t>(k)) {
        return false;
    }
    return std::equal(a.begin() + k, a.end(), b.begin() + k);
}

} // namespace sorvikrules_52_0
