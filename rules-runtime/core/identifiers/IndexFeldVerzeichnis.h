#pragma once

#include "rules-runtime/core/identifiers/RtInternalIdentifier.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace sorvikrules_52_0 {

class IMetaDataValidierung;

// Records while a run's values are registered which key value belongs to which group
// instance, which instances exist and which index fields had a formally invalid value.
// Numeric keys are normalised, so 007, 7 and 7,00 find each other.
class IndexFeldVerzeichnis {
public:
    using Praefix = std::vector<int32_t>;
    using Schluesselwerte = std::map<std::string, uint32_t>; // normalised key -> instance number

    explicit IndexFeldVerzeichnis(const IMetaDataValidierung& metadaten);

    using InstanzenJePraefix = std::map<Praefix, std::set<int32_t>>;
    // An index field whose instances a name's values record, with the field's depth in "/".
    struct InstanzZiel {
        InstanzenJePraefix* instanzen;  // the index field's entry in the instance record
        std::size_t tiefe;
    };
    // What registering a name's values needs, worked out once per name; it lasts as long
    // as the directory.
    struct NamensZiele {
        bool istIndexFeld = false;
        std::vector<InstanzZiel> ziele;
    };
    const NamensZiele& zieleZu(const std::string& name);

    void registriereWert(const RtInternalIdentifier& identifier, const std::string& internerWert);
    // The same with the name's answer of zieleZu.
    void registriereWert(const RtInternalIdentifier& identifier, const std::string& internerWert,
                         const NamensZiele& ziele);
    void registriereSchluessel(const RtInternalIdentifier& identifier, const std::string& internerWert);
    void registriereInstanz(const RtInternalIdentifier& identifier);
    // Index-field paths that apply to a container: its parent's and its own (cached).
    const std::set<std::string>& getIndexFelder(const std::string& container) const;

    void markiereFehlerhaftesIndexFeld(const RtInternalIdentifier& identifier);
    bool istIndexFeldFehlerhaft(const RtInternalIdentifier& identifier) const;

    // Null when the container and prefix have no entry.
    const Schluesselwerte* getWerteZu(const std::string& container, const Praefix& praefix) const;
    // The instance with the key, or -5.
    int32_t sucheInstanz(const std::string& container, const Praefix& praefix, const std::string& schluessel) const;
    bool keineSchluesselwerte(const std::string& container, const Praefix& praefix) const;
    // Unique name of the container's only index field; empty unless it has exactly one.
    std::string schluesselfeldVon(const std::string& container) const;

    // Key fields of single group instances that have no key but a default value; once
    // after registration, which also drops the instance record.
    std::set<RtInternalIdentifier> fehlendeSchluesselfelder();

    std::string normalisiereSchluessel(const std::string& schluesselfeld, const std::string& wert) const;

private:

    const IMetaDataValidierung& metadaten;
    std::map<std::string, std::map<Praefix, Schluesselwerte>> schluesselwerte;
    std::map<std::string, InstanzenJePraefix> instanzen;
    mutable std::map<std::string, std::set<std::string>> indexFelderJeContainer;
    std::map<std::string, std::set<Praefix>> fehlerhafteIndexFelder;
    std::unordered_map<std::string, NamensZiele> zieleJeName;
    Praefix praefixPuffer;  // the prefix being registered
};

} // namespace sorvikrules_52_0
