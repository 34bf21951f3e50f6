/*
 * Stores and looks up settings under a pair of keys, where a single key is the pair with an empty
 * second part. Lookups return references into the map or to one shared "null" text.
 */
#include "rules-runtime/core/values/DarstellungsParameter.h"

#include <stdexcept>

namespace sorvikrules_52_0 {

namespace {

// A static, so that a miss can return a reference too. A stored "null" reads the same as a miss;
// enthaelt tells them apart.
const std::string& nullText()
{
    static const std::string text("null");
    return text;
}

} // namespace

void DarstellungsParameter::setWert(const std::string& schluessel, const std::string& zweiterSchluessel,
                                    const std::string& wert)
{
    // Only the first key must be non-empty, since set passes an empty second one.
    if (schluessel.empty()) {
        throw std::runtime_error("Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '" +
                                 schluessel + "', Wert = '" + wert + "')");
    }
    werte.insert_or_assign(Schluesselpaar(schluessel, zweiterSchluessel), wert);
}

const std::string& DarstellungsParameter::getWert(const Schluesselpaar& paar) const
{
    const auto it = werte.find(paar);
    return it == werte.end() ? nullText() : it->second;
}

const std::string& DarstellungsParameter::getWert(const std::string& schluessel,
                                                  const std::string& zweiterSchluessel) const
{
    return getWert(Schluesselpaar(schluessel, zweiterSchluessel));
}

const std::string& DarstellungsParameter::getWert(const std::string& schluessel) const
{
    return getWert(Schluesselpaar(schluessel, std::string()));
}

} // namespace sorvikrules_52_0
