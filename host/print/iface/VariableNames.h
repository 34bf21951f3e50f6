#pragma once
// Names of the variables through which the engine and the print classes
// exchange a field's printed output and the print context.

#include <string>
#include <vector>

namespace oska::print2 {

const std::string& getPrintOutput_VAR_FIELD_VALUE();
const std::string& getPrintOutput_VAR_FIELD_SBKEY();
const std::string& getPrintOutput_VAR_FIELD_SB();
const std::string& getPrintOutput_VAR_FIELD_KZ();
const std::string& getPrintOutput_VAR_FIELD_KZVALUE();
const std::string& getPrintOutput_VAR_FIELD_KUVOMARKIERUNG();
// The subject area of the field printed last (global scope).
const std::string& getContext_KEY_LETZTER_SB();
// The print mode, an integer (global scope): 1 preview, 2 live, 3 debug.
const std::string& getOSKAPRINT2_CONTEXT_PRINT_MODE();

// Splits at every separator; the empty text gives no part.
std::vector<std::string> PrintUtil_splitStringX(const std::string& text, const std::string& separator);

} // namespace oska::print2
