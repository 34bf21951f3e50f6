#include "rules-runtime/meta/xml/QXMLIdentifierImpl.h"

#include <algorithm>

namespace sorvikrules_52_0 {

bool operator==(const QXMLIdentifierImpl& a, const IIdentifier& b) {
    return a.getName() == b.getName() && a.getIndizes() == b.getIndizes() && a.getUsb() == b.getUsb();
}

bool operator<(const QXMLIdentifierImpl& a, const IIdentifier& b) {
    const int vergleich = a.getName().compare(b.getName());
    if (vergleich != 0) {
        return vergleich < 0;
    }
    const auto& x = a.getIndizes();
    const auto& y = b.getIndizes();
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (x[i] != y[i]) {
            return x[i] < y[i];
        }
    }
    return a.getUsb() < b.getUsb();
}

} // namespace sorvikrules_52_0
