/*
 * Cuts the first part out of a slash-separated path; paths under two characters give an empty
 * string.
 */
#include "rules-runtime/core/iteration/RuntimeControllerIntern.h"

namespace sorvikrules_52_0 {

std::string ersterPfadteil(const std::string& pfad)
{
    if (pfad.size() < 2) {
        return {};
    }
    const auto ende = pfad.find('/', 1);
    return ende == std::string::npos ? pfad.substr(1) : pfad.substr(1, ende - 1);
}

} // namespace sorvikrules_52_0
