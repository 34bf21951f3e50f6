/*
 * Provides in-memory metadata and a scriptable field format, so that validation code can run
 * without real form definitions. A test fills the public maps and passes the object on; the
 * lookups then read those maps at the time of the call, so later changes take effect at once. Some
 * lookups accept a unique name or a path, others the unique name only. Pointers and references
 * handed out lead into these objects, which therefore have to outlive their users.
 */
#pragma once

// A small data type for tests of the validation run: fields and containers are
// declared in a table; every lookup answers from it.

#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"
#include "rules-runtime/core/interfaces/IMetaFeld.h"
#include "rules-runtime/core/facades/FormalFehlerMeldung.h"
#include "rules-runtime/meta/IFormatDefinition.h"
#include "rules-runtime/meta/TrieNode.h"

#include <boost/any.hpp>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace sorvikrules_52_0::test {

// A field format that accepts every value, except those listed as invalid, which
// it reports through the check context with the given key. The internal form of a
// value is the value with the prefix "i:", so tests see which form was stored.
class TestFormat : public IFormatDefinition {
public:
    // The parameters hide the members of the same name, so each boost::any is built from the moved
    // string and holds a std::string.
    explicit TestFormat(std::string feldtyp = "String", std::string sValue = std::string())
        : feldtyp(std::move(feldtyp)), sValue(std::move(sValue))
    {
    }

    std::map<std::string, std::string> ungueltig;  // value -> error key

    int32_t validiere(const FeldPruefKontext& kontext, const IMetaDataValidierung&) const override
    {
        // Only the complete value matches a listed one. 0 means no error; otherwise the result of
        // the report is passed on.
        const auto it = ungueltig.find(kontext.getWert());
        return it == ungueltig.end() ? 0 : meldeFormalenFehler(it->second, "ungueltig: <fieldName>", kontext);
    }
    // The pointer leads to a member and stays valid as long as the format lives. Keys other than
    // the two handled here get the shared empty value.
    const boost::any* getWert(const std::string& schluessel) const override
    {
        if (schluessel == "Feldtyp") {
            return &feldtyp;
        }
        if (schluessel == "SValue") {
            return &sValue;
        }
        return leererWert();
    }
    std::string getNullwert(const IMetaDataValidierung&, const DarstellungsParameter&) const override { return {}; }
    int32_t getTyp() const override { return 1; }
    std::string konvertiere(const std::string& wert, const DarstellungsInformation&, bool inDarstellung,
                            const IDefdatenSteuernummer*) const override
    {
        // Nothing is stripped before the prefix is added: converting "i:a" for display gives
        // "d:i:a".
        return inDarstellung ? "d:" + wert : "i:" + wert;
    }
    // Compares text, not numbers, so "10" comes before "9".
    int32_t vergleiche(const std::string& a, const std::string& b) const override { return a.compare(b); }

private:
    boost::any feldtyp;
    boost::any sValue;
};

class TestMetadaten : public IMetaDataValidierung {
public:
    // Tests fill this aggregate by position, as in {"/T/T", {1}, -2, format}. Reordering the
    // members would break those initialisers or change their meaning.
    struct Feld {
        std::string pfadName;
        // One upper bound per index position: {1, 5, 10} allows at most 10 for the third index.
        std::vector<int32_t> maxIndizes;
        // -2 is the value for a field without sub-areas.
        int32_t maxUsb = -2;
        // Each field gets its own format unless a test passes one. The pointer may also be reset,
        // and getFormatDefinition then returns null.
        std::shared_ptr<IFormatDefinition> format = std::make_shared<TestFormat>();
        bool indexFeld = false;
    };

    std::map<std::string, Feld> felder;  // by unique name
    // The value holds the upper bounds of the container's indices, outermost level first.
    std::map<std::string, std::vector<int32_t>> container;  // by path
    bool hModell = false;
    // The character check is off by default, so a test has to clear this flag before its character
    // ranges can matter.
    bool zeichenpruefungAus = true;
    ZeichenBereichMenge zeichenbereiche;
    TrieNode zeichenfolgen;

    // Adding a name again replaces the earlier entry. A format pointer obtained before then
    // dangles, unless someone else shares the format.
    void feld(const std::string& uniqueName, Feld f) { felder[uniqueName] = std::move(f); }

    void setErlaubteZeichenbereiche(ZeichenBereichMenge b) override { zeichenbereiche = std::move(b); }
    void setErlaubteZeichenfolgen(const TrieNode& f) override { zeichenfolgen = f; }
    const ZeichenBereichMenge& getErlaubteZeichenbereiche() const override { return zeichenbereiche; }
    const TrieNode& getErlaubteZeichenfolgen() const override { return zeichenfolgen; }
    const std::vector<std::string>& getUsbIndexFeldNamen() const override { return usbIndexFeldNamen; }
    const boost::posix_time::ptime* getJahresbeginn() const override { return nullptr; }
    std::string getAnwendung() const override { return "Anwendung"; }
    std::string getDatenart() const override { return "Test"; }
    bool istVZbasiert() const override { return true; }
    std::string getVZ() const override { return "2021"; }
    std::string getAppVersion() const override { return "1"; }
    std::string getVersion() const override { return "1"; }
    char getDezimaltrenner() const override { return ','; }
    uint32_t getVZJahr() const override { return 2021; }

    // Fields are tried before containers. A field's own path is accepted too and comes back
    // unchanged, and a container is its own path. An unknown name throws, with the container
    // wording even if a field was meant.
    std::string getPfadName(const std::string& name) const override
    {
        if (const Feld* f = sucheFeld(name)) {
            return f->pfadName;
        }
        if (container.count(name) != 0) {
            return name;
        }
        throw std::invalid_argument("Container <" + name + "> nicht definiert");
    }
    std::string getUniqueName(const std::string& name) const override
    {
        if (felder.count(name) != 0) {
            return name;
        }
        // A path needs a linear search. If two fields had the same path, the one whose unique name
        // sorts first would win.
        for (const auto& [unique, f] : felder) {
            if (f.pfadName == name) {
                return unique;
            }
        }
        if (container.count(name) != 0) {
            return name;
        }
        throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
    }
    bool istFeldDefiniert(const std::string& name) const override { return sucheFeld(name) != nullptr; }
    bool istContainerDefiniert(const std::string& name) const override { return container.count(name) != 0; }
    std::vector<int32_t> getMaxIndicesFeld(const IMetaFeld*) const override { return {}; }
    std::vector<int32_t> getMaxIndicesZuFeld(const std::string& name) const override
    {
        return strengesFeld(name).maxIndizes;
    }
    std::vector<int32_t> getMaxIndicesZuContainer(const std::string& name) const override
    {
        // An unknown container ends in std::out_of_range from at(), whereas an unknown field gives
        // std::invalid_argument.
        return container.at(name);
    }
    int32_t getValidierung(const std::string&) const override { return 0; }
    bool istUniqueNameDefiniert(const std::string& name) const override { return felder.count(name) != 0; }
    bool istHModell() const override { return hModell; }
    const std::vector<const IMetaFeld*>* getIndexFields(const std::string&) const override { return &keineFelder; }
    // Looks up the unique name only; a path gives false even if its field is an index field.
    bool istIndexFeld(const std::string& name) const override
    {
        const auto it = felder.find(name);
        return it != felder.end() && it->second.indexFeld;
    }
    bool hatIndexFields() const override { return false; }
    bool istExplizitPflicht(const std::string&) const override { return false; }
    const IMetaFeld* getMetaFeld(const std::string&) const override { return nullptr; }
    std::set<std::string> getElemente(const std::string&) const override { return {}; }
    std::set<std::string> getUntercontainer(const std::string&) const override { return {}; }
    std::set<std::string> getFelder(const std::string&) const override { return {}; }
    int32_t getMaxUsb(const std::string& uniqueName) const override
    {
        // No search by path here: a path gets the same -2 as an unknown name.
        const auto it = felder.find(uniqueName);
        return it == felder.end() ? -2 : it->second.maxUsb;
    }
    const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const override
    {
        const auto it = felder.find(uniqueName);
        // Null has two causes: the name is unknown, or the field's format was reset.
        return it == felder.end() ? nullptr : it->second.format.get();
    }
    int32_t getMaxZeile(const std::string&) const override { return 0; }
    std::string getPflichtfeldFehlertext(const std::string&) const override { return {}; }
    bool istZeichenpruefungAbgeschaltet() const override { return zeichenpruefungAus; }

private:
    // By unique name first (a map lookup), then by path name.
    const Feld* sucheFeld(const std::string& name) const
    {
        const auto it = felder.find(name);
        if (it != felder.end()) {
            return &it->second;
        }
        // The loop has to bind by reference, because the address of the map element is returned.
        // With a copy the pointer would dangle.
        for (const auto& [unique, f] : felder) {
            if (f.pfadName == name) {
                return &f;
            }
        }
        return nullptr;
    }
    // Used where a missing field is an error, so callers need no null check.
    const Feld& strengesFeld(const std::string& name) const
    {
        if (const Feld* f = sucheFeld(name)) {
            return *f;
        }
        throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
    }

    std::vector<std::string> usbIndexFeldNamen;
    // Stays empty, but has to be a member because getIndexFields returns its address.
    std::vector<const IMetaFeld*> keineFelder;
};

} // namespace sorvikrules_52_0::test
