/*
 * Keeps a field occurrence in two spellings, payload form and rule form, and translates through a
 * map that the caller passes in. uebersetzeIdentifier is the central step: it builds the payload
 * form as key and creates the rule form when the key is new. The other two translation functions
 * rest on it, so they may add entries too. Comparison looks at name, indices and sub-area number
 * but not at the class, so the two forms of one occurrence differ as soon as their names do.
 */
#include "rules-runtime/core/identifiers/EBilanzIdentifier.h"

#include "rules-runtime/core/model/EBilanzName.h"

#include <algorithm>

namespace sorvikrules_52_0 {

bool eBilanzKleiner(const IIdentifier& a, const IIdentifier& b)
{
    // std::string's order is byte-wise with the shorter text first on a common prefix.
    const int namen = a.getName().compare(b.getName());
    if (namen != 0) {
        return namen < 0;
    }
    const auto& ia = a.getIndizes();
    const auto& ib = b.getIndizes();
    // {1,2} comes before {1,2,1}, and that before {1,3}.
    if (ia != ib) {
        return std::lexicographical_compare(ia.begin(), ia.end(), ib.begin(), ib.end());
    }
    // Through the signed comparison 0xFFFFFFFF counts as -1 and sorts before 0.
    return static_cast<int32_t>(a.getUsb()) < static_cast<int32_t>(b.getUsb());
}

bool eBilanzGleich(const IIdentifier& a, const IIdentifier& b)
{
    return a.getName() == b.getName() && a.getIndizes() == b.getIndizes() && a.getUsb() == b.getUsb();
}

EBilanzExternalIdentifier::EBilanzExternalIdentifier(const IIdentifier& identifier)
    : name(dekodiereEBilanzName(identifier.getName())), indizes(identifier.getIndizes()),
      usb(identifier.getUsb())
{
}

EBilanzExternalIdentifier::EBilanzExternalIdentifier(const EBilanzExternalIdentifier& other)
    : IIdentifier(), name(other.name), indizes(other.indizes), usb(other.usb)
{
}

EBilanzExternalIdentifier* EBilanzExternalIdentifier::clone() const
{
    // The cast selects the decoding constructor instead of the copy constructor, so the clone
    // equals its source only while decoding leaves a decoded name unchanged.
    return new EBilanzExternalIdentifier(static_cast<const IIdentifier&>(*this));
}

bool EBilanzExternalIdentifier::operator==(const IIdentifier& other) const { return eBilanzGleich(*this, other); }
bool EBilanzExternalIdentifier::operator<(const IIdentifier& other) const { return eBilanzKleiner(*this, other); }

EBilanzIdentifier::EBilanzIdentifier(const IIdentifier& identifier)
    : name(kodiereEBilanzName(identifier.getName())), nutzdatenIdentifier(identifier)
{
}

EBilanzIdentifier::EBilanzIdentifier(const EBilanzIdentifier& other)
    : IIdentifier(), name(other.name), nutzdatenIdentifier(other.nutzdatenIdentifier)
{
}

EBilanzIdentifier* EBilanzIdentifier::clone() const { return new EBilanzIdentifier(*this); }

bool EBilanzIdentifier::operator==(const IIdentifier& other) const { return eBilanzGleich(*this, other); }
bool EBilanzIdentifier::operator<(const IIdentifier& other) const { return eBilanzKleiner(*this, other); }

const EBilanzIdentifier& uebersetzeIdentifier(EBilanzWertMap& wertMap, const IIdentifier& identifier)
{
    // Such an identifier is not entered in the map; the returned reference lives only as long as
    // the caller's object.
    if (const auto* schonUebersetzt = dynamic_cast<const EBilanzIdentifier*>(&identifier)) {
        return *schonUebersetzt;
    }
    EBilanzExternalIdentifier schluessel(identifier);
    auto gefunden = wertMap.find(schluessel);
    if (gefunden == wertMap.end()) {
        // Inserting into a std::map leaves existing nodes in place. A container that moves its
        // elements would break references handed out earlier.
        gefunden = wertMap.emplace(std::move(schluessel), EBilanzIdentifier(identifier)).first;
    }
    return gefunden->second;
}

const EBilanzExternalIdentifier& nutzdatenIdentifierZu(EBilanzWertMap& wertMap,
                                                       const IIdentifier& identifier)
{
    return uebersetzeIdentifier(wertMap, identifier).getNutzdatenIdentifier();
}

std::set<const IIdentifier*> uebersetzeMenge(EBilanzWertMap& wertMap,
                                             const std::set<const IIdentifier*>& menge)
{
    std::set<const IIdentifier*> ergebnis;
    for (const IIdentifier* element : menge) {
        // The set compares addresses. Two elements that lead to the same map entry become one, so
        // the result can be smaller than the input.
        ergebnis.insert(&uebersetzeIdentifier(wertMap, *element));
    }
    return ergebnis;
}

} // namespace sorvikrules_52_0
