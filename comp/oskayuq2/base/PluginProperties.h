#pragma once
// The plug-in property list: how this data type may be processed.

#include <string>
#include <utility>
#include <vector>

namespace oska::yuq2 {

using PropertyList = std::vector<std::pair<std::string, std::string>>;

// Puts ("isBetaVersion", "false") first and keeps every other pair in order.
PropertyList makePluginProperties(const PropertyList& pairs);

// The process-wide list, built once.
const PropertyList& pluginProperties();

} // namespace oska::yuq2
