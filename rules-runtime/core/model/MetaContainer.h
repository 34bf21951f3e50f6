#pragma once

// Metadata of one container, built from its compiled-in record by the data type.

#include "rules-runtime/core/interfaces/IMetaContainer.h"
#include "rules-runtime/core/model/MetaEntity.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {

struct MetaContainerRecord;
class IMetaFeld;

class MetaContainer : public IMetaContainer {
public:
    inline static const std::string KEY_Name{"Name"};
    inline static const std::string KEY_PfadName{"PfadName"};
    inline static const std::string KEY_ContainerListe{"ContainerListe"};
    inline static const std::string KEY_FelderListe{"FelderListe"};
    inline static const std::string KEY_MaxIndices{"MaxIndices"};
    inline static const std::string KEY_MaxIndex{"MaxIndex"};
    inline static const std::string KEY_MaxUSB{"MaxUSB"};
    inline static const std::string KEY_USBIndexFeld{"USBIndexFeld"};
    inline static const std::string KEY_IndexFields{"IndexFields"};
    inline static const std::string KEY_Annotation{"Annotation"};

    // Value types: "ContainerListe" std::vector<const IMetaContainer*>,
    // "FelderListe" std::vector<const IMetaFeld*>, "MaxIndices" std::vector<int32_t>,
    // "MaxIndex"/"MaxUSB" int32_t, "USBIndexFeld" const IMetaFeld*,
    // "IndexFields" const std::vector<const IMetaFeld*>*, "Annotation" AnnotationMap.
    MetaContainer(const MetaContainerRecord& record, const AnnotationMap& annotationen);
    MetaContainer(const MetaContainer&) = delete;
    MetaContainer& operator=(const MetaContainer&) = delete;

    const std::set<std::string>& getSchluessel() const override { return m_entity.getSchluessel(); }
    const std::string& getName() const override { return m_name; }
    const boost::any& getWert(const std::string& schluessel) const override { return m_entity.getWert(schluessel); }
    boost::any getWertParams(const std::string& schluessel, const MetaParameterListe& parameter) const override;

    void addContainer(const IMetaContainer* kind);
    void addFeld(const IMetaFeld* feld);
    // "MaxIndices": the parent's "MaxIndices" (none for a root) followed by maxIndex.
    void setMaxIndices(const IMetaContainer* eltern, int32_t maxIndex);
    void setPfad(const std::string& usbIndexFeldPfad) { m_usbIndexFeldPfad = usbIndexFeldPfad; }
    std::string getPfad() const { return m_usbIndexFeldPfad; }
    void setWert(const std::string& schluessel, const boost::any& wert) { m_entity.setWert(schluessel, wert); }
    void setWert(const std::string& schluessel, boost::any&& wert) { m_entity.setWert(schluessel, std::move(wert)); }
    // Stores the child and field lists under "ContainerListe" and "FelderListe".
    void setListen();

    const std::vector<std::string>& getIndexFeldNamen() const { return m_indexFeldNamen; }

private:
    MetaEntity m_entity;
    std::string m_name;
    std::vector<const IMetaContainer*> m_container;
    std::vector<const IMetaFeld*> m_felder;
    std::vector<const IMetaFeld*> m_indexFelder;
    std::vector<std::string> m_indexFeldNamen;
    std::string m_usbIndexFeldPfad;
};

} // namespace sorvikrules_52_0
