#include "rules-runtime/meta/VorhandeneIndizes.h"

#include "rules-runtime/core/identifiers/RtInternalIdentifier.h"

namespace sorvikrules_52_0 {

void VorhandeneIndizes::registriere(const RtInternalIdentifier& identifier) {
    const std::vector<int32_t>& indizes = identifier.getIndizes();
    if (m_ebenen.size() < indizes.size() + 1) {
        m_ebenen.resize(indizes.size() + 1);
    }
    std::vector<int32_t> schluessel;
    schluessel.reserve(indizes.size() + 1);
    schluessel.push_back(static_cast<int32_t>(identifier.getUsb()));
    m_ebenen[0].insert(schluessel);
    for (std::size_t j = 0; j < indizes.size(); ++j) {
        schluessel.push_back(indizes[j]);
        m_ebenen[j + 1].insert(schluessel);
    }
}

void VorhandeneIndizes::bereiteVor(std::size_t position) {
    for (std::size_t ebene = position; ebene < m_ebenen.size(); ++ebene) {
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
    if (anfrage.size() > position + 1) {
        anfrage[position] = BELIEBIGER_INDEX;
    }
    if (m_vorbereitet.insert(position).second) {
        bereiteVor(position);
    }
    return sucheSchluessel(anfrage);
}

} // namespace sorvikrules_52_0
