/*
 * Stores reference ids under identifiers and looks them up; a null or unknown identifier gives an
 * empty string.
 */
#include "comp/oskayuq2/payload/YUQKuvoDaten.h"

namespace oska::yuq2 {

std::string YUQKuvoDaten::getWert(const sorvikrules_52_0::IIdentifier* identifier) const
{
    if (!identifier)
        return std::string();
    YUQIdentifier::pruefeIndizes(identifier->getIndizes());
    auto it = werte_.find(*identifier);
    return it == werte_.end() ? std::string() : it->second;
}

void YUQKuvoDaten::setWert(const sorvikrules_52_0::IIdentifier& identifier, const std::string& referenzId)
{
    werte_[YUQIdentifier(identifier)] = referenzId;
}

sorvikrules_52_0::IKuvoDatenIterator* YUQKuvoDaten::createIterator() const
{
    // The caller owns the returned object, which points into werte_ and must not outlive this one.
    return new YUQKuvoDatenIterator(werte_.begin(), werte_.end());
}

} // namespace oska::yuq2
