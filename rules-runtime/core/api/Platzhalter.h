#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {

// Pure pieces of the message placeholder expansion.

// The message split at every "$"; odd pieces are placeholder bodies.
std::vector<std::string> zerlegeMeldung(const std::string& meldung);

// Whether the whole body matches "#\d+[+-]\d+" (the compiled pattern is shared).
bool istIndexVersatz(const std::string& rumpf);

// The last index of the state plus or minus the number after the sign; never below 0.
// The digits between "#" and the sign do not enter the value.
std::string berechneIndexVersatz(const std::string& rumpf, int32_t letzterIndex);

// The text selected by "#LfdNr.AnlageNBez" for a person number (1 or 2); empty otherwise.
std::string anlageNBezeichnung(int32_t nummer);

} // namespace sorvikrules_52_0
