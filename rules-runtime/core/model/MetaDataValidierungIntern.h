/*
 * Holds what validation needs to know about one data type behind the IMetaDataValidierung
 * interface. Construction supplies borrowed pointers, the decimal separator and the year; the
 * simple getters hand stored members straight back, and the queries by name go through const
 * methods. Only the permitted character ranges and character sequences have setters, so they are
 * filled in after construction, before a caller reads them. Nothing here takes a lock.
 */
#pragma once

// The runtime's view of one data type's metadata (see IMetaDataValidierung).

#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"

#include <map>

namespace sorvikrules_52_0 {

// Forward declarations are enough because this header only uses pointers to these types; code that
// calls their members needs the full definitions.
class MetaDatenartVZApp;
class IMetaContainer;

class MetaDataValidierungIntern : public IMetaDataValidierung {
public:
    // The pointers belong to the data type and outlive this view.
    MetaDataValidierungIntern(const MetaDatenartVZApp* datenart, char dezimaltrenner,
                              const std::vector<std::string>* usbIndexFeldNamen, uint32_t vzJahr,
                              const boost::posix_time::ptime* jahresbeginn);

    // Replaces the whole set rather than merging into it. The parameter is taken by value and
    // moved, so a caller passing a temporary avoids a copy.
    void setErlaubteZeichenbereiche(ZeichenBereichMenge bereiche) override { m_bereiche = std::move(bereiche); }
    void setErlaubteZeichenfolgen(const TrieNode& folgen) override { m_folgen = folgen; }
    // The reference points at the member: it ends with this object, and a later setter call
    // changes what it shows. A setter must therefore not run while another thread reads.
    const ZeichenBereichMenge& getErlaubteZeichenbereiche() const override { return m_bereiche; }
    const TrieNode& getErlaubteZeichenfolgen() const override { return m_folgen; }
    // Dereferences the stored pointer without a check, so it must not be null.
    const std::vector<std::string>& getUsbIndexFeldNamen() const override { return *m_usbIndexFeldNamen; }
    // Unlike the index field names, this is passed on as a pointer, so a null reaches the caller
    // unchanged.
    const boost::posix_time::ptime* getJahresbeginn() const override { return m_jahresbeginn; }
    std::string getAnwendung() const override;
    std::string getDatenart() const override;
    bool istVZbasiert() const override;
    std::string getVZ() const override;
    std::string getAppVersion() const override;
    std::string getVersion() const override;
    char getDezimaltrenner() const override { return m_dezimaltrenner; }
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
    const IMetaFeld* feld(const std::string& name) const;
    const IMetaFeld* feldEindeutig(const std::string& name) const;
    const IMetaFeld* feldEindeutigStrikt(const std::string& name) const;
    const IMetaContainer* container(const std::string& name) const;
    const IMetaContainer* containerStrikt(const std::string& name) const;

    // Borrowed, like the other raw pointers below; this class declares no destructor and releases
    // none of them.
    const MetaDatenartVZApp* m_datenart;
    char m_dezimaltrenner;
    ZeichenBereichMenge m_bereiche;
    TrieNode m_folgen;
    const std::vector<std::string>* m_usbIndexFeldNamen;
    uint32_t m_vzJahr;
    const boost::posix_time::ptime* m_jahresbeginn;
};

} // namespace sorvikrules_52_0
