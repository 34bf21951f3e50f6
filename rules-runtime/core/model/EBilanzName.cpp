/*
 * Rewrites names by plain substring replacement on a copy, leaving the argument untouched; for
 * example "de-gcd:a.b" becomes "de-gcd__coa__ptb", and decoding that gives "de-gcd:a.b" again.
 */
#include "rules-runtime/core/model/EBilanzName.h"

#include <boost/algorithm/string/replace.hpp>

namespace sorvikrules_52_0 {

std::string kodiereEBilanzName(const std::string& name)
{
    std::string ergebnis = boost::algorithm::replace_all_copy(name, ":", "__co");
    boost::algorithm::replace_all(ergebnis, ".", "__pt");
    return ergebnis;
}

std::string dekodiereEBilanzName(const std::string& name)
{
    std::string ergebnis = boost::algorithm::replace_all_copy(name, "__co", ":");
    boost::algorithm::replace_all(ergebnis, "__pt", ".");
    return ergebnis;
}

} // namespace sorvikrules_52_0
