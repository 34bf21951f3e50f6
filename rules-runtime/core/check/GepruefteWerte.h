#pragma once

#include "rules-runtime/core/identifiers/RtInternalIdentifier.h"

#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

namespace sorvikrules_52_0 {

// The values the formal check accepted, each identifier once (the first entry wins),
// kept in a vector in the order they were added; a hash set of positions finds an
// identifier again. Before the values go to the data context they are put into
// identifier order once, so the order of registration does not hang on the payload.
class GepruefteWerte {
public:
    struct Eintrag {
        RtInternalIdentifier identifier;
        std::string wert;         // the payload value
        std::string konvertiert;  // the internal value
        std::size_t hash;         // the identifier's, worked out once
    };

    GepruefteWerte();
    GepruefteWerte(const GepruefteWerte&) = delete;
    GepruefteWerte& operator=(const GepruefteWerte&) = delete;

    // Adds the entry unless its identifier is already there; the entry held under
    // the identifier and whether it is the new one. The reference lasts until the next add.
    std::pair<const Eintrag&, bool> fuegeHinzu(RtInternalIdentifier identifier, std::string wert,
                                               std::string konvertiert);

    std::size_t size() const { return eintraege.size(); }
    bool empty() const { return eintraege.empty(); }
    // By position in the order of adding.
    const Eintrag& operator[](std::size_t position) const { return eintraege[position]; }

    // The entries in identifier order, to be taken over (moved from); nothing can be
    // added afterwards.
    std::vector<Eintrag*> inIdentifierOrdnung();

private:
    struct PositionsHash {
        const std::vector<Eintrag>* eintraege;
        std::size_t operator()(std::size_t p) const noexcept
        {
            return (*eintraege)[p].hash;
        }
    };
    struct PositionsGleich {
        const std::vector<Eintrag>* eintraege;
        bool operator()(std::size_t a, std::size_t b) const
        {
            const Eintrag& x = (*eintraege)[a];
            const Eintrag& y = (*eintraege)[b];
            return x.hash == y.hash && x.identifier == y.identifier;
        }
    };

    std::vector<Eintrag> eintraege;
    std::unordered_set<std::size_t, PositionsHash, PositionsGleich> positionen;
};

} // namespace sorvikrules_52_0
