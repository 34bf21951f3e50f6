#pragma once

#include "rules-runtime/core/interfaces/IApplikationsBed.h"
#include "rules-runtime/core/iteration/IterationState.h"
#include "rules-runtime/core/identifiers/RtExternalIdentifier.h"
#include "rules-runtime/core/identifiers/IndexFeldVerzeichnis.h"
#include "rules-runtime/core/identifiers/RtInternalIdentifier.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace sorvikrules_52_0 {

class DarstellungsInformation;
class IDaten;
class IIdentifier;
class IMetaDataValidierung;
class SemanticIndexSpec;
class UsbMapping;
class ValidierungsModus;
class VorhandeneIndizes;

// The data store of one validation run. The formal check registers every value,
// every formally invalid occurrence and every undefined entry; the rules then
// read values, presence, counts, keys and external identifiers from it.
// Presence and counts are kept up to date at registration, so every question
// during the rule run is a lookup, never a scan of the payload.
class DatenKontext {
public:
    // Instances of a top-level group: sub-area number -> instance numbers.
    using GruppenInstanzen = std::map<int32_t, std::set<int32_t>>;

    // None of the three is owned; they must outlive the context.
    DatenKontext(const IMetaDataValidierung* metadaten, const ValidierungsModus* modus,
                 const DarstellungsInformation* darstellung);
    DatenKontext(const DatenKontext&) = delete;
    DatenKontext& operator=(const DatenKontext&) = delete;
    ~DatenKontext();

    // Wiring of the run.
    void setApplikationsbedingungen(const ApplikationsBedingungen& bedingungen);
    IApplikationsBed* getApplikationsbedingung(const std::string& name) const;
    void setDaten(IDaten* neueDaten) { daten = neueDaten; }
    IDaten* getDaten() const { return daten; }

    const IMetaDataValidierung& getMetadaten() const { return *metadaten; }
    const ValidierungsModus& getModus() const { return *modus; }
    const DarstellungsInformation& getDarstellung() const { return *darstellung; }
    UsbMapping& getUsbMapping() { return *usbMapping; }
    const UsbMapping& getUsbMapping() const { return *usbMapping; }
    const IndexFeldVerzeichnis& getIndexFeldVerzeichnis() const { return *indexFeldVerzeichnis; }

    // Registration during the formal check.
    // Keeps the first entry per name.
    void erfasseUnbekanntesFeld(const IIdentifier& eintrag);
    const std::map<std::string, RtExternalIdentifier>& getUnbekannteFelder() const { return unbekannteFelder; }
    void erfasseFormalFehlerhaft(const IIdentifier& eintrag);
    // The identifier carries the internal sub-area number; the first registration wins.
    void registriereWert(const RtInternalIdentifier& identifier, const std::string& eingabewert,
                         const std::string& wert);
    // The same, taking over the caller's identifier and texts.
    void registriereWert(RtInternalIdentifier&& identifier, std::string&& eingabewert, std::string&& wert);
    // Registers the default values of absent key fields; once after the last value.
    void ergaenzeSchluesselVorgaben();
    // Marks the recorded invalid occurrences as erroneous; once after the defaults.
    void uebernehmeFormalFehlerhafte();

    // Errors.
    void markiereFehlerhaft(const RtInternalIdentifier& identifier);
    // A formal error reported by a rule.
    void markiereFehler(const RtInternalIdentifier& identifier);
    bool istFehlerhaft(const RtInternalIdentifier& identifier, bool mitContainern) const;
    // Whether any field or container is marked erroneous; without, every identifier is available.
    bool hatFehlerhafte() const { return !fehlerhafteFelder.empty() || !fehlerhafteContainer.empty(); }
    void getFormalFehlerhafte(std::set<const IIdentifier*>& ziel) const;
    bool istIndexFeldFehlerhaft(const RtInternalIdentifier& identifier) const;

    // Values.
    // A semantic index (-4 with a key spec) becomes the instance that has the key, or -5.
    RtInternalIdentifier normalisiere(const RtInternalIdentifier& identifier) const;
    // The internal value (mapped under the second name when there is one), or empty.
    std::string getWert(const RtInternalIdentifier& identifier) const;
    // The payload value, or empty.
    const std::string& getEingabewert(const RtInternalIdentifier& identifier) const;
    bool istWertVorhanden(const RtInternalIdentifier& identifier) const;
    // Whether any value was registered under the name, at any indices.
    bool hatWerteZu(const std::string& name) const { return namensInfos.count(name) != 0; }
    // The same by the name's hash: false only when no value is registered under the name.
    bool hatWerteZu(const FeldName& name) const { return namensHashes.count(name.hash()) != 0; }
    std::string getSchluesselwert(const SemanticIndexSpec& spec) const;

    RtExternalIdentifier bildeExternenIdentifier(const RtInternalIdentifier& identifier) const;

    // Counts and presence.
    // The repetition count of index position k; 1 beyond the recorded positions.
    int32_t getAnzahl(std::size_t k) const;
    // The highest sub-area number for d = 0, getAnzahl(d - 1) otherwise.
    int32_t getAnzahlDimension(std::size_t d) const;
    int32_t getMaxZeilen() const { return maxZeilen; }
    int32_t getAnzahlUsb() const;
    const GruppenInstanzen* getGruppenInstanzen(const std::string& gruppe) const;
    bool hatGruppenInstanzen(const std::string& gruppe) const;
    int32_t getAnzahlInstanzen(const std::string& gruppe, int32_t usb) const;
    int32_t getMaxUsbDerGruppen(const std::vector<std::string>& gruppen) const;
    // The highest last index per key vector (sub-area, all indices but the last) of a field.
    const std::map<std::vector<int32_t>, int32_t>* getMaxZeilenJeFeld(const std::string& uniqueName) const;
    // The record of present index paths; it prepares wildcard lookups on first use.
    VorhandeneIndizes* getVorhandeneIndizes() const { return vorhandeneIndizes.get(); }

    // Keys.
    // Sorted distinct keys of the containers at the cursor's current indices (sub-area first).
    std::vector<std::string> getSchluesselwerte(const std::vector<std::string>& containerPfade,
                                                const std::vector<int32_t>& aktuelleIndizes) const;
    int32_t sucheInstanzZuGruppe(const std::string& gruppe, const std::string& schluessel) const;
    std::string getIndexFeldName(const std::string& container) const;
    RtInternalIdentifier bildeSchluesselfeldIdentifier(const RtInternalIdentifier& identifier) const;
    IterationState zustandMitInstanz(const IterationState& zustand, std::size_t k, const std::string& container,
                                     const std::string& schluessel) const;

private:
    using Werte = std::pair<std::string, std::string>;  // payload value, internal value

    // The value store is only ever searched, never walked, so its hash need not be the
    // identifier's own: the name's hash mixed with sub-area and indices (the key spec,
    // which equality also compares, is left out).
    struct WerteHash {
        std::size_t operator()(const RtInternalIdentifier& id) const noexcept
        {
            uint64_t h = mische(id.getNamensHash(), id.getUsb());
            for (const int32_t index : id.getIndizes()) {
                h = mische(h, static_cast<uint32_t>(index));
            }
            return static_cast<std::size_t>(h);
        }
        static uint64_t mische(uint64_t h, uint32_t wert)
        {
            h = (h ^ wert) * 0x9e3779b97f4a7c15ULL;
            return h ^ (h >> 29);
        }
    };

    // What registration needs of a name's metadata, asked once per name; every name
    // with a registered value has one.
    struct NamensInfo {
        bool uniqueFeld = false;
        bool mitUsb = false;
        std::map<std::vector<int32_t>, int32_t>* maxZeilen = nullptr;  // in maxZeilenJeFeld
        GruppenInstanzen* gruppe = nullptr;                             // in gruppenInstanzen
        const IndexFeldVerzeichnis::NamensZiele* indexZiele = nullptr;  // in indexFeldVerzeichnis
    };

    // A name's entry held under the address of a name object's text as well, so that
    // identifiers sharing the object find the entry without hashing the text; the object
    // is kept alive with it, so the address stays its own.
    struct NamensObjekt {
        FeldName::Zeiger name;
        NamensInfo* info;  // in namensInfos
    };

    NamensInfo& namensInfo(const std::string& name);
    NamensInfo& namensInfo(const RtInternalIdentifier& identifier);
    // Counts, presence, groups and the index-field directory of one registered value.
    void erfasseWert(const RtInternalIdentifier& identifier, const std::string& wert);
    // Repetition counts and present index paths of one occurrence, value or not.
    NamensInfo& zaehleVorkommen(const RtInternalIdentifier& identifier);
    const Werte* finde(const RtInternalIdentifier& identifier) const;

    std::map<std::string, std::map<std::vector<int32_t>, int32_t>> maxZeilenJeFeld;
    std::unordered_map<RtInternalIdentifier, Werte, WerteHash> werte;
    std::set<RtInternalIdentifier> fehlerhafteFelder;
    std::set<RtExternalIdentifier> formalFehlerhafte;
    std::map<std::string, RtExternalIdentifier> unbekannteFelder;
    int32_t maxZeilen = 0;
    std::map<std::string, GruppenInstanzen> gruppenInstanzen;
    IDaten* daten = nullptr;
    ApplikationsBedingungen applikationsbedingungen;
    const IMetaDataValidierung* metadaten;
    const ValidierungsModus* modus;
    const DarstellungsInformation* darstellung;
    std::unique_ptr<UsbMapping> usbMapping;
    int32_t maxUsb = 0;
    bool hatUsb = false;
    std::unique_ptr<IndexFeldVerzeichnis> indexFeldVerzeichnis;
    std::set<RtInternalIdentifier> fehlerhafteContainer;
    std::vector<int32_t> anzahlen{1};
    std::unique_ptr<VorhandeneIndizes> vorhandeneIndizes;
    std::unordered_map<std::string, NamensInfo> namensInfos;
    std::unordered_set<uint64_t> namensHashes;  // FeldName hashes of the names in namensInfos
    std::unordered_map<const std::string*, NamensObjekt> namensInfoJeObjekt;
    std::vector<int32_t> schluesselPuffer;  // the key of the occurrence being counted
};

} // namespace sorvikrules_52_0
