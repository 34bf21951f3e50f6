/*
 * Records which key values and which instance numbers occur in groups with index fields, each
 * under the container or field path and the indices of the layers above the instance. Registration
 * goes through zieleZu, which remembers for each name the records to write to. sucheInstanz then
 * resolves a key value to its instance number, and fehlendeSchluesselfelder lists key fields that
 * a lone instance lacks. That last step empties the instance records, so it belongs after the
 * registrations it is to evaluate.
 */
#include "rules-runtime/core/identifiers/IndexFeldVerzeichnis.h"

#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"
#include "rules-runtime/core/interfaces/IMetaFeld.h"
#include "rules-runtime/core/support/IndexMarker.h"
#include "rules-runtime/core/support/RuntimeStringUtils.h"
#include "rules-runtime/core/values/ZahlFormat.h"
#include "rules-runtime/meta/IFormatDefinition.h"
#include "util/PathLevels.h"

#include <boost/any.hpp>

namespace sorvikrules_52_0 {

namespace {

// The path cut before its last "/" (empty when it has none).
std::string elternPfad(const std::string& pfad)
{
    const auto schnitt = pfad.rfind('/');
    return schnitt == std::string::npos ? std::string() : pfad.substr(0, schnitt);
}

IndexFeldVerzeichnis::Praefix erste(const std::vector<int32_t>& indizes, std::size_t anzahl)
{
    // A count beyond the vector's length gives the whole vector.
    return IndexFeldVerzeichnis::Praefix(indizes.begin(), indizes.begin() + std::min(anzahl, indizes.size()));
}

const std::string& textWert(const IMetaFeld& feld, const char* schluessel)
{
    // Throws boost::bad_any_cast when the entry holds something other than a std::string.
    return boost::any_cast<const std::string&>(feld.getWert(schluessel));
}

template <typename Map>
const typename Map::mapped_type* finde(const Map& map, const typename Map::key_type& schluessel)
{
    const auto it = map.find(schluessel);
    return it == map.end() ? nullptr : &it->second;
}

} // namespace

IndexFeldVerzeichnis::IndexFeldVerzeichnis(const IMetaDataValidierung& meta) : metadaten(meta) {}

std::string IndexFeldVerzeichnis::normalisiereSchluessel(const std::string& schluesselfeld,
                                                         const std::string& wert) const
{
    // Only number formats have several spellings of one value; other keys must match character by
    // character.
    if (wert.empty() || !istZahlFormat(metadaten.getFormatDefinition(schluesselfeld))) {
        return wert;
    }
    const bool negativ = wert.front() == '-';
    // With "," as separator, "-007,50" becomes "-7,5" and "0,5" becomes ",5". The result serves as
    // a map key, not for display.
    std::string text = trimLeft(negativ ? wert.substr(1) : wert, "0");
    const char trenner = metadaten.getDezimaltrenner();
    // Trailing zeros may go only after a separator, otherwise "100" would become "1". From "7,00"
    // the separator goes as well, which leaves "7".
    if (text.find(trenner) != std::string::npos) {
        text = trimRight(trimRight(text, "0"), std::string(1, trenner));
    }
    // "0", "-0" and "0,00" have lost every character by now and share the key "0", without a sign.
    if (text.empty()) {
        return "0";
    }
    return negativ ? "-" + text : text;
}

void IndexFeldVerzeichnis::registriereWert(const RtInternalIdentifier& identifier, const std::string& internerWert)
{
    registriereWert(identifier, internerWert, zieleZu(identifier.getName()));
}

void IndexFeldVerzeichnis::registriereWert(const RtInternalIdentifier& identifier, const std::string& internerWert,
                                           const NamensZiele& ziele)
{
    // An index field's value is stored as a key; the loop below notes the instance for index
    // fields and other names alike.
    if (ziele.istIndexFeld) {
        registriereSchluessel(identifier, internerWert);
    }
    const auto& indizes = identifier.getIndizes();
    for (const InstanzZiel& ziel : ziele.ziele) {
        const std::size_t d = ziel.tiefe;
        // At depth d the instance number stands at position d - 2, so at least d - 1 indices are
        // needed. For d = 3, {2,5,1} gives prefix {2} and instance 5, while {2} alone is skipped.
        if (indizes.size() < d - 1) {
            continue; // the occurrence lies outside the index field's group
        }
        praefixPuffer.assign(indizes.begin(), indizes.begin() + static_cast<std::ptrdiff_t>(std::min(d - 2, indizes.size())));
        // One search serves both purposes: it finds a known prefix or gives the hint for inserting
        // a new one. The buffer is a member reused between calls and means nothing outside this
        // loop.
        auto it = ziel.instanzen->lower_bound(praefixPuffer);
        if (it == ziel.instanzen->end() || it->first != praefixPuffer) {
            it = ziel.instanzen->emplace_hint(it, praefixPuffer, std::set<int32_t>());
        }
        it->second.insert(indizes[d - 2]);
    }
}

void IndexFeldVerzeichnis::registriereSchluessel(const RtInternalIdentifier& identifier,
                                                 const std::string& internerWert)
{
    const auto& indizes = identifier.getIndizes();
    if (indizes.size() < 2) {
        return; // no instance layer to key
    }
    const std::size_t n = indizes.size();
    const std::string container = elternPfad(metadaten.getPfadName(identifier.getName()));
    // The last index belongs to the field, the one before it to the instance: {2,5,1} with value
    // "7" stores "7" -> 5 under prefix {2}. If the same key occurs again under that prefix, the
    // later instance replaces the earlier one.
    schluesselwerte[container][erste(indizes, n - 2)][normalisiereSchluessel(identifier.getName(), internerWert)] =
        static_cast<uint32_t>(indizes[n - 2]);
}

// Notes the instance without any key value. This is how an instance can be known while its key is
// absent, the case fehlendeSchluesselfelder looks for.
void IndexFeldVerzeichnis::registriereInstanz(const RtInternalIdentifier& identifier)
{
    const auto& indizes = identifier.getIndizes();
    for (const InstanzZiel& ziel : zieleZu(identifier.getName()).ziele) {
        const std::size_t d = ziel.tiefe;
        if (indizes.size() < d - 1) {
            continue; // the occurrence lies outside the index field's group
        }
        (*ziel.instanzen)[erste(indizes, d - 2)].insert(indizes[d - 2]);
    }
}

const IndexFeldVerzeichnis::NamensZiele& IndexFeldVerzeichnis::zieleZu(const std::string& name)
{
    auto it = zieleJeName.find(name);
    if (it == zieleJeName.end()) {
        NamensZiele ziele;
        ziele.istIndexFeld = metadaten.istIndexFeld(name);
        if (metadaten.hatIndexFields()) {
            const std::string pfad = metadaten.getPfadName(name);
            // The name may denote a container itself; for a field the search starts at its parent.
            const std::string container = metadaten.istContainerDefiniert(pfad) ? pfad : elternPfad(pfad);
            for (const std::string& indexFeld : getIndexFelder(container)) {
                const std::size_t d = oska::util::pathLevels(indexFeld);
                // Depths below 2 have no instance layer, and the unsigned d - 2 in the
                // registration methods would wrap around. The address stored here is kept in
                // zieleJeName, so the records in instanzen must stay where they are.
                if (d >= 2) {
                    ziele.ziele.push_back({&instanzen[indexFeld], d});
                }
            }
        }
        it = zieleJeName.emplace(name, std::move(ziele)).first;
    }
    return it->second;
}

const std::set<std::string>& IndexFeldVerzeichnis::getIndexFelder(const std::string& container) const
{
    static const std::set<std::string> keine;
    if (container.empty()) {
        return keine;
    }
    if (const auto* bekannt = finde(indexFelderJeContainer, container)) {
        return *bekannt;
    }
    // A container also inherits the index fields of the containers above it. Each call cuts one
    // level, from "/A/B" to "/A" to the empty path, where the recursion ends.
    std::set<std::string> felder = getIndexFelder(elternPfad(container));
    if (const auto* eigene = metadaten.getIndexFields(container)) {
        for (const IMetaFeld* feld : *eigene) {
            felder.insert(textWert(*feld, "PfadName"));
        }
    }
    return indexFelderJeContainer[container] = std::move(felder);
}

void IndexFeldVerzeichnis::markiereFehlerhaftesIndexFeld(const RtInternalIdentifier& identifier)
{
    const auto& indizes = identifier.getIndizes();
    // The mark covers all instances under the same parent: {2,5,1} stores {2}, so {2,9,1} counts
    // as faulty too. With fewer than two indices the prefix is empty, which also keeps the
    // unsigned subtraction from wrapping.
    fehlerhafteIndexFelder[identifier.getName()].insert(erste(indizes, indizes.size() < 2 ? 0 : indizes.size() - 2));
}

bool IndexFeldVerzeichnis::istIndexFeldFehlerhaft(const RtInternalIdentifier& identifier) const
{
    const auto* praefixe = finde(fehlerhafteIndexFelder, identifier.getName());
    const auto& indizes = identifier.getIndizes();
    // The prefix must be cut exactly as in markiereFehlerhaftesIndexFeld, or marks are not found.
    return praefixe != nullptr && praefixe->count(erste(indizes, indizes.size() < 2 ? 0 : indizes.size() - 2)) != 0;
}

const IndexFeldVerzeichnis::Schluesselwerte* IndexFeldVerzeichnis::getWerteZu(const std::string& container,
                                                                              const Praefix& praefix) const
{
    const auto* jePraefix = finde(schluesselwerte, container);
    return jePraefix ? finde(*jePraefix, praefix) : nullptr;
}

int32_t IndexFeldVerzeichnis::sucheInstanz(const std::string& container, const Praefix& praefix,
                                           const std::string& schluessel) const
{
    const Schluesselwerte* werte = getWerteZu(container, praefix);
    if (werte == nullptr) {
        return INDEX_UNBEKANNT;
    }
    const std::string feld = schluesselfeldVon(container);
    // With a single key field the searched text is normalised as at registration, so "007" finds a
    // numeric key "7". Without one it is compared as given.
    const uint32_t* instanz = finde(*werte, feld.empty() ? schluessel : normalisiereSchluessel(feld, schluessel));
    return instanz ? static_cast<int32_t>(*instanz) : INDEX_UNBEKANNT;
}

bool IndexFeldVerzeichnis::keineSchluesselwerte(const std::string& container, const Praefix& praefix) const
{
    const Schluesselwerte* werte = getWerteZu(container, praefix);
    return werte == nullptr || werte->empty();
}

std::string IndexFeldVerzeichnis::schluesselfeldVon(const std::string& container) const
{
    if (!metadaten.istContainerDefiniert(container)) {
        return std::string();
    }
    const auto* felder = metadaten.getIndexFields(container);
    // Only a sole index field can decide the format of a key; the empty answer tells sucheInstanz
    // that there is none.
    if (felder == nullptr || felder->size() != 1) {
        return std::string();
    }
    return textWert(*felder->front(), "UniqueName");
}

std::set<RtInternalIdentifier> IndexFeldVerzeichnis::fehlendeSchluesselfelder()
{
    std::set<RtInternalIdentifier> ergebnis;
    for (const auto& [indexFeld, jePraefix] : instanzen) {
        const std::string uniqueName = metadaten.getUniqueName(indexFeld);
        const std::string container = elternPfad(indexFeld);
        for (const auto& [praefix, menge] : jePraefix) {
            // Only a place with exactly one instance and no key value at all qualifies; one
            // default value could not tell several instances apart.
            if (menge.size() != 1 || !keineSchluesselwerte(container, praefix)) {
                continue;
            }
            const IFormatDefinition* format = metadaten.getFormatDefinition(uniqueName);
            const boost::any* vorgabe = format ? format->getWert("SValue") : nullptr;
            // The pointer form of any_cast gives null for another type instead of throwing, so a
            // default that is not text is skipped below.
            const auto* text = vorgabe ? boost::any_cast<std::string>(vorgabe) : nullptr;
            if (text == nullptr || text->empty() || metadaten.istExplizitPflicht(uniqueName)) {
                continue;
            }
            // Prefix {2} with sole instance 5 gives {2,5,1}: the first occurrence of the key field
            // in that instance.
            std::vector<int32_t> indizes = praefix;
            indizes.push_back(*menge.begin());
            indizes.push_back(1);
            ergebnis.insert(RtInternalIdentifier(uniqueName, std::move(indizes), KEIN_USB_U));
        }
    }
    // The records are emptied, not dropped: the answers of zieleZu point to them.
    for (auto& [indexFeld, jePraefix] : instanzen) {
        jePraefix.clear();
    }
    // This cache is rebuilt on demand by getIndexFelder. The key values are kept, so sucheInstanz
    // still answers afterwards.
    indexFelderJeContainer.clear();
    return ergebnis;
}

} // namespace sorvikrules_52_0
