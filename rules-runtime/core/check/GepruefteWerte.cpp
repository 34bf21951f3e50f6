/*
 * Keeps each accepted value once per identifier and detects repeats through a hash set that stores
 * only positions in the entry vector. To look up an identifier that has no entry yet, fuegeHinzu
 * parks it in the member suche, where the set's hash and equality find it under KANDIDAT.
 */
#include "rules-runtime/core/check/GepruefteWerte.h"

#include <algorithm>

namespace sorvikrules_52_0 {

GepruefteWerte::GepruefteWerte() : positionen(0, PositionsHash{this}, PositionsGleich{this}) {}

std::size_t GepruefteWerte::hashVon(const RtInternalIdentifier& identifier)
{
    // Name, sub-area and indices; equal identifiers agree in all three (the key spec,
    // which equality also compares, is left out).
    uint64_t h = identifier.getNamensHash() ^ (static_cast<uint64_t>(identifier.getUsb()) << 32);
    for (const int32_t index : identifier.getIndizes()) {
        h = (h ^ static_cast<uint32_t>(index)) * 0x9e3779b97f4a7c15ULL;
    }
    return static_cast<std::size_t>(h ^ (h >> 29));
}

std::pair<std::size_t, bool> GepruefteWerte::fuegeHinzu(RtInternalIdentifier identifier, std::string wert,
                                                       std::string konvertiert)
{
    const std::size_t hash = hashVon(identifier);
    // Must be set before find(KANDIDAT), since both functors read it.
    suche = Suche{&identifier, hash};
    const auto gefunden = positionen.find(KANDIDAT);
    if (gefunden != positionen.end()) {
        return {*gefunden, false};
    }
    // The entry goes in first: inserting its position makes the set read eintraege[p].hash.
    eintraege.push_back(Eintrag{std::move(identifier), std::move(wert), std::move(konvertiert), hash});
    positionen.insert(eintraege.size() - 1);
    return {eintraege.size() - 1, true};
}

void GepruefteWerte::sortiere(std::vector<Eintrag*>& eintraege)
{
    std::sort(eintraege.begin(), eintraege.end(),
              [](const Eintrag* a, const Eintrag* b) { return a->identifier < b->identifier; });
}

} // namespace sorvikrules_52_0
