/*
 * Builds keys whose path and index list come from two pools, so equal parts share one object. The
 * pools compare by content, not by pointer.
 */
#include "comp/oskayuq2/payload/YUQSchluesselVorrat.h"

#include <boost/container_hash/hash.hpp>

#include <functional>
#include <string_view>

namespace oska::yuq2 {

template <>
std::size_t YUQSchluesselVorrat::NachInhalt<std::string>::operator()(const std::string& w) const noexcept
{
    // Both hash overloads end here, so a plain string and a shared one with equal text meet in the
    // same bucket.
    return std::hash<std::string_view>()(w);
}

template <>
std::size_t YUQSchluesselVorrat::NachInhalt<std::vector<int32_t>>::operator()(const std::vector<int32_t>& w) const noexcept
{
    return boost::hash_range(w.begin(), w.end());
}

template <typename Wert>
const std::shared_ptr<const Wert>& YUQSchluesselVorrat::teil(Teile<Wert>& teile, const Wert& wert)
{
    // Searching with the plain value allocates a shared copy only on a miss.
    auto it = teile.find(wert);
    if (it == teile.end())
        it = teile.insert(std::make_shared<const Wert>(wert)).first;
    return *it;
}

YUQIdentifier YUQSchluesselVorrat::schluessel(const sorvikrules_52_0::IIdentifier& identifier)
{
    YUQIdentifier::pruefeIndizes(identifier.getIndizes());
    return YUQIdentifier(teil(namen_, identifier.getName()), teil(indizes_, identifier.getIndizes()),
                         static_cast<int32_t>(identifier.getUsb()));
}

} // namespace oska::yuq2
