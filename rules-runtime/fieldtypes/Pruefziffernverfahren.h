#pragma once

// The four check-digit procedures of the 13-digit tax number. Each takes the
// value (digits at the positions used), its check digit (position 12) and the
// procedure's factors; sums are formed without overflow.

#include <cstdint>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {

bool pruefe11erVerfahren(const std::string& wert, int32_t pruefziffer, const std::vector<uint32_t>& faktoren);

// Positions beyond the factor list are not summed, also when more addends are given.
bool pruefe2erVerfahren(const std::string& wert, int32_t pruefziffer, const std::vector<uint32_t>& faktoren,
                        const std::vector<uint32_t>& summanden);

bool pruefeModifiziertes11erVerfahren(const std::string& wert, int32_t pruefziffer,
                                      const std::vector<uint32_t>& faktoren);

bool pruefe11erVerfahrenNRW(const std::string& wert, int32_t pruefziffer, const std::vector<uint32_t>& faktoren);

} // namespace sorvikrules_52_0
