#pragma once

// Which combinations of leading repetition indices occur in the data of one run,
// so that group iterations can skip combinations without any value.

#include "rules-runtime/core/support/IndexVektorMenge.h"

#include <cstdint>
#include <set>
#include <vector>

namespace sorvikrules_52_0 {

class RtInternalIdentifier;

class VorhandeneIndizes {
public:
    // A key position holding this value matches any index.
    static constexpr int32_t BELIEBIGER_INDEX = -4;

    VorhandeneIndizes() = default;

    // Adds (kind, i1, ..., ij) to layer j for every j from 0 to the number of indices.
    void registriere(const RtInternalIdentifier& identifier);
    // Whether the key occurs; with dimension d >= 0 the position d + 1 matches any
    // index (the last entry of the key is never replaced). Prepares wildcard keys
    // on first use of a position, so it is not const.
    bool enthaelt(const std::vector<int32_t>& schluessel, int32_t dimension);
    bool istVorhanden(const std::vector<int32_t>& schluessel, int32_t dimension) {
        return enthaelt(schluessel, dimension);
    }

private:
    void bereiteVor(std::size_t position);
    bool sucheSchluessel(const std::vector<int32_t>& schluessel) const;

    std::vector<IndexVektorMenge> m_ebenen;
    std::set<std::size_t> m_vorbereitet;
    std::vector<int32_t> m_puffer;  // the key being registered
};

} // namespace sorvikrules_52_0
