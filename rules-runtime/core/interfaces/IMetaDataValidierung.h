/*
 * Gives a run read access to one data type's metadata through const queries; just the two setters
 * for the permitted characters change anything. Fields and containers are addressed by text, and
 * getPfadName leads from the name an identifier carries to its path. DatenKontext builds on this
 * to find a field's parent containers, index fields and format.
 */
#pragma once

// The runtime's view of a data type's metadata: data-type values, lookups of
// fields and containers by name, and the permitted characters.

#include "rules-runtime/meta/TrieNode.h"

#include <boost/date_time/posix_time/ptime.hpp>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace sorvikrules_52_0 {

class IMetaFeld;
class IFormatDefinition;

// Inclusive code-point range (lower, upper).
using ZeichenBereich = std::pair<uint32_t, uint32_t>;
using ZeichenBereichMenge = std::set<ZeichenBereich>;

class IMetaDataValidierung {
public:
    virtual ~IMetaDataValidierung() = default;
    // Takes the set by value, so a caller can move a large one in. A single character is a range
    // with equal bounds, for example (65, 65).
    virtual void setErlaubteZeichenbereiche(ZeichenBereichMenge bereiche) = 0;
    virtual void setErlaubteZeichenfolgen(const TrieNode& folgen) = 0;
    virtual const ZeichenBereichMenge& getErlaubteZeichenbereiche() const = 0;
    virtual const TrieNode& getErlaubteZeichenfolgen() const = 0;
    // When this list is not empty, DatenKontext::getAnzahlUsb counts the index values seen instead
    // of using the highest sub-area number.
    virtual const std::vector<std::string>& getUsbIndexFeldNamen() const = 0;
    virtual const boost::posix_time::ptime* getJahresbeginn() const = 0;
    virtual std::string getAnwendung() const = 0;
    virtual std::string getDatenart() const = 0;
    virtual bool istVZbasiert() const = 0;
    virtual std::string getVZ() const = 0;
    virtual std::string getAppVersion() const = 0;
    virtual std::string getVersion() const = 0;
    virtual char getDezimaltrenner() const = 0;
    // The reference year: the tax year when the data type is year-based, else 2000.
    virtual uint32_t getVZJahr() const = 0;
    virtual std::string getPfadName(const std::string& name) const = 0;
    virtual std::string getUniqueName(const std::string& name) const = 0;
    virtual bool istFeldDefiniert(const std::string& name) const = 0;
    virtual bool istContainerDefiniert(const std::string& name) const = 0;
    virtual std::vector<int32_t> getMaxIndicesFeld(const IMetaFeld* feld) const = 0;
    virtual std::vector<int32_t> getMaxIndicesZuFeld(const std::string& name) const = 0;
    // DatenKontext::getSchluesselwerte reads an entry of 1 as a level that does not repeat and
    // uses index 1 there.
    virtual std::vector<int32_t> getMaxIndicesZuContainer(const std::string& name) const = 0;
    virtual int32_t getValidierung(const std::string& name) const = 0;
    virtual bool istUniqueNameDefiniert(const std::string& name) const = 0;
    virtual bool istHModell() const = 0;
    // Be ready for null as well as an empty list; DatenKontext::getIndexFeldName tests both before
    // it reads the first entry.
    virtual const std::vector<const IMetaFeld*>* getIndexFields(const std::string& containerName) const = 0;
    virtual bool istIndexFeld(const std::string& name) const = 0;
    virtual bool hatIndexFields() const = 0;
    virtual bool istExplizitPflicht(const std::string& name) const = 0;
    virtual const IMetaFeld* getMetaFeld(const std::string& name) const = 0;
    virtual std::set<std::string> getElemente(const std::string& containerName) const = 0;
    virtual std::set<std::string> getUntercontainer(const std::string& containerName) const = 0;
    virtual std::set<std::string> getFelder(const std::string& containerName) const = 0;
    virtual int32_t getMaxUsb(const std::string& uniqueName) const = 0;
    // Be ready for null, which DatenKontext checks before it converts a default value.
    virtual const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const = 0;
    virtual int32_t getMaxZeile(const std::string& uniqueName) const = 0;
    virtual std::string getPflichtfeldFehlertext(const std::string& name) const = 0;
    virtual bool istZeichenpruefungAbgeschaltet() const = 0;
};

} // namespace sorvikrules_52_0
