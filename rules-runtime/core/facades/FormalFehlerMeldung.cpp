/*
 * Turns a formal error of one field value into a finding for the receiver and a number for the
 * caller. meldeFormalenFehler unpacks the context, completes the text and passes both on to
 * meldeFormalenFehlerAn, which does the reporting. The "$" placeholder and standard text helpers
 * are not called on that path, and nothing here keeps state between calls.
 */
#include "rules-runtime/core/facades/FormalFehlerMeldung.h"

#include "rules-runtime/core/interfaces/IDaten.h"
#include "rules-runtime/core/interfaces/IErgebnis.h"
#include "rules-runtime/meta/DefaultFehlerLookup.h"

#include <boost/algorithm/string/replace.hpp>

namespace sorvikrules_52_0 {
namespace {

const std::string REGEL_FORMALE_PRUEFUNG = "formalePruefung";
const std::string ERROR_KEY_TEST_ID_NUMMER = "testIDNummer";

} // namespace

int32_t meldeFormalenFehlerAn(IErgebnis& ergebnis, const std::string& errorKey, const IIdentifier& identifier,
                              const std::string& text, bool unterdrueckt)
{
    if (!unterdrueckt) {
        ergebnis.addFehler(REGEL_FORMALE_PRUEFUNG, errorKey, identifier, text);
    }
    return errorKey == ERROR_KEY_TEST_ID_NUMMER ? 2 : 1;
}

int32_t meldeFormalenFehler(const std::string& errorKey, const std::string& text, const FeldPruefKontext& kontext)
{
    // The text is completed even when the error is suppressed, so the context must supply
    // receiver, data and identifier in either case.
    return meldeFormalenFehlerAn(*kontext.getErgebnis(), errorKey, *kontext.getIdentifier(),
                                 ersetzeFeldnamen(text, *kontext.getDaten(), *kontext.getIdentifier()),
                                 kontext.istFehlerUnterdrueckt());
}

std::string ersetzeFeldnamen(const std::string& text, const IDaten& daten, const IIdentifier& identifier)
{
    return boost::algorithm::replace_all_copy(text, "<fieldName>", daten.getAnzeigetext(&identifier));
}

std::string ersetzeFeldPlatzhalter(const std::string& text, const IDaten& daten, const IIdentifier& identifier,
                                   const std::string& wert)
{
    // With display text "Betrag" and value "7", "$Feld$: $Feld.Wert$" becomes "$Betrag$: 7". The
    // display text goes in last and is not searched for the value placeholder.
    std::string ergebnis = boost::algorithm::replace_all_copy(text, "$Feld.Wert$", wert);
    boost::algorithm::replace_all(ergebnis, "$Feld$", "$" + daten.getAnzeigetext(&identifier) + "$");
    return ergebnis;
}

std::string ersetzeFeldPlatzhalter(const std::string& text, const FeldPruefKontext& kontext)
{
    return ersetzeFeldPlatzhalter(text, *kontext.getDaten(), *kontext.getIdentifier(), kontext.getWert());
}

std::string getDefaultFehlertext(uint32_t fehlercode)
{
    // The lookup takes a signed code, so a code above 2147483647 reaches it as a negative number.
    return getDefaultFehlerLookup().getFehlertext(static_cast<int32_t>(fehlercode));
}

std::string getDefaultFehlertextZuErrorKey(const std::string& errorKey, int32_t fehlerId)
{
    return getDefaultFehlerLookup().getFehlertextZuErrorKey(errorKey, fehlerId);
}

} // namespace sorvikrules_52_0
