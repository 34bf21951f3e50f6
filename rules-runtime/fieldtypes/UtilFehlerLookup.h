#pragma once

#include "rules-runtime/meta/DefaultFehlerLookup.h"

namespace sorvikrules_52_0 {

// Formal-error texts without their leading field part: a text "Feld ...: rest"
// is answered as "rest".
class UtilFehlerLookup : public DefaultFehlerLookup {
public:
    ~UtilFehlerLookup() override = default;
    std::string getFehlertextZuErrorKey(const std::string& errorKey, int32_t fehlerId) const override;
};

// The text after the first ":" with leading white space removed, when the text
// begins with "Feld" and has a ":"; else the text unchanged.
std::string ohneFeldbezug(const std::string& text);

} // namespace sorvikrules_52_0
