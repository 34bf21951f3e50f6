#pragma once

#include <cstdint>
#include <locale>
#include <sstream>
#include <string>

namespace sorvikrules_52_0 {

// A number written in decimal with the classic locale (no grouping).
inline std::string dezimaltext(int64_t zahl) {
    std::ostringstream os;
    os.imbue(std::locale::classic());
    os << zahl;
    return os.str();
}

} // namespace sorvikrules_52_0
