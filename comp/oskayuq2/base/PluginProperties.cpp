/*
 * Builds the fixed property list on first use and hands out the same list from then on. The
 * startup pairs pass through makePluginProperties, which adds the beta entry in front, so the
 * eight pairs become nine.
 */
#include "comp/oskayuq2/base/PluginProperties.h"

namespace oska::yuq2 {

namespace {

const char* boolText(bool b) { return b ? "true" : "false"; }

PropertyList startupPairs()
{
    return {
        {"verfahren", "SorvikErklaerung"},
        {"datenArt", "ZARU"},
        {"allowNonAuthenticatedTransmission", boolText(false)},
        {"allowAuthenticatedTransmission", boolText(true)},
        {"allowPrinting", boolText(true)},
        {"transformNutzdaten", boolText(true)},
        {"allowTransportSchluessel", boolText(false)},
        {"validateXmlFull", boolText(true)},
    };
}

} // namespace

PropertyList makePluginProperties(const PropertyList& pairs)
{
    PropertyList out;
    out.reserve(pairs.size() + 1);
    out.emplace_back("isBetaVersion", "false");
    // A supplied beta entry is dropped whatever its value, so the key occurs once and stays
    // "false".
    for (const auto& p : pairs)
        if (p.first != "isBetaVersion")
            out.push_back(p);
    return out;
}

const PropertyList& pluginProperties()
{
    // Initialisation of a local static is thread-safe, so concurrent first calls still build one
    // list.
    static const PropertyList list = makePluginProperties(startupPairs());
    return list;
}

} // namespace oska::yuq2
