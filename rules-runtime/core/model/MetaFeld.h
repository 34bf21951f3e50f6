#pragma once

// Metadata of one field over its compiled-in record (which outlives it): name and paths at once,
// the record's other values, its format definition (owned) and the values computed from both on first use.

#include "rules-runtime/core/interfaces/IMetaFeld.h"
#include "rules-runtime/core/model/MetaEntity.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {

struct MetaFeldRecord;
struct SbKzRecord;
class IMetaDatenartVZApp;
class IFormatDefinition;

// "SbKz": index vector -> (subject area, key number).
using SbKzTabelle = std::map<std::vector<int32_t>, SbKzEintrag>;
// "EnumerationCategoryValues": value -> (category -> text).
using EnumerationKategorien = std::map<std::string, std::map<std::string, std::string>>;

class MetaFeld : public IMetaFeld {
public:
    inline static const std::string KEY_Name{"Name"};
    inline static const std::string KEY_PfadName{"PfadName"};
    inline static const std::string KEY_MaxZeile{"MaxZeile"};
    inline static const std::string KEY_MaxLaenge{"MaxLaenge"};
    inline static const std::string KEY_MinLaenge{"MinLaenge"};
    inline static const std::string KEY_Feldtyp{"Feldtyp"};
    inline static const std::string KEY_Fehlertext{"Fehlertext"};
    inline static const std::string KEY_Nachkommastellen{"Nachkommastellen"};
    inline static const std::string KEY_Format{"Format"};
    inline static const std::string KEY_WertWahr{"WertWahr"};
    inline static const std::string KEY_WertFalsch{"WertFalsch"};
    inline static const std::string KEY_EnumerationWerte{"EnumerationWerte"};
    inline static const std::string KEY_DezimalTrenner{"DezimalTrenner"};
    inline static const std::string KEY_FormatKennzeichen{"FormatKennzeichen"};
    inline static const std::string KEY_UniqueName{"UniqueName"};
    inline static const std::string KEY_Sonderdruck{"Sonderdruck"};
    inline static const std::string KEY_EingefuegtKennzeichen{"EingefuegtKennzeichen"};
    inline static const std::string KEY_EnumerationFreitextBezeichnung{"EnumerationFreitextBezeichnung"};
    inline static const std::string KEY_VordruckZeilennummer{"VordruckZeilennummer"};
    inline static const std::string KEY_MaxIndices{"MaxIndices"};
    inline static const std::string KEY_EnumerationOberflaechenwerte{"EnumerationOberflaechenwerte"};
    inline static const std::string KEY_SValue{"SValue"};
    inline static const std::string KEY_ExplicitlyMandatory{"ExplicitlyMandatory"};
    inline static const std::string KEY_EnumerationCategoryValues{"EnumerationCategoryValues"};
    inline static const std::string KEY_InterneNr{"InterneNr"};
    // The stored field number and the validity request share the text "Validierung".
    inline static const std::string KEY_InterneValidierung{"Validierung"};
    inline static const std::string KEY_Validierung{"Validierung"};
    inline static const std::string KEY_TransientField{"TransientField"};
    inline static const std::string KEY_SbKzRepetition1{"SbKzRepetition1"};
    inline static const std::string KEY_SbKz{"SbKz"};
    inline static const std::string KEY_IndexFieldRequired4SbKzQuery{"IndexFieldRequired4SbKzQuery"};
    inline static const std::string KEY_IndexField{"IndexField"};
    inline static const std::string KEY_HierarchyLevel4UsbMapping{"HierarchyLevel4UsbMapping"};
    inline static const std::string KEY_CustomErrorMessageForRequired{"CustomErrorMessageForRequired"};
    inline static const std::string KEY_Annotation{"Annotation"};

    // Value types: texts std::string; "MaxZeile", "Validierung", "MinLaenge",
    // "MaxLaenge", "HierarchyLevel4UsbMapping" int32_t; flags bool;
    // "MaxIndices", "SbKzRepetition1" std::vector<int32_t>; "SbKz" SbKzTabelle;
    // "IndexFieldRequired4SbKzQuery" const IMetaFeld*; "DezimalTrenner" char;
    // "Annotation" AnnotationMap; "EnumerationCategoryValues" EnumerationKategorien.
    MetaFeld(const IMetaDatenartVZApp* datenart, const MetaFeldRecord& record, const AnnotationMap& annotationen);
    MetaFeld(const MetaFeld&) = delete;
    MetaFeld& operator=(const MetaFeld&) = delete;
    ~MetaFeld() override;

    const std::set<std::string>& getSchluessel() const override { return m_entity.getSchluessel(); }
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& schluessel) const override;
    const std::string& getSbKzText(const std::vector<int32_t>& indizes, const std::string& indexWert) const override;
    boost::any getWertParams(const std::string& schluessel, const MetaParameterListe& parameter) const override;
    const SbKzEintrag& getSbKzEintrag(const std::vector<int32_t>& indizes, const std::string& indexWert) const override;
    std::string convert(const std::string& wert, const DarstellungsParameter* parameter, bool inDarstellung,
                        const IDefdatenSteuernummer* defdaten) const override;

    // The owned format definition; null when the record's type code is unknown.
    const IFormatDefinition* getFormatDefinition() const { return format(); }
    // The compiled-in record the field answers from.
    const MetaFeldRecord& getRecord() const { return *m_record; }
    // Lets the field answer "MaxIndices" and "SbKz" (computed on first use); called once by the data
    // type after all containers exist.
    void initIndizes();
    // The data type's "VZ" as a number (leading digits, 0 when none); 2000 without "VZ".
    uint32_t getVZJahr() const;

    // Number of UTF-8 characters (the byte count when the text is no valid UTF-8).
    static int32_t zeichenAnzahl(const std::string& text);

private:
    // The record's values beyond name, paths and annotations, built on first use.
    const MetaEntity& werte() const;
    const IFormatDefinition* format() const;
    // "MaxIndices" and "SbKz", once initIndizes has been called.
    void indizes() const;
    void baueIndizes() const;
    const boost::any& getFormatWert(const std::string& schluessel) const;
    std::string feldtyp() const;
    // Validity request of getWertParams("Validierung", ...).
    boost::any pruefeGueltigkeit(const MetaParameterListe& parameter) const;
    // Length of the field in a caller's presentation.
    boost::any darstellungsLaenge(const std::string& schluessel, const MetaParameterListe& parameter) const;
    // Formal check of one value for convert; FormalUngueltigException when it fails.
    void pruefeFormal(const std::string& wert, const DarstellungsInformation& darstellung,
                      const IDefdatenSteuernummer* defdaten) const;

    mutable std::once_flag m_enumLaengenFlag;
    mutable boost::any m_enumMinLaenge;
    mutable boost::any m_enumMaxLaenge;
    mutable std::once_flag m_enumFehlertextFlag;
    mutable boost::any m_enumFehlertext;
    mutable std::once_flag m_stringMinFlag;
    mutable boost::any m_stringMinLaenge;
    mutable std::once_flag m_stringMaxFlag;
    mutable boost::any m_stringMaxLaenge;
    mutable std::once_flag m_nameFlag;
    mutable std::string m_name;
    mutable std::once_flag m_kategorienFlag;
    mutable boost::any m_kategorien;
    mutable std::once_flag m_indexFeldFlag;
    mutable boost::any m_indexFeld;
    bool m_pflichtStandardtext = false;
    mutable std::once_flag m_pflichtFlag;
    mutable boost::any m_pflichtText;

    const IMetaDatenartVZApp* m_datenart;
    const MetaFeldRecord* m_record;
    // "Name", "UniqueName" and "PfadName", answered without a look-up in the entity.
    boost::any m_nameWert;
    boost::any m_uniqueNameWert;
    boost::any m_pfadWert;
    mutable std::once_flag m_formatFlag;
    mutable std::unique_ptr<IFormatDefinition> m_format;
    mutable std::once_flag m_werteFlag;
    mutable MetaEntity m_entity;
    bool m_indizesGewuenscht = false;
    mutable std::once_flag m_indizesFlag;
    int32_t m_anzahlSbKz;
    const SbKzRecord* m_sbKz;
};

// The empty text that getSbKzText callers pass when the field needs no index value.
inline const std::string KEIN_INDEXWERT{};

} // namespace sorvikrules_52_0
