/*
 * Answers the validation metadata interface from tables that a test fills by hand. Each field is
 * stored once under its unique name, and searches by path name run over the same table. Index
 * fields are also kept per container as field objects owned by the class, of which getIndexFields
 * hands out plain pointers. Formats are either a text format that accepts everything or the real
 * number format of the runtime. Queries that have no table behind them give fixed answers.
 */
#pragma once

// A data type with repeated groups, index fields and sub-areas for the tests of the
// key-field index and the sub-area mapping. Fields and containers are table entries.

#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"
#include "rules-runtime/core/interfaces/IMetaFeld.h"
#include "rules-runtime/meta/FormatDefinitionZahl.h"
#include "rules-runtime/meta/IFormatDefinition.h"
#include "rules-runtime/meta/MetaRecords.h"
#include "rules-runtime/meta/TrieNode.h"

#include <boost/any.hpp>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace sorvikrules_52_0::gruppen_test {

// A text format with an optional default value ("SValue").
class TextFormat : public IFormatDefinition {
public:
    // The default is stored as a std::string inside the boost::any, so a reader has to cast to
    // exactly that type. Without an argument the any holds an empty string and is itself not
    // empty.
    explicit TextFormat(std::string vorgabe = std::string()) : sValue(std::move(vorgabe)) {}
    int32_t validiere(const FeldPruefKontext&, const IMetaDataValidierung&) const override { return 0; }
    // Returns a pointer into this object for "SValue"; any other key gets the shared empty value
    // of the base class.
    const boost::any* getWert(const std::string& schluessel) const override
    {
        return schluessel == "SValue" ? &sValue : leererWert();
    }
    std::string getNullwert(const IMetaDataValidierung&, const DarstellungsParameter&) const override { return {}; }
    int32_t getTyp() const override { return 1; }
    int32_t vergleiche(const std::string& a, const std::string& b) const override { return a.compare(b); }

private:
    boost::any sValue;
};

// Only the permission for negative numbers varies between the tests. The record is filled by
// position, so the values must follow the order of its members.
inline std::shared_ptr<IFormatDefinition> zahlFormat(bool negativErlaubt)
{
    const ZahlFormatRecord record{negativErlaubt, true, true, 10, 2, 2, 1, 1, 13, 13, false, "", ""};
    return std::make_shared<FormatDefinitionZahl>(record);
}

// Field metadata that answers "PfadName" and "UniqueName".
class Feld : public IMetaFeld {
public:
    Feld(const std::string& uniqueName, const std::string& pfadName)
    {
        werte["UniqueName"] = uniqueName;
        werte["PfadName"] = pfadName;
    }
    // Stays empty although two attributes are stored; callers that list the keys first will find
    // none.
    const std::set<std::string>& getSchluessel() const override { return schluessel; }
    // The same text for every field. To tell two index fields apart, ask getWert for "UniqueName"
    // or "PfadName".
    const std::string& getName() const override { return name; }
    // Throws std::out_of_range for any key other than the two set in the constructor.
    const boost::any& getWert(const std::string& s) const override { return werte.at(s); }
    const std::string& getSbKzText(const std::vector<int32_t>&, const std::string&) const override { return name; }
    boost::any getWertParams(const std::string&, const MetaParameterListe&) const override { return {}; }
    const SbKzEintrag& getSbKzEintrag(const std::vector<int32_t>&, const std::string&) const override
    {
        return eintrag;
    }
    std::string convert(const std::string& wert, const DarstellungsParameter*, bool,
                        const IDefdatenSteuernummer*) const override
    {
        return wert;
    }

private:
    std::set<std::string> schluessel;
    std::string name = "Feld";
    std::map<std::string, boost::any> werte;
    // Kept as a member because getSbKzEintrag returns a reference and needs an object that
    // outlives the call.
    SbKzEintrag eintrag;
};

class GruppenMetadaten : public IMetaDataValidierung {
public:
    struct FeldDef {
        // Needed by feld, whose access through operator[] first creates an empty entry and then
        // assigns to it.
        FeldDef() = default;
        // Lets tests write a field as a braced list of path and format. The flags and the maximum
        // indices are not covered and have to be set on the entry afterwards.
        FeldDef(std::string pfad, std::shared_ptr<IFormatDefinition> f, int32_t usb = -2)
            : pfadName(std::move(pfad)), format(std::move(f)), maxUsb(usb)
        {
        }
        std::string pfadName;
        std::shared_ptr<IFormatDefinition> format;
        // Set by GruppenMetadaten::indexFeld, which also enters the field in the list of its
        // container; setting the flag alone would not do that.
        bool indexFeld = false;
        bool explizitPflicht = false;
        // The value -2 is also what getMaxUsb answers for a name that is not in the table.
        int32_t maxUsb = -2;
        std::vector<int32_t> maxIndizes;
    };

    std::map<std::string, FeldDef> felder; // by unique name
    std::set<std::string> container;
    std::map<std::string, std::vector<std::shared_ptr<Feld>>> indexFelder; // by container path
    // Filled directly by a test; registering an index field does not add its name here.
    std::vector<std::string> usbIndexFeldNamen;
    // Changes only the answer of hatIndexFields. The index field lists stay filled and
    // getIndexFields keeps returning them, so a test can switch the feature off without rebuilding
    // the tables.
    bool mitIndexFeldern = true;

    // Defining a unique name again replaces its earlier entry.
    void feld(const std::string& uniqueName, FeldDef def) { felder[uniqueName] = std::move(def); }
    // Enters the field twice: as a field object in the list of its container and as a table entry
    // under its unique name. The field object must be made first, because the definition, and with
    // it the path name, is moved away in the next step.
    void indexFeld(const std::string& containerPfad, const std::string& uniqueName, FeldDef def)
    {
        def.indexFeld = true;
        indexFelder[containerPfad].push_back(std::make_shared<Feld>(uniqueName, def.pfadName));
        feld(uniqueName, std::move(def));
        // Destroys the pointer lists handed out so far. A result of getIndexFields obtained before
        // this call must not be used after it.
        indexFeldZeiger.clear();
    }

    // Accepts a unique name or a container, which is its own path. The path name of a field is not
    // looked up here and leads to the exception, unlike in getUniqueName.
    std::string getPfadName(const std::string& name) const override
    {
        const auto it = felder.find(name);
        if (it != felder.end()) {
            return it->second.pfadName;
        }
        if (container.count(name) != 0) {
            return name;
        }
        throw std::invalid_argument("Container <" + name + "> nicht definiert");
    }
    // Accepts the unique name as well as the path name, hence the walk over the whole table
    // instead of a find. Fields come before containers, and a container name is returned as it is.
    std::string getUniqueName(const std::string& name) const override
    {
        for (const auto& [unique, f] : felder) {
            if (unique == name || f.pfadName == name) {
                return unique;
            }
        }
        if (container.count(name) != 0) {
            return name;
        }
        throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
    }
    bool istContainerDefiniert(const std::string& name) const override { return container.count(name) != 0; }
    // Rebuilds the list on each call and returns its address, never null. Map nodes do not move,
    // so asking for another container leaves an earlier result intact, while asking for the same
    // one refills it in place. The method is const but writes to the mutable cache, so concurrent
    // calls would interfere.
    const std::vector<const IMetaFeld*>* getIndexFields(const std::string& c) const override
    {
        // Lenient for containers the table does not declare: they have no index fields.
        auto& zeiger = indexFeldZeiger[c];
        zeiger.clear();
        const auto it = indexFelder.find(c);
        if (it != indexFelder.end()) {
            for (const auto& f : it->second) {
                zeiger.push_back(f.get());
            }
        }
        return &zeiger;
    }
    // Unknown names are simply no index fields here, whereas istExplizitPflicht and
    // getMaxIndicesZuFeld throw std::out_of_range for them.
    bool istIndexFeld(const std::string& name) const override
    {
        const auto it = felder.find(name);
        return it != felder.end() && it->second.indexFeld;
    }
    bool hatIndexFields() const override { return mitIndexFeldern; }
    bool istExplizitPflicht(const std::string& name) const override { return felder.at(name).explizitPflicht; }
    int32_t getMaxUsb(const std::string& name) const override
    {
        const auto it = felder.find(name);
        return it == felder.end() ? -2 : it->second.maxUsb;
    }
    // The table keeps ownership. The pointer can dangle once the entry is redefined or the
    // metadata object is gone; unknown names give null.
    const IFormatDefinition* getFormatDefinition(const std::string& name) const override
    {
        const auto it = felder.find(name);
        return it == felder.end() ? nullptr : it->second.format.get();
    }
    std::vector<int32_t> getMaxIndicesZuFeld(const std::string& name) const override
    {
        return felder.at(name).maxIndizes;
    }
    const std::vector<std::string>& getUsbIndexFeldNamen() const override { return usbIndexFeldNamen; }
    // Decides which number texts count as decimals: "7,00" has a fraction, "1.00" does not.
    char getDezimaltrenner() const override { return ','; }

    // Not needed by these tests.
    void setErlaubteZeichenbereiche(ZeichenBereichMenge) override {}
    void setErlaubteZeichenfolgen(const TrieNode&) override {}
    const ZeichenBereichMenge& getErlaubteZeichenbereiche() const override { return bereiche; }
    const TrieNode& getErlaubteZeichenfolgen() const override { return folgen; }
    const boost::posix_time::ptime* getJahresbeginn() const override { return nullptr; }
    std::string getAnwendung() const override { return "Anwendung"; }
    std::string getDatenart() const override { return "Test"; }
    bool istVZbasiert() const override { return true; }
    std::string getVZ() const override { return "2021"; }
    std::string getAppVersion() const override { return "1"; }
    std::string getVersion() const override { return "1"; }
    uint32_t getVZJahr() const override { return 2021; }
    bool istFeldDefiniert(const std::string& name) const override { return felder.count(name) != 0; }
    std::vector<int32_t> getMaxIndicesFeld(const IMetaFeld*) const override { return {}; }
    std::vector<int32_t> getMaxIndicesZuContainer(const std::string&) const override { return {}; }
    int32_t getValidierung(const std::string&) const override { return 0; }
    bool istUniqueNameDefiniert(const std::string& name) const override { return felder.count(name) != 0; }
    bool istHModell() const override { return false; }
    const IMetaFeld* getMetaFeld(const std::string&) const override { return nullptr; }
    std::set<std::string> getElemente(const std::string&) const override { return {}; }
    std::set<std::string> getUntercontainer(const std::string&) const override { return {}; }
    std::set<std::string> getFelder(const std::string&) const override { return {}; }
    int32_t getMaxZeile(const std::string&) const override { return 0; }
    std::string getPflichtfeldFehlertext(const std::string&) const override { return {}; }
    bool istZeichenpruefungAbgeschaltet() const override { return true; }

private:
    mutable std::map<std::string, std::vector<const IMetaFeld*>> indexFeldZeiger;
    ZeichenBereichMenge bereiche;
    TrieNode folgen;
};

} // namespace sorvikrules_52_0::gruppen_test
