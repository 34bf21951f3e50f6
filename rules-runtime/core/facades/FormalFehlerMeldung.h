#pragma once

#include <cstdint>
#include <string>

#include "rules-runtime/core/facades/FeldPruefKontext.h"

namespace sorvikrules_52_0 {

// How field formats and predefined field types report a formal error of one value.
// A report answers 2 for the error key "testIDNummer" (such errors do not stop a
// run that ends after counted formal errors) and 1 for every other key.

// Hands the finding to the receiver under the rule path "formalePruefung" unless
// suppressed; the answer does not depend on suppression.
int32_t meldeFormalenFehlerAn(IErgebnis& ergebnis, const std::string& errorKey,
                              const IIdentifier& identifier, const std::string& text,
                              bool unterdrueckt);

// As above with the context's receiver, identifier and suppress flag; "<fieldName>"
// in the text becomes the field's display text first.
int32_t meldeFormalenFehler(const std::string& errorKey, const std::string& text,
                            const FeldPruefKontext& kontext);

// Every "<fieldName>" becomes the display text of the identifier (without "$").
std::string ersetzeFeldnamen(const std::string& text, const IDaten& daten, const IIdentifier& identifier);

// Every "$Feld.Wert$" becomes the value, then every "$Feld$" becomes "$" + display text + "$".
std::string ersetzeFeldPlatzhalter(const std::string& text, const IDaten& daten,
                                   const IIdentifier& identifier, const std::string& wert);
std::string ersetzeFeldPlatzhalter(const std::string& text, const FeldPruefKontext& kontext);

// Standard texts of the shared formal-error table.
std::string getDefaultFehlertext(uint32_t fehlercode);
std::string getDefaultFehlertextZuErrorKey(const std::string& errorKey, int32_t fehlerId);

} // namespace sorvikrules_52_0
