/*
 * Stands between the rules and the caller's payload and translates identifiers in both directions
 * with one shared EBilanzWertMap. Queries and findings go from the rule form to the payload form
 * through nutzdatenIdentifierZu, while the iterator brings payload identifiers into the rule form
 * through uebersetzeIdentifier. Payload, receiver and map are held by pointer and must outlive
 * these objects.
 */
#include "rules-runtime/core/facades/EBilanzDaten.h"

#include <stdexcept>

namespace sorvikrules_52_0 {

EBilanzDaten::EBilanzDaten(const IDaten& daten_, EBilanzWertMap& wertMap_)
    : daten(&daten_), wertMap(&wertMap_)
{
}

// Null is passed on untranslated, leaving the payload to decide what it answers.
const IIdentifier* EBilanzDaten::nutzdatenForm(const IIdentifier* identifier) const
{
    return identifier == nullptr ? nullptr : &nutzdatenIdentifierZu(*wertMap, *identifier);
}

std::string EBilanzDaten::getWert(const IIdentifier* identifier) const
{
    return daten->getWert(nutzdatenForm(identifier));
}

std::string EBilanzDaten::getAnzeigetext(const IIdentifier* identifier) const
{
    return daten->getAnzeigetext(nutzdatenForm(identifier));
}

IDatenIterator* EBilanzDaten::createIterator() const { return new EBilanzDatenIterator(*this); }

void EBilanzDaten::addWert(const IIdentifier&, const std::string&)
{
    throw std::runtime_error("EBilanzDaten::addWert(): not allowed");
}

// Owns the payload's iterator but only points to the EBilanzDaten object, which must therefore
// live longer than the iterator.
EBilanzDatenIterator::EBilanzDatenIterator(const EBilanzDaten& daten_)
    : daten(&daten_), iterator(daten_.getNutzdaten().createIterator())
{
}

const IIdentifier* EBilanzDatenIterator::getIdentifier() const
{
    const IIdentifier* aktuell = iterator->getIdentifier();
    return aktuell == nullptr ? nullptr : &uebersetzeIdentifier(daten->getWertMap(), *aktuell);
}

EBilanzErgebnis::EBilanzErgebnis(IErgebnis& ergebnis_, EBilanzWertMap& wertMap_)
    : ergebnis(&ergebnis_), wertMap(&wertMap_)
{
}

// As in the other two methods, only the identifier is translated; rule, number and text go through
// unchanged.
void EBilanzErgebnis::addInfo(const std::string& regel, const std::string& regelNummer,
                              const IIdentifier& identifier, const std::string& text)
{
    ergebnis->addInfo(regel, regelNummer, nutzdatenIdentifierZu(*wertMap, identifier), text);
}

void EBilanzErgebnis::addHinweis(const std::string& regel, const std::string& regelNummer,
                                 const IIdentifier& identifier, const std::string& text)
{
    ergebnis->addHinweis(regel, regelNummer, nutzdatenIdentifierZu(*wertMap, identifier), text);
}

void EBilanzErgebnis::addFehler(const std::string& regel, const std::string& regelNummer,
                                const IIdentifier& identifier, const std::string& text)
{
    ergebnis->addFehler(regel, regelNummer, nutzdatenIdentifierZu(*wertMap, identifier), text);
}

} // namespace sorvikrules_52_0
