#pragma once

// A run's view of the metadata that asks each name-keyed question once. The
// formal check asks the same few questions (path name, unique name, maximum
// indices, sub-area limit, format, index-field flag) for every value of a field;
// the answers never change while a run lasts, so the first answer is kept.
// One run is one thread: the view is not shared.

#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace sorvikrules_52_0 {

class GemerkteMetadaten : public IMetaDataValidierung {
public:
    // The metadata are not owned and must outlive the view.
    explicit GemerkteMetadaten(const IMetaDataValidierung& quelle);
    GemerkteMetadaten(const GemerkteMetadaten&) = delete;
    GemerkteMetadaten& operator=(const GemerkteMetadaten&) = delete;

    const IMetaDataValidierung& getQuelle() const { return quelle; }

    // The kept answers by reference, for callers that need no copy.
    const std::string& pfadName(const std::string& name) const;
    const std::string& uniqueName(const std::string& name) const;
    const std::vector<int32_t>& maxIndicesZuFeld(const std::string& name) const;
    const std::vector<int32_t>& maxIndicesZuContainer(const std::string& name) const;

    // The view is read-only: the setters throw std::logic_error.
    void setErlaubteZeichenbereiche(ZeichenBereichMenge bereiche) override;
    void setErlaubteZeichenfolgen(const TrieNode& folgen) override;
    const ZeichenBereichMenge& getErlaubteZeichenbereiche() const override;
    const TrieNode& getErlaubteZeichenfolgen() const override;
    const std::vector<std::string>& getUsbIndexFeldNamen() const override;
    const boost::posix_time::ptime* getJahresbeginn() const override;
    std::string getAnwendung() const override;
    std::string getDatenart() const override;
    bool istVZbasiert() const override;
    std::string getVZ() const override;
    std::string getAppVersion() const override;
    std::string getVersion() const override;
    char getDezimaltrenner() const override;
    uint32_t getVZJahr() const override;
    std::string getPfadName(const std::string& name) const override;
    std::string getUniqueName(const std::string& name) const override;
    bool istFeldDefiniert(const std::string& name) const override;
    bool istContainerDefiniert(const std::string& name) const override;
    std::vector<int32_t> getMaxIndicesFeld(const IMetaFeld* feld) const override;
    std::vector<int32_t> getMaxIndicesZuFeld(const std::string& name) const override;
    std::vector<int32_t> getMaxIndicesZuContainer(const std::string& name) const override;
    int32_t getValidierung(const std::string& name) const override;
    bool istUniqueNameDefiniert(const std::string& name) const override;
    bool istHModell() const override;
    const std::vector<const IMetaFeld*>* getIndexFields(const std::string& containerName) const override;
    bool istIndexFeld(const std::string& name) const override;
    bool hatIndexFields() const override;
    bool istExplizitPflicht(const std::string& name) const override;
    const IMetaFeld* getMetaFeld(const std::string& name) const override;
    std::set<std::string> getElemente(const std::string& containerName) const override;
    std::set<std::string> getUntercontainer(const std::string& containerName) const override;
    std::set<std::string> getFelder(const std::string& containerName) const override;
    int32_t getMaxUsb(const std::string& uniqueName) const override;
    const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const override;
    int32_t getMaxZeile(const std::string& uniqueName) const override;
    std::string getPflichtfeldFehlertext(const std::string& name) const override;
    bool istZeichenpruefungAbgeschaltet() const override;

private:
    // The answers kept for one name; a question that threw keeps no answer.
    struct Antworten {
        std::optional<std::string> pfadName;
        std::optional<std::string> uniqueName;
        std::optional<bool> feldDefiniert;
        std::optional<bool> containerDefiniert;
        std::optional<std::vector<int32_t>> maxIndicesFeld;
        std::optional<std::vector<int32_t>> maxIndicesContainer;
        std::optional<int32_t> validierung;
        std::optional<bool> uniqueNameDefiniert;
        std::optional<const std::vector<const IMetaFeld*>*> indexFields;
        std::optional<bool> indexFeld;
        std::optional<bool> explizitPflicht;
        std::optional<const IMetaFeld*> metaFeld;
        std::optional<int32_t> maxUsb;
        std::optional<const IFormatDefinition*> format;
        std::optional<int32_t> maxZeile;
    };

    Antworten& antworten(const std::string& name) const;

    const IMetaDataValidierung& quelle;
    mutable std::unordered_map<std::string, Antworten> jeName;
    mutable std::optional<bool> hModell;
    mutable std::optional<bool> mitIndexFields;
};

} // namespace sorvikrules_52_0
