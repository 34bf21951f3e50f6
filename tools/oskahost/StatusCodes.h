#pragma once
// What a status code of the plug-in's services means to a person at the shell, and
// which exit status it gives a script.

#include <cstdint>
#include <string>

#include "tools/oskahost/Command.h"

namespace oska::oskahost {

// A short meaning of the code; the empty text for a code the host does not know.
std::string statusMeaning(int32_t status);
// "status: CODE (meaning)", as the commands end their text output; no brackets for an unknown code.
std::string statusLine(int32_t status);

// 0 for no error (0 or hints only); 3 for errors and statements refused by the checks before
// the validation; 1 for every other code, a failure of the operation itself.
ExitStatus exitStatusOf(int32_t status);

} // namespace oska::oskahost
