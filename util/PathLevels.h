#pragma once
// How deep a field or container path lies: one level per '/', so "/ZARU/BAus/E6000601" has three.
// Inline: the payload, print and rule code ask it per value.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace oska::util {

inline std::size_t pathLevels(std::string_view path)
{
    return static_cast<std::size_t>(std::count(path.begin(), path.end(), '/'));
}

} // namespace oska::util
