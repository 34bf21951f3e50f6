/*
 * Slices and searches index vectors and turns numbers into text, without shared state and without
 * changing the vectors passed in.
 */
#include "rules-runtime/core/support/VektorHelfer.h"

#include <algorithm>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace sorvikrules_52_0 {

std::vector<int32_t> teilvektor(const std::vector<int32_t>& quelle, std::size_t von, std::size_t bis)
{
    if (von > quelle.size() || von > bis) {
        throw std::invalid_argument("Value for params i_from (" + std::to_string(von) + "), i_to (" +
                                    std::to_string(bis) + ") and the size of input vector i_source (" +
                                    std::to_string(quelle.size()) + ") are incompatible.");
    }
    if (von == quelle.size() || von == bis) {
        return {};
    }
    // The full length is filled with zeros first, so positions past the source stay 0: {7, 8, 9}
    // with von 1 and bis 5 gives {8, 9, 0, 0}.
    std::vector<int32_t> teil(bis - von, 0);
    const std::size_t ende = std::min(bis, quelle.size());
    std::copy(quelle.begin() + static_cast<std::ptrdiff_t>(von), quelle.begin() + static_cast<std::ptrdiff_t>(ende),
              teil.begin());
    return teil;
}

int32_t positionVon(const std::vector<int32_t>& vektor, int32_t wert)
{
    const auto it = std::find(vektor.begin(), vektor.end(), wert);
    return it == vektor.end() ? -1 : static_cast<int32_t>(it - vektor.begin());
}

std::string zuText(int32_t zahl)
{
    std::ostringstream out;
    // A new stream takes the global locale, which may group digits, so the classic one has to be
    // set before the output.
    out.imbue(std::locale::classic());
    out << zahl;
    return out.str();
}

} // namespace sorvikrules_52_0
