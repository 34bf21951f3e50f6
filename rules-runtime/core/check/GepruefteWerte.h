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
        std::size_t hash;         // of the identifier, worked out once
    };

    GepruefteWerte();
    GepruefteWerte(const GepruefteWerte&) = delete;
    GepruefteWerte& operator=(const GepruefteWerte&) = delete;

    // Adds the entry unless its identifier is already there; the position of the entry
    // held under the identifier and whether it is the new one.
    std::pair<std::size_t, bool> fuegeHinzu(RtInternalIdentifier identifier, std::string wert,
                                            std::string konvertiert);

    std::size_t size() const { return eintraege.size(); }
    bool empty() const { return eintraege.empty(); }
    // By position in the order of adding.
    const Eintrag& operator[](std::size_t position) const { return eintraege[position]; }

    // The entries in identifier order, to be taken over (moved from); nothing can be
    // added afterwards.
    std::vector<Eintrag*> inIdentifierOrdnung();

private:
    static std::size_t hashVon(const RtInternalIdentifier& identifier);

    // A position in the set stands for the entry there; KANDIDAT for the identifier
    // being looked up, which is not in the vector yet.
    static constexpr std::size_t KANDIDAT = static_cast<std::size_t>(-1);
    struct Suche {
        const RtInternalIdentifier* identifier = nullptr;
        std::size_t hash = 0;
    };
    struct PositionsHash {
        const GepruefteWerte* werte;
        std::size_t operator()(std::size_t p) const noexcept
        {
            return p == KANDIDAT ? werte->suche.hash : werte->eintraege[p].hash;
        }
    };
    struct PositionsGleich {
        const GepruefteWerte* werte;
        bool operator()(std::size_t a, std::size_t b) const { return werte->identifierAn(a) == werte->identifierAn(b); }
    };
    const RtInternalIdentifier& identifierAn(std::size_t p) const
    {
        return p == KANDIDAT ? *suche.identifier : eintraege[p].identifier;
    }

    std::vector<Eintrag> eintraege;
    Suche suche;
    std::unordered_set<std::size_t, PositionsHash, PositionsGleich> positionen;
};

} // namespace sorvikrules_52_0
