#pragma once

#include "rules-runtime/core/support/IndexVektorMenge.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sorvikrules_52_0 {

// For a uniqueness rule of a repeated group: which repetitions (by index vector)
// share their key value with another repetition. Filled on first use by the
// non-uniqueness test, cleared between groups.
class RepetitionNotUniqueErrorCache {
public:
    RepetitionNotUniqueErrorCache() = default;
    virtual ~RepetitionNotUniqueErrorCache() = default;

    // Records the pair in both directions; each set also holds its own key.
    void fuegePaarEin(const std::vector<int32_t>& a, const std::vector<int32_t>& b);
    bool enthaelt(const std::vector<int32_t>& indizes) const;
    void clear();

    bool istGefuellt() const { return gefuellt; }
    void setGefuellt(bool wert) { gefuellt = wert; }

private:
    std::map<std::vector<int32_t>, IndexVektorMenge> paare;
    bool gefuellt = false;
};

// The text split at every "," with each piece read as a 32-bit integer;
// a piece that is none (also an empty one) throws boost::bad_lexical_cast.
std::vector<int32_t> parseIndexListe(const std::string& text);

// Same length, longer than k, and equal from position k to the end.
bool gleicheIndizesAb(const std::vector<int32_t>& a, const std::vector<int32_t>& b, int32_t k);

} // namespace sorvikrules_52_0
