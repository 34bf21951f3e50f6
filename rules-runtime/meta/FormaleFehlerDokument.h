#pragma once

#include <string>

namespace sorvikrules_52_0 {

// The embedded formal-error document (JSON): "formalErrors" with one entry per
// standard text and "parameters" documenting the placeholders.
std::string formaleFehlerDokument();

} // namespace sorvikrules_52_0
