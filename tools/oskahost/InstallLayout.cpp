#include "tools/oskahost/InstallLayout.h"

#include <cstdlib>
#include <filesystem>
#include <initializer_list>

#include "tools/oskahost/Files.h"

namespace oska::oskahost {
namespace {

namespace fs = std::filesystem;

// The file in the first of the folders (relative to the program's) that holds it; when none
// does, the file in the installed tree's folder, so that the error names where it belongs.
std::string besideProgram(const char* file, std::initializer_list<const char*> folders, const char* installed)
{
    const fs::path programDir = exeDir();
    for (const char* folder : folders) {
        const fs::path candidate = (programDir / folder / file).lexically_normal();
        std::error_code ignored;
        if (fs::is_regular_file(candidate, ignored))
            return candidate.string();
    }
    return (programDir / installed / file).lexically_normal().string();
}

} // namespace

std::string defaultPluginPath()
{
    if (const char* named = std::getenv(PLUGIN_VARIABLE); named && *named)
        return named;
    // The build tree keeps the plug-in in comp/, beside the program's tools/.
    return besideProgram("liboskayuq2_zaru.so", {".", OSKA_LIBDIR_FROM_BINDIR, "../lib", "../comp"},
                         OSKA_LIBDIR_FROM_BINDIR);
}

std::string defaultDefsPath()
{
    // The build tree keeps it in host/data/, beside the program's tools/.
    return besideProgram("steuernummer-definitionen.json", {OSKA_DATADIR_FROM_BINDIR, "../host/data"},
                         OSKA_DATADIR_FROM_BINDIR);
}

} // namespace oska::oskahost
