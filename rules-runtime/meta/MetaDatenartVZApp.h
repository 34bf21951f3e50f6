#pragma once

// Root metadata of a data type, built from the compiled-in records: owns every
// container and field, answers the data-type keys, finds fields and containers
// by path or unique name and holds the runtime's validation view.

#include "rules-runtime/core/interfaces/IMetaContainer.h"
#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"
#include "rules-runtime/core/interfaces/IMetaDatenartVZApp.h"
#include "rules-runtime/core/model/MetaEntity.h"

#include <boost/date_time/posix_time/ptime.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sorvikrules_52_0 {

struct MetaDatenartRecord;
struct MetaFeldRecord;
struct MetaContainerRecord;
class ITableCache;
class IFormatDefinition;
class IXMLReader;
class IXMLWriter;
class MetaContainer;
class MetaFeld;

// Annotation key -> (entity name -> value).
using AnnotierteEntitaeten = std::map<std::string, std::map<std::string, std::string>>;

class MetaDatenartVZApp : public IMetaDatenartVZApp {
public:
    inline static const std::string KEY_W58DV{"W58DV"};
    inline static const std::string KEY_ALL_AnnotatedEntities{"ALL_AnnotatedEntities"};
    inline static const std::string KEY_AnhaengeNamespace{"AnhaengeNamespace"};
    inline static const std::string KEY_AnhaengeVersion{"AnhaengeVersion"};
    inline static const std::string KEY_Annotation{"Annotation"};
    inline static const std::string KEY_Anwendung{"Anwendung"};
    inline static const std::string KEY_AppVersion{"AppVersion"};
    inline static const std::string KEY_BranchUrsprung{"BranchUrsprung"};
    inline static const std::string KEY_ContainerListe{"ContainerListe"};
    inline static const std::string KEY_DVLNamespace{"DVLNamespace"};
    inline static const std::string KEY_Datenart{"Datenart"};
    inline static const std::string KEY_Dezimaltrenner{"Dezimaltrenner"};
    inline static const std::string KEY_IndexFields{"IndexFields"};
    inline static const std::string KEY_VZ{"VZ"};
    inline static const std::string KEY_VZbasiert{"VZbasiert"};
    inline static const std::string KEY_Version{"Version"};
    inline static const std::string KEY_XMLReader{"XMLReader"};
    inline static const std::string KEY_XMLWriter{"XMLWriter"};
    inline static const std::string KEY_qXMLRootElementName{"qXMLRootElementName"};
    inline static const std::string KEY_qXMLRootGroupLevelAsRoot{"qXMLRootGroupLevelAsRoot"};
    inline static const std::string KEY_qXMLSchemaSpecificationVersion{"qXMLSchemaSpecificationVersion"};

    // Value types: texts std::string; "Dezimaltrenner" char; flags bool;
    // "ContainerListe" std::vector<const IMetaContainer*>; "XMLReader"
    // const IXMLReader*; "XMLWriter" const IXMLWriter*; "Annotation" AnnotationMap.
    //
    // feldListen: null-ended list of arrays, each ended by a record whose path is
    // null; container: array ended by a record whose path is null; tableCache may
    // be null (not owned).
    MetaDatenartVZApp(const MetaDatenartRecord& datenart, const MetaFeldRecord* const* feldListen,
                      const MetaContainerRecord* container, const ITableCache* tableCache);
    MetaDatenartVZApp(const MetaDatenartVZApp&) = delete;
    MetaDatenartVZApp& operator=(const MetaDatenartVZApp&) = delete;
    ~MetaDatenartVZApp() override;

    const std::set<std::string>& getSchluessel() const override { return m_entity.getSchluessel(); }
    const std::string& getName() const override { return m_name; }
    const boost::any& getWert(const std::string& schluessel) const override;
    boost::any getWertParams(const std::string& schluessel, const MetaParameterListe& parameter) const override;

    // Stores the payload reader or writer; the data type owns the last one stored.
    template <typename Reader>
    void setXMLReader(Reader* reader) {
        setzeXMLObjekt(KEY_XMLReader, boost::any(static_cast<const IXMLReader*>(reader)), m_reader,
                       std::shared_ptr<const void>(reader));
    }
    template <typename Writer>
    void setXMLWriter(Writer* writer) {
        setzeXMLObjekt(KEY_XMLWriter, boost::any(static_cast<const IXMLWriter*>(writer)), m_writer,
                       std::shared_ptr<const void>(writer));
    }

    // The table cache; std::runtime_error when the rule module gave none.
    const ITableCache& getTableCache() const;
    const MetaContainer* getMetaContainer(const std::string& pfad) const;
    const MetaFeld* getMetaFeldZuPfad(const std::string& pfad) const;
    const MetaFeld* getMetaFeldZuUniqueName(const std::string& uniqueName) const;
    // The field of "MetaFeld": by path for a name that starts with "/", else by unique name.
    const MetaFeld* getMetaFeldZuName(const std::string& name) const;
    // The field of "MetaFeldUnique": without W58DV the unique name stands for its field's path, and
    // the field there answers.
    const MetaFeld* getMetaFeldEindeutig(const std::string& uniqueName) const;
    const IFormatDefinition* getFormatDefinitionZuUniqueName(const std::string& uniqueName) const;
    // The text before the last "/" (the whole text without "/"; "" for a root path).
    static std::string getElternPfad(const std::string& pfad);
    static std::string_view elternPfad(std::string_view pfad);
    // "MaxUSB" of the root container on the path of a field (by unique name) or a container (by
    // path); -2 for an unknown name or a root without one.
    int32_t getMaxUsb(const std::string& name) const;
    // "MaxZeile" of a field by unique name; 0 for an unknown name.
    int32_t getMaxZeile(const std::string& uniqueName) const;

    // The runtime's validation view of this data type.
    IMetaDataValidierung& getMetaDataValidierung() { return *m_validierung; }
    const IMetaDataValidierung& getMetaDataValidierung() const { return *m_validierung; }

private:
    void setzeXMLObjekt(const std::string& schluessel, const boost::any& wert, std::shared_ptr<const void>& halter,
                        std::shared_ptr<const void> objekt);
    void registriereAnnotationen(const AnnotationMap& annotationen, const std::string& entitaet);
    void baueContainer(const MetaContainerRecord* container);
    void baueFelder(const MetaFeldRecord* const* feldListen);
    void setzeWerte(const MetaDatenartRecord& r);

    std::string m_name;
    MetaEntity m_entity;
    // Keyed by the records' texts, which outlive the data type.
    std::unordered_map<std::string_view, std::unique_ptr<MetaContainer>> m_container;
    std::vector<const IMetaContainer*> m_wurzeln;
    std::vector<MetaContainer*> m_wurzelContainer;
    std::map<std::string, MetaContainer*> m_wurzelnNachName;
    bool m_indexFields = false;
    std::vector<std::string> m_usbIndexFeldNamen;
    std::unique_ptr<IMetaDataValidierung> m_validierung;
    std::vector<std::unique_ptr<MetaFeld>> m_felder;
    std::unordered_map<std::string_view, MetaFeld*> m_felderNachPfad;
    std::unordered_map<std::string_view, MetaFeld*> m_felderNachUniqueName;
    bool m_w58dv = false;
    boost::posix_time::ptime m_jahresbeginn;
    const ITableCache* m_tableCache;
    AnnotierteEntitaeten m_annotierteEntitaeten;
    std::shared_ptr<const void> m_reader;
    std::shared_ptr<const void> m_writer;
};

} // namespace sorvikrules_52_0
