/*
 * Collects the values of one run and answers questions about them: value, presence, repetition
 * counts, faulty occurrences and instances found by key value. registriereWert feeds the value map
 * together with the counters, the group instances and the index-field directory, so these agree
 * only when values enter through it. ergaenzeSchluesselVorgaben and uebernehmeFormalFehlerhafte
 * add default key values and rejected occurrences. Value reads go through finde, which resolves a
 * semantic index before the map lookup. Inside, occurrences carry internal sub-area numbers;
 * bildeExternenIdentifier translates them back.
 */
#include "rules-runtime/core/iteration/DatenKontext.h"

#include "rules-runtime/core/values/DarstellungsInformation.h"
#include "rules-runtime/core/interfaces/IDaten.h"
#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"
#include "rules-runtime/core/interfaces/IMetaFeld.h"
#include "rules-runtime/core/identifiers/IdentifierUmwandlung.h"
#include "rules-runtime/core/identifiers/IndexFeldVerzeichnis.h"
#include "rules-runtime/core/support/IndexMarker.h"
#include "rules-runtime/core/iteration/RuntimeControllerIntern.h"
#include "rules-runtime/core/support/RuntimePfad.h"
#include "rules-runtime/core/identifiers/SemanticIndexSpec.h"
#include "rules-runtime/core/identifiers/UsbMapping.h"
#include "rules-runtime/core/facades/ValidierungsModus.h"
#include "rules-runtime/core/support/VektorHelfer.h"
#include "rules-runtime/meta/FormatDefinitionString.h"
#include "rules-runtime/meta/IFormatDefinition.h"
#include "rules-runtime/meta/VorhandeneIndizes.h"

#include <boost/any.hpp>

#include <algorithm>

namespace sorvikrules_52_0 {

namespace {

// A static text, so that getEingabewert can return a reference even when there is no value.
const std::string& leererText()
{
    static const std::string leer;
    return leer;
}

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so a value that
// is not a std::string reads as empty, just like a missing one.
std::string textWert(const boost::any* wert)
{
    if (wert == nullptr || wert->empty()) {
        return {};
    }
    if (const auto* text = boost::any_cast<std::string>(wert)) {
        return *text;
    }
    return {};
}

} // namespace

// The metadata pointer is dereferenced at once and must not be null. The three pointers are kept
// as they are, so the objects behind them must outlive this context.
DatenKontext::DatenKontext(const IMetaDataValidierung* m, const ValidierungsModus* mo, const DarstellungsInformation* d)
    : metadaten(m),
      modus(mo),
      darstellung(d),
      usbMapping(std::make_unique<UsbMapping>(*m)),
      indexFeldVerzeichnis(std::make_unique<IndexFeldVerzeichnis>(*m)),
      vorhandeneIndizes(std::make_unique<VorhandeneIndizes>())
{
}

// Defined here because destroying the objects held by unique_ptr needs their complete types, which
// this file includes.
DatenKontext::~DatenKontext() = default;

void DatenKontext::setApplikationsbedingungen(const ApplikationsBedingungen& bedingungen)
{
    applikationsbedingungen = bedingungen;
}

IApplikationsBed* DatenKontext::getApplikationsbedingung(const std::string& name) const
{
    const auto it = applikationsbedingungen.find(name);
    return it == applikationsbedingungen.end() ? nullptr : it->second;
}

void DatenKontext::erfasseUnbekanntesFeld(const IIdentifier& eintrag)
{
    unbekannteFelder.emplace(eintrag.getName(), RtExternalIdentifier(eintrag));
}

// Only notes the external form. istFehlerhaft does not know of the occurrence until
// uebernehmeFormalFehlerhafte has translated it.
void DatenKontext::erfasseFormalFehlerhaft(const IIdentifier& eintrag)
{
    formalFehlerhafte.insert(RtExternalIdentifier(eintrag));
}

// The first value of an identifier stays: emplace drops a second one, although erfasseWert has
// counted it by then. The pair holds the value as entered first and the stored value second.
void DatenKontext::registriereWert(const RtInternalIdentifier& identifier, const std::string& eingabewert,
                                   const std::string& wert)
{
    erfasseWert(identifier, wert);
    werte.emplace(identifier, Werte(eingabewert, wert));
}

void DatenKontext::registriereWert(RtInternalIdentifier&& identifier, std::string&& eingabewert, std::string&& wert)
{
    // Must come before the moves below, which may leave identifier and wert empty.
    erfasseWert(identifier, wert);
    werte.try_emplace(std::move(identifier), std::move(eingabewert), std::move(wert));
}

// Asks the metadata once per name and keeps the answers. Other members store pointers to the
// returned entry, so namensInfos must not move its entries when it grows.
DatenKontext::NamensInfo& DatenKontext::namensInfo(const std::string& name)
{
    auto it = namensInfos.find(name);
    if (it == namensInfos.end()) {
        NamensInfo info;
        info.uniqueFeld = metadaten->istUniqueNameDefiniert(name);
        info.mitUsb = metadaten->getMaxUsb(name) != KEIN_USB;
        it = namensInfos.emplace(name, info).first;
        namensHashes.insert(FeldName(name).hash());
    }
    return it->second;
}

// A shortcut keyed by the address of the name text, not by its content. The same name in another
// string object misses here once and then reaches the same entry through the lookup by name. An
// address may stand for just one name as long as its entry exists.
DatenKontext::NamensInfo& DatenKontext::namensInfo(const RtInternalIdentifier& identifier)
{
    const std::string* text = &identifier.getName();
    const auto bekannt = namensInfoJeObjekt.find(text);
    if (bekannt != namensInfoJeObjekt.end()) {
        return *bekannt->second.info;
    }
    NamensInfo& info = namensInfo(*text);
    namensInfoJeObjekt.emplace(text, NamensObjekt{identifier.getFeldName(), &info});
    return info;
}

// Does the bookkeeping for an occurrence that has a value. Rejected occurrences go through
// zaehleVorkommen alone and therefore change neither maxUsb and hatUsb nor the group instances.
void DatenKontext::erfasseWert(const RtInternalIdentifier& identifier, const std::string& wert)
{
    NamensInfo& info = zaehleVorkommen(identifier);
    if (info.indexZiele == nullptr) {
        info.indexZiele = &indexFeldVerzeichnis->zieleZu(identifier.getName());
    }
    indexFeldVerzeichnis->registriereWert(identifier, wert, *info.indexZiele);
    const auto& indizes = identifier.getIndizes();
    const auto usb = static_cast<int32_t>(identifier.getUsb());
    maxUsb = std::max(maxUsb, usb);
    hatUsb = hatUsb || info.mitUsb;
    if (!indizes.empty()) {
        if (info.gruppe == nullptr) {
            // Groups are keyed by the first part of the field's path. The pointer is kept in the
            // name's entry, so the path is worked out once per name, and gruppenInstanzen must
            // keep its elements in place.
            info.gruppe = &gruppenInstanzen[ersterPfadteil(metadaten->getPfadName(identifier.getName()))];
        }
        (*info.gruppe)[usb].insert(indizes.front());
    }
}

// Raises the highest index seen per position. For a field with a unique name the last index is a
// row number and is kept apart: indices 2, 1, 5 raise the first two positions to at least 2 and 1
// and maxZeilen to at least 5. For other fields the three indices raise three positions.
DatenKontext::NamensInfo& DatenKontext::zaehleVorkommen(const RtInternalIdentifier& identifier)
{
    const auto& name = identifier.getName();
    const auto& indizes = identifier.getIndizes();
    NamensInfo& info = namensInfo(identifier);
    std::size_t gezaehlt = indizes.size();
    if (!indizes.empty() && info.uniqueFeld) {
        if (info.maxZeilen == nullptr) {
            info.maxZeilen = &maxZeilenJeFeld[name];
        }
        // The buffer is a member reused between calls; without the clear, the key would be
        // appended to the previous one.
        schluesselPuffer.clear();
        identifier.haengeSchluesselAn(schluesselPuffer);
        const int32_t letzter = indizes.back();
        // lower_bound serves both as the search and as the hint for the insertion, so a new key
        // costs one search.
        const auto eintrag = info.maxZeilen->lower_bound(schluesselPuffer);
        if (eintrag == info.maxZeilen->end() || eintrag->first != schluesselPuffer) {
            info.maxZeilen->emplace_hint(eintrag, schluesselPuffer, letzter);
        } else {
            eintrag->second = std::max(eintrag->second, letzter);
        }
        maxZeilen = std::max(maxZeilen, letzter);
        gezaehlt = indizes.size() - 1;
    }
    if (anzahlen.size() < gezaehlt) {
        // New positions start at 1, the same count getAnzahl reports for a position never seen.
        anzahlen.resize(gezaehlt, 1);
    }
    for (std::size_t k = 0; k < gezaehlt; ++k) {
        anzahlen[k] = std::max(anzahlen[k], indizes[k]);
    }
    vorhandeneIndizes->registriere(identifier);
    return info;
}

// Registers a default for key fields that are missing. Run it after the payload's values are in: a
// value registered later under the same identifier would be dropped in favour of the default.
void DatenKontext::ergaenzeSchluesselVorgaben()
{
    for (const auto& identifier : indexFeldVerzeichnis->fehlendeSchluesselfelder()) {
        const IFormatDefinition* format = metadaten->getFormatDefinition(identifier.getName());
        if (format == nullptr) {
            continue;
        }
        // Without a text under SValue the default is empty, yet the field is still registered and
        // then counts as present.
        const std::string vorgabe = textWert(format->getWert("SValue"));
        const std::string eingabe =
            format->konvertiere(vorgabe, *darstellung, true, modus->getSteuernummerDefinitionen());
        registriereWert(identifier, eingabe, vorgabe);
    }
}

// Translates the noted external identifiers to internal ones. It calls markiereFehlerhaft rather
// than markiereFehler, which would insert into the very set this loop walks.
void DatenKontext::uebernehmeFormalFehlerhafte()
{
    for (const auto& extern_ : formalFehlerhafte) {
        RtInternalIdentifier intern = zuInternemIdentifier(extern_, *metadaten);
        // Has to precede the counting and marking, since later lookups ask with internal sub-area
        // numbers.
        intern.setUsb(static_cast<uint32_t>(usbMapping->interneNummer(intern)));
        // The rejected occurrence has no value, but it is there: it counts for the repetition
        // counts and the record of present index paths, so that a walk over the rows reaches it
        // and reads it as not available instead of passing over it.
        zaehleVorkommen(intern);
        markiereFehlerhaft(intern);
        if (metadaten->istIndexFeld(intern.getName())) {
            indexFeldVerzeichnis->markiereFehlerhaftesIndexFeld(intern);
        }
    }
}

void DatenKontext::markiereFehlerhaft(const RtInternalIdentifier& identifier)
{
    fehlerhafteFelder.insert(identifier);
    auto eltern = identifier.getElternContainer(metadaten->getPfadName(identifier.getName()));
    // Stops at the first container already marked, because its parents were marked in the same
    // walk that marked it. This holds as long as containers are entered from the inside outwards
    // and nowhere else.
    while (eltern && fehlerhafteContainer.insert(*eltern).second) {
        eltern = eltern->getElternContainer(metadaten->getPfadName(eltern->getName()));
    }
}

// Marks an error on an internal identifier and also enters its external form, so that
// getFormalFehlerhafte reports it too.
void DatenKontext::markiereFehler(const RtInternalIdentifier& identifier)
{
    markiereFehlerhaft(identifier);
    formalFehlerhafte.insert(bildeExternenIdentifier(identifier));
    if (metadaten->istIndexFeld(identifier.getName())) {
        indexFeldVerzeichnis->markiereFehlerhaftesIndexFeld(identifier);
    }
}

// With mitContainern a container also counts as faulty when a field anywhere below it is.
bool DatenKontext::istFehlerhaft(const RtInternalIdentifier& identifier, bool mitContainern) const
{
    return fehlerhafteFelder.count(identifier) != 0 ||
           (mitContainern && fehlerhafteContainer.count(identifier) != 0);
}

// Hands out pointers into this object's own set; they must not be used after the context is gone.
void DatenKontext::getFormalFehlerhafte(std::set<const IIdentifier*>& ziel) const
{
    for (const auto& identifier : formalFehlerhafte) {
        ziel.insert(&identifier);
    }
}

bool DatenKontext::istIndexFeldFehlerhaft(const RtInternalIdentifier& identifier) const
{
    return indexFeldVerzeichnis->istIndexFeldFehlerhaft(identifier);
}

// Replaces the semantic index by the instance whose key value matches. With indices 2, -4, 1 the
// search runs below prefix 2; if it finds instance 3, the result is 2, 3, 1. The key value may
// itself come from a field read through getWert, which leads back here, so a key field must not
// depend on itself.
RtInternalIdentifier DatenKontext::normalisiere(const RtInternalIdentifier& identifier) const
{
    const SemanticIndexSpec& spec = identifier.getSemanticIndexSpec();
    const int32_t p = positionVon(identifier.getIndizes(), INDEX_SEMANTISCH);
    if (spec.istOhne() || p < 0) {
        // Without a -4 there is no position to fill: the identifier stays as it is.
        return identifier;
    }
    const auto position = static_cast<std::size_t>(p);
    const std::string container = pfadPraefix(metadaten->getPfadName(identifier.getName()), static_cast<int32_t>(position));
    const int32_t instanz = indexFeldVerzeichnis->sucheInstanz(
        container, teilvektor(identifier.getIndizes(), 0, position), getSchluesselwert(spec));
    return identifier.mitIndex(position, instanz);
}

// Identifiers without a semantic index skip the normalisation and the copy it makes. The result
// points into the value map, null when there is no entry.
const DatenKontext::Werte* DatenKontext::finde(const RtInternalIdentifier& identifier) const
{
    if (identifier.getSemanticIndexSpec().istOhne()) {
        const auto it = werte.find(identifier);
        return it == werte.end() ? nullptr : &it->second;
    }
    const auto it = werte.find(normalisiere(identifier));
    return it == werte.end() ? nullptr : &it->second;
}

// An empty result can mean an absent or an empty value; istWertVorhanden tells them apart. With a
// second name the stored value is the key for a table lookup in the field's string format, and a
// field of another format gives an empty text.
std::string DatenKontext::getWert(const RtInternalIdentifier& identifier) const
{
    const Werte* gefunden = finde(identifier);
    if (gefunden == nullptr) {
        return {};
    }
    if (identifier.getZweitname().empty()) {
        return gefunden->second;
    }
    const auto* format =
        dynamic_cast<const FormatDefinitionString*>(metadaten->getFormatDefinition(identifier.getName()));
    return format == nullptr ? std::string() : format->getTabellenWert(gefunden->second, identifier.getZweitname());
}

const std::string& DatenKontext::getEingabewert(const RtInternalIdentifier& identifier) const
{
    const Werte* gefunden = finde(identifier);
    return gefunden == nullptr ? leererText() : gefunden->first;
}

bool DatenKontext::istWertVorhanden(const RtInternalIdentifier& identifier) const
{
    return finde(identifier) != nullptr;
}

std::string DatenKontext::getSchluesselwert(const SemanticIndexSpec& spec) const
{
    if (spec.istSchluesselfeld() && spec.getSchluesselfeld() != nullptr) {
        return getWert(*spec.getSchluesselfeld());
    }
    return spec.getWert();
}

// The semantic index is resolved first, because the external form has no place for a key value,
// and the internal sub-area number is turned back into the payload's.
RtExternalIdentifier DatenKontext::bildeExternenIdentifier(const RtInternalIdentifier& identifier) const
{
    const RtInternalIdentifier normalisiert = normalisiere(identifier);
    return RtExternalIdentifier(metadaten->getPfadName(identifier.getName()), normalisiert.getIndizes(),
                                static_cast<uint32_t>(usbMapping->payloadUsb(normalisiert)));
}

int32_t DatenKontext::getAnzahl(std::size_t k) const { return k < anzahlen.size() ? anzahlen[k] : 1; }

// Dimension 0 is the sub-area, and the index positions follow shifted by one: d = 2 reads position
// 1. The index vectors of an iteration state use the same layout.
int32_t DatenKontext::getAnzahlDimension(std::size_t d) const { return d == 0 ? maxUsb : getAnzahl(d - 1); }

int32_t DatenKontext::getAnzahlUsb() const
{
    if (!hatUsb) {
        return 0;
    }
    if (!metadaten->getUsbIndexFeldNamen().empty()) {  // the mapping numbers index values
        return static_cast<int32_t>(usbMapping->getIndexwertZuNummer().size());
    }
    return maxUsb;
}

const DatenKontext::GruppenInstanzen* DatenKontext::getGruppenInstanzen(const std::string& gruppe) const
{
    const auto it = gruppenInstanzen.find(gruppe);
    return it == gruppenInstanzen.end() ? nullptr : &it->second;
}

bool DatenKontext::hatGruppenInstanzen(const std::string& gruppe) const
{
    const GruppenInstanzen* instanzen = getGruppenInstanzen(gruppe);
    return instanzen != nullptr && !instanzen->empty();
}

// Counts the different first indices, not the highest one: instances 1 and 3 give 2.
int32_t DatenKontext::getAnzahlInstanzen(const std::string& gruppe, int32_t usb) const
{
    const GruppenInstanzen* instanzen = getGruppenInstanzen(gruppe);
    if (instanzen == nullptr) {
        return 0;
    }
    const auto it = instanzen->find(usb);
    return it == instanzen->end() ? 0 : static_cast<int32_t>(it->second.size());
}

// Gives 0 when none of the groups has an instance.
int32_t DatenKontext::getMaxUsbDerGruppen(const std::vector<std::string>& gruppen) const
{
    int32_t hoechste = 0;
    for (const auto& gruppe : gruppen) {
        const GruppenInstanzen* instanzen = getGruppenInstanzen(gruppe);
        if (instanzen == nullptr) {
            continue;
        }
        for (const auto& [usb, menge] : *instanzen) {
            if (!menge.empty()) {
                hoechste = std::max(hoechste, usb);
            }
        }
    }
    return hoechste;
}

const std::map<std::vector<int32_t>, int32_t>* DatenKontext::getMaxZeilenJeFeld(const std::string& uniqueName) const
{
    const auto it = maxZeilenJeFeld.find(uniqueName);
    return it == maxZeilenJeFeld.end() ? nullptr : &it->second;
}

// Merges the key values of the containers without duplicates, sorted as text, so "10" comes before
// "2".
std::vector<std::string> DatenKontext::getSchluesselwerte(const std::vector<std::string>& containerPfade,
                                                          const std::vector<int32_t>& aktuell) const
{
    std::set<std::string> schluessel;
    for (const auto& container : containerPfade) {
        const auto maxIndizes = metadaten->getMaxIndicesZuContainer(container);
        std::vector<int32_t> praefix;
        for (std::size_t k = 0; k + 1 < maxIndizes.size(); ++k) {
            // Slot 0 of aktuell is the sub-area, hence k + 1. The container's own level is left
            // out of the prefix. With maxima 1, 9, 9 and aktuell 0, 4, 2 the prefix is 1, 2: the
            // first level does not repeat and the second takes slot 2.
            praefix.push_back(maxIndizes[k] == 1 || k + 1 >= aktuell.size() ? 1 : aktuell[k + 1]);
        }
        if (const auto* zuordnung = indexFeldVerzeichnis->getWerteZu(container, praefix)) {
            for (const auto& eintrag : *zuordnung) {
                schluessel.insert(eintrag.first);
            }
        }
    }
    return std::vector<std::string>(schluessel.begin(), schluessel.end());
}

// A top-level group has no outer indices, so the prefix is empty and the path is just a slash and
// the name.
int32_t DatenKontext::sucheInstanzZuGruppe(const std::string& gruppe, const std::string& schluessel) const
{
    return indexFeldVerzeichnis->sucheInstanz("/" + gruppe, {}, schluessel);
}

// Just the first index field counts; the name is empty when the container has none.
std::string DatenKontext::getIndexFeldName(const std::string& container) const
{
    const auto* felder = metadaten->getIndexFields(container);
    if (felder == nullptr || felder->empty() || felder->front() == nullptr) {
        return {};
    }
    return textWert(&felder->front()->getWert("UniqueName"));
}

// Builds the identifier of the key field beside the given field. Indices -4, 5 become -4, 1: the
// semantic index stays and is resolved later through the spec that is passed along. Without a -4,
// position 0 is used.
RtInternalIdentifier DatenKontext::bildeSchluesselfeldIdentifier(const RtInternalIdentifier& identifier) const
{
    const int32_t p = std::max(positionVon(identifier.getIndizes(), INDEX_SEMANTISCH), 0);
    const auto position = static_cast<std::size_t>(p);
    const std::string container = pfadPraefix(metadaten->getPfadName(identifier.getName()), static_cast<int32_t>(position));
    std::vector<int32_t> indizes = teilvektor(identifier.getIndizes(), 0, position + 2);
    indizes.back() = 1;
    return RtInternalIdentifier(getIndexFeldName(container), std::move(indizes), KEIN_USB_U, std::string(),
                                identifier.getSemanticIndexSpec());
}

// Copies the state and sets slot k to the instance with the given key. For k = 2 the prefix is
// slot 1 alone, since slot 0 holds the sub-area. A k beyond the vector leaves the indices
// unchanged, but the new state still carries the key.
IterationState DatenKontext::zustandMitInstanz(const IterationState& zustand, std::size_t k,
                                               const std::string& container, const std::string& schluessel) const
{
    std::vector<int32_t> indizes = zustand.getIndizes();
    const std::vector<int32_t> praefix = k > 1 ? teilvektor(indizes, 1, k) : std::vector<int32_t>{};
    if (k < indizes.size()) {
        indizes[k] = indexFeldVerzeichnis->sucheInstanz(container, praefix, schluessel);
    }
    return IterationState(std::move(indizes), schluessel, zustand.getAeussererZustand());
}

} // namespace sorvikrules_52_0
