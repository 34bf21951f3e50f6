#pragma once

#include <string>

namespace sorvikrules_52_0 {

// Rewrites the German placeholders of a formal-error table text into the
// placeholders that the reporting code fills ("<MaxLaenge>" -> "<maxLength>").
std::string konvertierePlatzhalter(const std::string& tabellenText);

} // namespace sorvikrules_52_0
