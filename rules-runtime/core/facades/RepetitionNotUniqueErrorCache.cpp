/*
 * Remembers which repetitions collide, by entering both index vectors of a pair as map keys so
 * that the later test is one lookup, and adds two helpers for index vectors.
 */
#include "rules-runtime/core/facades/RepetitionNotUniqueErrorCache.h"

#include "rules-runtime/core/support/RuntimeStringUtils.h"

#include <boost/lexical_cast.hpp>

#include <algorithm>

namespace sorvikrules_52_0 {

void RepetitionNotUniqueErrorCache::fuegePaarEin(const std::vector<int32_t>& a, const std::vector<int32_t>& b)
{
    // After the pairs {1},{2} and {1},{3}, key {1} holds {1}, {2}, {3}, while key {2} still holds
    // only {1}, {2}.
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
    for (const auto& stueck : splitByChar(text, ',')) {
        indizes.push_back(boost::lexical_cast<int32_t>(stueck));
    }
    return indizes;
}

bool gleicheIndizesAb(const std::vector<int32_t>& a, const std::vector<int32_t>& b, int32_t k)
{
    // {1,2,3} and {9,2,3} match for k = 1, not for k = 0; k = 3 leaves nothing to compare and
    // gives false.
    if (k < 0 || a.size() != b.size() || a.size() <= static_cast<std::size_t>(k)) {
        return false;
    }
    return std::equal(a.begin() + k, a.end(), b.begin() + k);
}

} // namespace sorvikrules_52_0
