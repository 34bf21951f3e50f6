/*
 * Gives sub-areas internal numbers and translates them back. If the metadata names index fields, a
 * number stands for an index field's value and is looked up per path name and first index;
 * otherwise the sub-area number itself serves as the index value. registriereIndexfeldwert fills
 * the maps, interneNummer reads them and hands out a new number where none exists, and payloadUsb
 * and indexwertText go the other way. With index fields, registration has to come first, because a
 * number handed out without it sets nichtEindeutig.
 */
#include "rules-runtime/core/identifiers/UsbMapping.h"

#include "rules-runtime/core/interfaces/IMetaDataValidierung.h"
#include "rules-runtime/core/support/IndexMarker.h"
#include "rules-runtime/core/identifiers/RtInternalIdentifier.h"

#include <boost/lexical_cast.hpp>

#include <algorithm>

namespace sorvikrules_52_0 {

namespace {

bool ohneUsb(int32_t usb) { return usb == 0 || usb == KEIN_USB; }

template <typename Map>
const typename Map::mapped_type* finde(const Map& map, const typename Map::key_type& schluessel)
{
    const auto it = map.find(schluessel);
    return it == map.end() ? nullptr : &it->second;
}

} // namespace

UsbMapping::UsbMapping(const IMetaDataValidierung& meta)
    : hatIndexFelder(!meta.getUsbIndexFeldNamen().empty()), metadaten(meta)
{
}

// With index fields, path "/A/B" and first index 3 give "/A/B$3"; without them the path alone is
// the key. A missing first index counts as 0, which the flag turns into 1.
std::string UsbMapping::usbSchluessel(const RtInternalIdentifier& identifier, bool ersterIndexNullAlsEins) const
{
    std::string schluessel = metadaten.getPfadName(identifier.getName());
    if (hatIndexFelder) {
        int32_t erster = identifier.getIndizes().empty() ? 0 : identifier.getIndizes().front();
        if (ersterIndexNullAlsEins && erster == 0) {
            erster = 1;
        }
        schluessel += "$" + std::to_string(erster);
    }
    return schluessel;
}

bool UsbMapping::istIndexFeld(const RtInternalIdentifier& identifier) const
{
    // The list holds field names (the last path segment); the identifier carries the unique name.
    const auto& namen = metadaten.getUsbIndexFeldNamen();
    const std::string pfad = metadaten.getPfadName(identifier.getName());
    // Without a slash rfind returns npos, and npos + 1 wraps to 0, so the whole path is taken.
    const std::string letzterTeil = pfad.substr(pfad.rfind('/') + 1);
    return std::find(namen.begin(), namen.end(), identifier.getName()) != namen.end() ||
           std::find(namen.begin(), namen.end(), letzterTeil) != namen.end();
}

bool UsbMapping::istIndexwertVergeben(const std::string& schluessel, int32_t indexwert) const
{
    const int32_t* nummer = finde(indexwertZuNummer, indexwert);
    const auto* nummern = finde(nummerZuUsb, schluessel);
    return nummer != nullptr && nummern != nullptr && nummern->count(*nummer) != 0;
}

// Numbers belong to index values, not to keys: with the counter at 3, a new value 7 gets 4, and
// value 7 under another key gets 4 again.
void UsbMapping::registriereIndexwert(const std::string& schluessel, int32_t usb, int32_t indexwert)
{
    int32_t nummer = 0;
    if (const int32_t* vorhanden = finde(indexwertZuNummer, indexwert)) {
        nummer = *vorhanden;
    } else {
        nummer = ++letzteNummer;
        indexwertZuNummer[indexwert] = nummer;
        nummerZuIndexwert[nummer] = indexwert;
    }
    nummerZuUsb[schluessel][nummer] = usb;
    usbZuNummer[schluessel][usb] = nummer;
}

void UsbMapping::registriereIndexfeldwert(const RtInternalIdentifier& identifier, const std::string& wert)
{
    const auto usb = static_cast<int32_t>(identifier.getUsb());
    if (!hatIndexFelder) {
        registriereIndexwert(metadaten.getPfadName(identifier.getName()), usb, usb);
        return;
    }
    if (!istIndexFeld(identifier)) {
        return;
    }
    const std::string schluessel = usbSchluessel(identifier, false);
    // Throws boost::bad_lexical_cast unless the whole text is an int32_t; an empty value or "7 "
    // throws too.
    const auto indexwert = boost::lexical_cast<int32_t>(wert);
    if (istIndexwertVergeben(schluessel, indexwert)) {
        // The first registration stays; a repeated value under the same key just raises the flag.
        nichtEindeutig = true;
        return;
    }
    registriereIndexwert(schluessel, usb, indexwert);
}

int32_t UsbMapping::nummerFuerSchluessel(const std::string& schluessel, int32_t usb) const
{
    const auto* nummern = finde(usbZuNummer, schluessel);
    const int32_t* nummer = nummern ? finde(*nummern, usb) : nullptr;
    return nummer ? *nummer : -1;
}

int32_t UsbMapping::vergebeNummer(const std::string& schluessel, int32_t usb)
{
    int32_t nummer = -1;
    if (hatIndexFelder) {
        nummer = nummerFuerSchluessel(schluessel, usb);
    } else if (const int32_t* vorhanden = finde(indexwertZuNummer, usb)) {
        nummer = *vorhanden;
    }
    if (nummer == -1) {
        // With index fields, a missing entry means this sub-area has no number under this key yet;
        // once set, the flag is kept.
        nichtEindeutig = nichtEindeutig || hatIndexFelder;
        nummer = ++letzteNummer;
        // With index fields the new number gets no index value, so indexwertText returns "0" for
        // it.
        if (!hatIndexFelder) {
            nummerZuIndexwert.emplace(nummer, usb);
            indexwertZuNummer.emplace(usb, nummer);
        }
    }
    // Without index fields, a sub-area already numbered through another path still needs its entry
    // under this key.
    if (usbZuNummer[schluessel].count(usb) == 0) {
        nummerZuUsb[schluessel][nummer] = usb;
        usbZuNummer[schluessel][usb] = nummer;
    }
    return nummer;
}

uint32_t UsbMapping::interneNummer(const RtInternalIdentifier& identifier)
{
    const auto usb = static_cast<int32_t>(identifier.getUsb());
    // These cases return before the maps are touched, so they use up no number.
    if (ohneUsb(usb) || metadaten.getMaxUsb(identifier.getName()) == KEIN_USB) {
        return identifier.getUsb();
    }
    return static_cast<uint32_t>(vergebeNummer(usbSchluessel(identifier, true), usb));
}

uint32_t UsbMapping::payloadUsb(const RtInternalIdentifier& identifier) const
{
    const auto nummer = static_cast<int32_t>(identifier.getUsb());
    if (ohneUsb(nummer)) {
        return identifier.getUsb();
    }
    const int32_t* usb = nullptr;
    if (hatIndexFelder) {
        const auto* nummern = finde(nummerZuUsb, usbSchluessel(identifier, false));
        usb = nummern ? finde(*nummern, nummer) : nullptr;
    } else {
        usb = finde(nummerZuIndexwert, nummer);
    }
    // A number without an entry falls back to sub-area 1.
    return usb ? static_cast<uint32_t>(*usb) : 1u;
}

std::string UsbMapping::indexwertText(int32_t nummer) const
{
    const int32_t* indexwert = finde(nummerZuIndexwert, nummer);
    return indexwert ? std::to_string(*indexwert) : "0";
}

// The new identifiers carry just name, indices and number, so entries of quelle that differed in
// their key spec alone collapse into one. quelle and ziel must be different sets, or the loop
// could reach its own insertions and number them again.
void UsbMapping::nummeriereUm(const std::set<RtInternalIdentifier>& quelle, std::set<RtInternalIdentifier>& ziel)
{
    for (const RtInternalIdentifier& identifier : quelle) {
        ziel.insert(RtInternalIdentifier(identifier.getName(), identifier.getIndizes(), interneNummer(identifier)));
    }
}

} // namespace sorvikrules_52_0
