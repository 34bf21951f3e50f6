#pragma once

// Parameterised keys of the data type's metadata (asked through getWertParams).

#include <string>

namespace sorvikrules_52_0 {

inline const std::string KEY_MetaContainer{"MetaContainer"};
inline const std::string KEY_MetaFeld{"MetaFeld"};
inline const std::string KEY_MetaFeldUnique{"MetaFeldEindeutig"};

} // namespace sorvikrules_52_0
