#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {

// Elements [von, bis) of the source, padded with zeros to bis - von elements when
// the source is shorter. von equal to the source length or to bis gives an empty
// vector; von beyond either throws std::invalid_argument.
std::vector<int32_t> teilvektor(const std::vector<int32_t>& quelle, std::size_t von, std::size_t bis);

// Position of the first element equal to the value, or -1.
int32_t positionVon(const std::vector<int32_t>& vektor, int32_t wert);

// Decimal text with the classic locale, no digit grouping.
std::string zuText(int32_t zahl);

} // namespace sorvikrules_52_0
