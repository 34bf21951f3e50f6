/*
 * Stores field values in an ordered map, iterates over them and builds the display text of an
 * identifier. Adding and looking up both convert the given identifier to an RtExternalIdentifier
 * key, so different identifier classes can be used for the same value. Iterators refer to the map
 * and the store, which must outlive them.
 */
#include "rules-runtime/core/facades/DatenImpl.h"

#include "rules-runtime/core/support/IndexMarker.h"
#include "rules-runtime/core/support/RuntimeStringUtils.h"

#include <locale>
#include <sstream>

namespace sorvikrules_52_0 {

namespace {

// A position past the end leaves the brackets empty.
void schreibeIndex(std::ostream& out, const std::vector<int32_t>& indizes, std::size_t position)
{
    out << '[';
    if (position < indizes.size()) {
        out << indizes[position];
    }
    out << ']';
}

} // namespace

// Name "A/B/C" with sub-area 1 and indices 1, 2, 3 gives "/[1]/A[1]/B[2]/C[3]". With only the
// indices 1 and 3 the middle part loses its index: "/[1]/A[1]/B[]/C[3]", as the last part takes
// the last index.
std::string bildeAnzeigetext(const IIdentifier& identifier)
{
    const auto teile = splitByChar(identifier.getName(), '/');
    const auto& indizes = identifier.getIndizes();

    std::ostringstream out;
    // Keeps a global locale from putting digit grouping into the numbers.
    out.imbue(std::locale::classic());
    out << "/[";
    if (identifier.getUsb() != KEIN_USB_U) {
        out << static_cast<int32_t>(identifier.getUsb());
    }
    out << "]/" << teile.front();
    schreibeIndex(out, indizes, 0);
    if (teile.size() == 1) {
        return out.str();
    }
    out << '/';
    const bool jeTeilEinIndex = indizes.size() == teile.size();
    for (std::size_t i = 1; i + 1 < teile.size(); ++i) {
        out << teile[i] << '[';
        if (jeTeilEinIndex) {
            out << indizes[i];
        }
        out << "]/";
    }
    out << teile.back();
    schreibeIndex(out, indizes, indizes.empty() ? 0 : indizes.size() - 1);
    return out.str();
}

std::string DatenImpl::getWert(const IIdentifier* identifier) const
{
    if (identifier == nullptr) {
        return {};
    }
    const auto it = werte.find(RtExternalIdentifier(*identifier));
    return it == werte.end() ? std::string() : it->second;
}

std::string DatenImpl::getAnzeigetext(const IIdentifier* identifier) const
{
    return identifier == nullptr ? std::string() : bildeAnzeigetext(*identifier);
}

IDatenIterator* DatenImpl::createIterator() const
{
    // The caller has to delete the iterator.
    return new DatenIteratorImpl(werte.begin(), werte.end(), *this);
}

void DatenImpl::addWert(const IIdentifier& identifier, const std::string& wert)
{
    werte.emplace(RtExternalIdentifier(identifier), wert);
}

DatenIteratorImpl::DatenIteratorImpl(DatenImpl::WerteMap::const_iterator anfang,
                                     DatenImpl::WerteMap::const_iterator e, const DatenImpl& d)
    : aktuell(anfang), ende(e), daten(&d)
{
}

bool DatenIteratorImpl::hasNext() const { return aktuell != ende; }

void DatenIteratorImpl::next() { ++aktuell; }

// Valid only while hasNext() is true; the end position must not be dereferenced.
const IIdentifier* DatenIteratorImpl::getIdentifier() const { return &aktuell->first; }

std::string DatenIteratorImpl::getWert() const { return daten->getWert(&aktuell->first); }

} // namespace sorvikrules_52_0
