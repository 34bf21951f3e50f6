#pragma once

#include "rules-runtime/core/identifiers/RtInternalIdentifier.h"

#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

namespace sorvikrules_52_0 {

// The values the formal check accepted, each identifier once (the first entry wins),
// kept in a vector in the order they were added; a hash set of positions finds an
// identifier again.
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

    // The entries to be taken over (moved from): in the order of adding, but those for
    // which inOrdnung holds put into identifier order among themselves, in the places
    // they hold. Nothing can be added afterwards.
    template <typename Praedikat>
    std::vector<Eintrag*> zurUebernahme(Praedikat inOrdnung);

private:
    static std::size_t hashVon(const RtInternalIdentifier& identifier);
    static void sortiere(std::vector<Eintrag*>& eintraege);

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

template <typename Praedikat>
std::vector<GepruefteWerte::Eintrag*> GepruefteWerte::zurUebernahme(Praedikat inOrdnung)
{
    positionen.clear();
    std::vector<Eintrag*> folge;
    folge.reserve(eintraege.size());
    std::vector<std::size_t> plaetze;
    std::vector<Eintrag*> geordnet;
    for (Eintrag& eintrag : eintraege) {
        if (inOrdnung(static_cast<const Eintrag&>(eintrag))) {
            plaetze.push_back(folge.size());
            geordnet.push_back(&eintrag);
        }
        folge.push_back(&eintrag);
    }
    sortiere(geordnet);
    for (std::size_t i = 0; i < plaetze.size(); ++i) {
        folge[plaetze[i]] = geordnet[i];
    }
    return folge;
}

} // namespace sorvikrules_52_0
