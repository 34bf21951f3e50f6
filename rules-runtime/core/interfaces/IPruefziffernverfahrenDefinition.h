#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {

// A check-digit procedure for tax numbers.
class IPruefziffernverfahrenDefinition {
public:
    virtual ~IPruefziffernverfahrenDefinition() = default;

    // "11er-Verfahren", "2er-Verfahren", "modifiziertes 11er-Verfahren" or "11er-Verfahren-NRW".
    virtual const std::string& getBezeichnung() const = 0;
    // Twelve factors are expected.
    virtual const std::vector<uint32_t>& getFaktoren() const = 0;
    // Addends, used by "2er-Verfahren".
    virtual const std::vector<uint32_t>& getSummanden() const = 0;
};

} // namespace sorvikrules_52_0
