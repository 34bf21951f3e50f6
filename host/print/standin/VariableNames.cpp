/*
 * Supplies the fixed texts under which print variables are stored, each through a function that
 * hands out one shared string, and a helper that cuts a text at a separator.
 */
#include "host/print/iface/VariableNames.h"

namespace oska::print2 {

// The function-local static is built on the first call, so initialisers in other translation units
// can call these functions whatever their order. Callers get a reference to that one string, not a
// copy.
#define OSKA_VARIABLE_NAME(Function, Text)                                                                             \
    const std::string& Function()                                                                                      \
    {                                                                                                                  \
        static const std::string name(Text);                                                                          \
        return name;                                                                                                   \
    }
OSKA_VARIABLE_NAME(getPrintOutput_VAR_FIELD_VALUE, "feld.wert")
OSKA_VARIABLE_NAME(getPrintOutput_VAR_FIELD_SBKEY, "feld.sbkey")
OSKA_VARIABLE_NAME(getPrintOutput_VAR_FIELD_SB, "feld.sb")
OSKA_VARIABLE_NAME(getPrintOutput_VAR_FIELD_KZ, "feld.kz")
OSKA_VARIABLE_NAME(getPrintOutput_VAR_FIELD_KZVALUE, "feld.kzwert")
OSKA_VARIABLE_NAME(getPrintOutput_VAR_FIELD_KUVOMARKIERUNG, "feld.kuvomarkierung")
OSKA_VARIABLE_NAME(getContext_KEY_LETZTER_SB, "kontext.letzterSachbereich")
OSKA_VARIABLE_NAME(getOSKAPRINT2_CONTEXT_PRINT_MODE, "oskaprint2.druckmodus")
#undef OSKA_VARIABLE_NAME

std::vector<std::string> PrintUtil_splitStringX(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    if (text.empty())
        return parts;
    // An empty separator would be found at every start without moving it on, and the loop below
    // would never end.
    if (separator.empty())
        return {text};
    std::size_t start = 0;
    for (std::size_t pos; (pos = text.find(separator, start)) != std::string::npos; start = pos + separator.size())
        parts.push_back(text.substr(start, pos - start));
    // The rest after the last separator counts even when empty: "E1," gives "E1" and "".
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace oska::print2
