/*
 * Cuts a path to its leading levels, hopping from slash to slash and starting past the first
 * character.
 */
#include "rules-runtime/core/PfadHelfer.h"

namespace sorvikrules_52_0 {

std::string pfadBisEbene(const std::string& pfad, std::size_t ebene)
{
    std::string::size_type pos = 0;
    for (std::size_t i = 0; i <= ebene; ++i) {
        pos = pfad.find('/', pos + 1);
        if (pos == std::string::npos) {
            return pfad;
        }
    }
    return pfad.substr(0, pos);
}

} // namespace sorvikrules_52_0
