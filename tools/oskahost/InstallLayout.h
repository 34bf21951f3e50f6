#pragma once
// Where the command-line host finds the plug-in and the stand-in host's data when the
// command line names none: relative to its own folder, so that an installed tree works
// wherever it is moved or copied.

#include <string>

namespace oska::oskahost {

// The environment variable that names the plug-in when --plugin does not.
inline constexpr const char* PLUGIN_VARIABLE = "OSKAHOST_PLUGIN";

// OSKAHOST_PLUGIN when set, else the first plug-in found beside the program, in the
// installed library folder, in ../lib or in the build tree.
std::string defaultPluginPath();
// The tax-number definitions of the installed tree, or of the build tree.
std::string defaultDefsPath();

} // namespace oska::oskahost
