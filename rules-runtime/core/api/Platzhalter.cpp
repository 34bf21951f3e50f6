#include "rules-runtime/core/api/Platzhalter.h"

#include "rules-runtime/fieldtypes/Pattern.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>
#include <boost/lexical_cast.hpp>

namespace sorvikrules_52_0 {

std::vector<std::string> zerlegeMeldung(const std::string& meldung)
{
    // Empty pieces stay: "$$" gives an empty body, a trailing "$" an empty last piece.
    std::vector<std::string> teile;
    boost::algorithm::split(teile, meldung, boost::algorithm::is_any_of("$"), boost::algorithm::token_compress_off);
    return teile;
}

bool istIndexVersatz(const std::string& rumpf)
{
    // Compiled once; the function-local static makes concurrent first calls safe.
    static const Pattern versatzMuster("#\\d+[+-]\\d+");
    Pattern::Matcher matcher(versatzMuster, rumpf);
    return matcher.matches();
}

std::string berechneIndexVersatz(const std::string& rumpf, int32_t letzterIndex)
{
    std::vector<std::string> teile;
    boost::algorithm::split(teile, rumpf, boost::algorithm::is_any_of("+-"), boost::algorithm::token_compress_on);
    if (teile.size() < 2) {
        return rumpf;
    }
    const auto versatz = boost::lexical_cast<int32_t>(teile[1]);
    const bool minus = rumpf.find('-') != std::string::npos;
    // 64 bits: the sum of two 32-bit values cannot overflow there.
    const int64_t wert = minus ? int64_t{letzterIndex} - versatz : int64_t{letzterIndex} + versatz;
    return wert < 0 ? "0" : std::to_string(wert);
}

std::string anlageNBezeichnung(int32_t nummer)
{
    switch (nummer) {
    case 1:
        return "steuerpflichtige Person/Ehemann/Person A";
    case 2:
        return "Ehefrau/Person B";
    default:
        return {};
    }
}

} // namespace sorvikrules_52_0
