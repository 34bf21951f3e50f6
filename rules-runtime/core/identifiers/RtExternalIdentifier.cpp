/*
 * Builds external identifiers from another identifier or from loose parts, and orders and compares
 * them over the same three values, so equality and order cannot disagree.
 */
#include "rules-runtime/core/identifiers/RtExternalIdentifier.h"

#include <algorithm>

namespace sorvikrules_52_0 {

RtExternalIdentifier::RtExternalIdentifier(const IIdentifier& other)
    : usb(other.getUsb()), indizes(other.getIndizes()), name(other.getName())
{
}

RtExternalIdentifier::RtExternalIdentifier(std::string n, std::vector<int32_t> i, uint32_t u)
    : usb(u), indizes(std::move(i)), name(std::move(n))
{
}

RtExternalIdentifier::RtExternalIdentifier(std::string n, int32_t ersterIndex, int32_t zweiterIndex, uint32_t u)
    : usb(u), indizes{ersterIndex, zweiterIndex}, name(std::move(n))
{
}

bool RtExternalIdentifier::operator<(const RtExternalIdentifier& other) const
{
    const int c = name.compare(other.name);
    if (c != 0) {
        return c < 0;
    }
    // The casts make numbers with the top bit set negative, so 0xFFFFFFFF sorts before 0 here.
    if (usb != other.usb) {
        return static_cast<int32_t>(usb) < static_cast<int32_t>(other.usb);
    }
    // A list that is a prefix of the other comes first: {1} before {1, 2} before {2}.
    return std::lexicographical_compare(indizes.begin(), indizes.end(), other.indizes.begin(), other.indizes.end());
}

bool RtExternalIdentifier::operator==(const RtExternalIdentifier& other) const
{
    return name == other.name && usb == other.usb && indizes == other.indizes;
}

} // namespace sorvikrules_52_0
