#include "rules-runtime/core/check/GepruefteWerte.h"

#include <algorithm>

namespace sorvikrules_52_0 {

GepruefteWerte::GepruefteWerte()
    : positionen(0, PositionsHash{&eintraege}, PositionsGleich{&eintraege})
{
}

std::pair<const GepruefteWerte::Eintrag&, bool> GepruefteWerte::fuegeHinzu(RtInternalIdentifier identifier,
                                                                          std::string wert,
                                                                          std::string konvertiert)
{
    // The candidate goes to the end first, so the set can hash and compare it by position.
    const auto hash = static_cast<std::size_t>(identifier.hashWert());
    eintraege.push_back(Eintrag{std::move(identifier), std::move(wert), std::move(konvertiert), hash});
    const auto [position, neu] = positionen.insert(eintraege.size() - 1);
    if (!neu) {
        eintraege.pop_back();
    }
    return {eintraege[*position], neu};
}

std::vector<GepruefteWerte::Eintrag*> GepruefteWerte::inIdentifierOrdnung()
{
    positionen.clear();
    std::vector<Eintrag*> ordnung;
    ordnung.reserve(eintraege.size());
    for (Eintrag& eintrag : eintraege) {
        ordnung.push_back(&eintrag);
    }
    std::sort(ordnung.begin(), ordnung.end(),
              [](const Eintrag* a, const Eintrag* b) { return a->identifier < b->identifier; });
    return ordnung;
}

} // namespace sorvikrules_52_0
