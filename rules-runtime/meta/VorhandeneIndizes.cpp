/*
 * Keeps the index keys that occur in layered sets, layer j holding keys made of the kind and j
 * indices, and answers lookups in them. A lookup with a dimension puts BELIEBIGER_INDEX into the
 * query, and bereiteVor adds the matching wildcard copies once per position. Keys registered after
 * that get no copy for the position, so registration has to be finished before the first such
 * lookup.
 */
#include "rules-runtime/meta/VorhandeneIndizes.h"

#include "rules-runtime/core/identifiers/RtInternalIdentifier.h"

namespace sorvikrules_52_0 {

void VorhandeneIndizes::registriere(const RtInternalIdentifier& identifier) {
    const std::vector<int32_t>& indizes = identifier.getIndizes();
    if (m_ebenen.size() < indizes.size() + 1) {
        m_ebenen.resize(indizes.size() + 1);
    }
    std::vector<int32_t>& schluessel = m_puffer;
    schluessel.clear();
    schluessel.push_back(static_cast<int32_t>(identifier.getUsb()));
    schluessel.insert(schluessel.end(), indizes.begin(), indizes.end());
    // Every key is recorded with all its prefixes: from the longest down, the first one
    // already there has all the shorter ones, and most occurrences share their full key
    // with a sibling field.
    for (std::size_t ebene = indizes.size() + 1; ebene-- > 0; schluessel.pop_back()) {
        // With (7, 1, 2) present, (7, 1, 3) is inserted, (7, 1) is found and the loop ends.
        if (!m_ebenen[ebene].insert(schluessel).second) {
            break;
        }
    }
}

void VorhandeneIndizes::bereiteVor(std::size_t position) {
    for (std::size_t ebene = position; ebene < m_ebenen.size(); ++ebene) {
        // The copies are collected first, since inserting into the layer while walking it could
        // disturb the loop.
        std::vector<std::vector<int32_t>> neu;
        for (const auto& schluessel : m_ebenen[ebene]) {
            if (position < schluessel.size()) {
                std::vector<int32_t> kopie = schluessel;
                kopie[position] = BELIEBIGER_INDEX;
                neu.push_back(std::move(kopie));
            }
        }
        m_ebenen[ebene].insert(neu.begin(), neu.end());
    }
}

bool VorhandeneIndizes::sucheSchluessel(const std::vector<int32_t>& schluessel) const {
    if (schluessel.empty() || m_ebenen.size() < schluessel.size()) {
        return false;
    }
    return m_ebenen[schluessel.size() - 1].count(schluessel) != 0;
}

bool VorhandeneIndizes::enthaelt(const std::vector<int32_t>& schluessel, int32_t dimension) {
    if (dimension < 0) {
        return sucheSchluessel(schluessel);
    }
    const auto position = static_cast<std::size_t>(dimension) + 1;
    std::vector<int32_t> anfrage = schluessel;
    // The last entry stays concrete: for dimension 0, (7, 1, 2) is looked up as (7, -4, 2), but
    // (7, 1) unchanged.
    if (anfrage.size() > position + 1) {
        anfrage[position] = BELIEBIGER_INDEX;
    }
    if (m_vorbereitet.insert(position).second) {
        bereiteVor(position);
    }
    return sucheSchluessel(anfrage);
}

} // namespace sorvikrules_52_0
