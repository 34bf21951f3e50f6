#pragma once

#include <string>

namespace sorvikrules_52_0 {

// E-Bilanz data types name fields with ":" and "."; rule sets and their metadata
// spell them "__co" and "__pt". The two conversions are inverse only for names
// that contain neither substitute.

// Payload form to rule form: every ":" becomes "__co", then every "." becomes "__pt".
std::string kodiereEBilanzName(const std::string& name);
// Rule form to payload form: every "__co" becomes ":", then every "__pt" becomes ".".
std::string dekodiereEBilanzName(const std::string& name);

} // namespace sorvikrules_52_0
