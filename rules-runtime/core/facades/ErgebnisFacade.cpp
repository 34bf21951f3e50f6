/*
 * Collects findings of three kinds in one vector; the add methods differ only in the kind they
 * pass to fuegeHinzu. Both counters report the size of that vector.
 */
#include "rules-runtime/core/facades/ErgebnisFacade.h"

#include "rules-runtime/core/interfaces/IIdentifier.h"

namespace sorvikrules_52_0 {

void ErgebnisFacade::fuegeHinzu(uint32_t art, const std::string& regel, const std::string& regelNummer,
                                const IIdentifier& identifier, const std::string& text)
{
    // The initialiser follows Meldung's member order, number before rule; both are strings, so a
    // swap would still compile. The identifier is rebuilt as an own copy, so the finding does not
    // depend on the caller's object.
    meldungen.push_back(Meldung{regelNummer, art, regel, text,
                                RtInternalIdentifier(identifier.getName(), identifier.getIndizes(),
                                                     identifier.getUsb())});
}

void ErgebnisFacade::addInfo(const std::string& regel, const std::string& regelNummer,
                             const IIdentifier& identifier, const std::string& text)
{
    fuegeHinzu(Meldung::INFO, regel, regelNummer, identifier, text);
}

void ErgebnisFacade::addHinweis(const std::string& regel, const std::string& regelNummer,
                                const IIdentifier& identifier, const std::string& text)
{
    fuegeHinzu(Meldung::HINWEIS, regel, regelNummer, identifier, text);
}

void ErgebnisFacade::addFehler(const std::string& regel, const std::string& regelNummer,
                               const IIdentifier& identifier, const std::string& text)
{
    fuegeHinzu(Meldung::FEHLER, regel, regelNummer, identifier, text);
}

// One error and two infos give 3.
uint32_t ErgebnisFacade::getAnzahlFehler() const { return getAnzahlMeldungen(); }

uint32_t ErgebnisFacade::getAnzahlMeldungen() const { return static_cast<uint32_t>(meldungen.size()); }

} // namespace sorvikrules_52_0
