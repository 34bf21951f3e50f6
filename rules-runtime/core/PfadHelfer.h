#pragma once

#include <cstddef>
#include <string>

namespace sorvikrules_52_0 {

// The path up to, and without, the (ebene+1)-th "/" after the first character:
// /A for level 0 and /A/B for level 1 of /A/B/D/F; the whole path when it has
// not enough "/".
std::string pfadBisEbene(const std::string& pfad, std::size_t ebene);

} // namespace sorvikrules_52_0
