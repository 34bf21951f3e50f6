/*
 * Builds the metadata of one container in stages. The constructor takes over the record's values,
 * addContainer and addFeld collect the children, and setListen finally moves both lists into the
 * entity, where getWert finds them. A parent needs its "MaxIndices" before setMaxIndices runs for
 * its children, because each child copies the parent's list.
 */
#include "rules-runtime/core/model/MetaContainer.h"

#include "rules-runtime/core/interfaces/IMetaFeld.h"
#include "rules-runtime/meta/MetaRecords.h"

#include <algorithm>
#include <utility>

namespace sorvikrules_52_0 {

namespace {

const char* const CONTAINER_SCHLUESSEL[] = {"Name",     "PfadName",     "ContainerListe", "FelderListe",
                                            "MaxIndices", "MaxIndex",   "MaxUSB",         "USBIndexFeld",
                                            "IndexFields", "Annotation", nullptr};

// Null or empty text gives an empty list, but empty parts between or after commas are kept:
// "A,,B," becomes "A", "", "B", "".
std::vector<std::string> teileAmKomma(const char* text) {
    std::vector<std::string> teile;
    if (text == nullptr || *text == '\0') {
        return teile;
    }
    std::string rest(text);
    std::string::size_type start = 0;
    for (;;) {
        const auto pos = rest.find(',', start);
        teile.push_back(rest.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos) {
            return teile;
        }
        start = pos + 1;
    }
}

bool istText(const boost::any& wert, const std::vector<std::string>& namen) {
    // The pointer form of any_cast yields null for an empty value or another type, so a field
    // without that text simply does not match.
    const auto* text = boost::any_cast<std::string>(&wert);
    return text != nullptr && std::find(namen.begin(), namen.end(), *text) != namen.end();
}

} // namespace

MetaContainer::MetaContainer(const MetaContainerRecord& record, const AnnotationMap& annotationen)
    : m_entity(CONTAINER_SCHLUESSEL) {
    std::string pfad = record.pfad ? record.pfad : "";
    m_name = letzterPfadteil(pfad);
    m_entity.setWert(KEY_Name, m_name);
    m_entity.setWert(KEY_PfadName, std::move(pfad));
    // A maxIndex of 0 and a maxUsb of -1 mean that the record gives no limit; the key then gets no
    // value here.
    if (record.maxIndex != 0) {
        m_entity.setWert(KEY_MaxIndex, static_cast<int32_t>(record.maxIndex));
    }
    if (record.maxUsb != -1) {
        m_entity.setWert(KEY_MaxUSB, static_cast<int32_t>(record.maxUsb));
    }
    // The cast stores a null pointer of the documented type, so a later any_cast to const
    // IMetaFeld* succeeds.
    m_entity.setWert(KEY_USBIndexFeld, static_cast<const IMetaFeld*>(nullptr));
    // Stores the address of the member, so index fields added later are visible through it. A
    // copied object would still point to the original's list.
    m_entity.setWert(KEY_IndexFields, static_cast<const std::vector<const IMetaFeld*>*>(&m_indexFelder));
    if (!annotationen.empty()) {
        m_entity.setWert(KEY_Annotation, annotationen);
    }
    m_indexFeldNamen = teileAmKomma(record.indexFeldNamen);
}

boost::any MetaContainer::getWertParams(const std::string& schluessel, const MetaParameterListe& parameter) const {
    if (schluessel == KEY_Annotation) {
        return m_entity.getWertParams(schluessel, parameter);
    }
    return m_entity.getWert(schluessel);
}

void MetaContainer::addContainer(const IMetaContainer* kind) {
    m_container.push_back(kind);
}

void MetaContainer::addFeld(const IMetaFeld* feld) {
    m_felder.push_back(feld);
    // A field counts as an index field if its name or its path is listed; matching both still adds
    // it once.
    if (feld != nullptr && !m_indexFeldNamen.empty() &&
        (istText(feld->getWert(KEY_Name), m_indexFeldNamen) || istText(feld->getWert(KEY_PfadName), m_indexFeldNamen))) {
        m_indexFelder.push_back(feld);
    }
}

void MetaContainer::setMaxIndices(const IMetaContainer* eltern, int32_t maxIndex) {
    std::vector<int32_t> maxIndices;
    if (eltern != nullptr) {
        if (const auto* vorher = boost::any_cast<std::vector<int32_t>>(&eltern->getWert(KEY_MaxIndices))) {
            maxIndices = *vorher;
        }
    }
    // With a parent holding {1, 3} and maxIndex 5 the result is {1, 3, 5}; without a parent or a
    // parent's value it is {5}.
    maxIndices.push_back(maxIndex);
    m_entity.setWert(KEY_MaxIndices, std::move(maxIndices));
}

// Call it once, after the last child was added: the moves empty both member lists, and later
// additions would not reach the stored values.
void MetaContainer::setListen() {
    // The lists are complete now; from here on only the stored values answer.
    m_entity.setWert(KEY_ContainerListe, std::move(m_container));
    m_entity.setWert(KEY_FelderListe, std::move(m_felder));
}

} // namespace sorvikrules_52_0
