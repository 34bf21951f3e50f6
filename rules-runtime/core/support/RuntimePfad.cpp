/*
 * Cuts path prefixes at separator positions and derives the depth as the separator count minus
 * one.
 */
#include "rules-runtime/core/support/RuntimePfad.h"

#include "util/PathLevels.h"

namespace sorvikrules_52_0 {

std::size_t anzahlPfadtrenner(const std::string& text) { return oska::util::pathLevels(text); }

int32_t pfadTiefe(const std::string& pfad) { return static_cast<int32_t>(anzahlPfadtrenner(pfad)) - 1; }

std::string pfadPraefix(const std::string& pfad, int32_t n)
{
    // Starting at 1 skips the leading slash: in "/A/B/C" this finds 2, and n = 1 moves on to 4,
    // which gives "/A/B".
    std::size_t p = pfad.size() < 2 ? std::string::npos : pfad.find('/', 1);
    for (int32_t i = 0; i < n && p != std::string::npos; ++i) {
        p = pfad.find('/', p + 1);
    }
    return p == std::string::npos ? pfad : pfad.substr(0, p);
}

} // namespace sorvikrules_52_0
