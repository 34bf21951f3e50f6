#pragma once
// Where an output goes, worked out before the work that fills it, so that a place that cannot
// take it fails first.

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tools/oskahost/Files.h"

namespace oska::oskahost {

struct OutputPlace {
    enum Kind {
        // A regular file, or a name not yet taken, in a folder: written beside it and renamed onto it.
        REPLACE,
        // Anything else (a device, a pipe, a socket, another process's descriptor): written as it
        // stands, never renamed over nor removed.
        IN_PLACE,
        // A descriptor of this process (/dev/stdout, /dev/fd/N, /proc/self/fd/N): written through a
        // copy of it, which keeps its offset and append mode.
        OWN_DESCRIPTOR,
    };
    Kind kind = REPLACE;
    // REPLACE: the file renamed onto, links followed; IN_PLACE: the path that is opened.
    std::filesystem::path target;
    // REPLACE: the regular file now at `target`, none for a new one.
    std::optional<struct stat> replaced;
    // OWN_DESCRIPTOR: the descriptor's number.
    int descriptor = -1;
};

// The place of an output at `path` (the messages name it so). Throws FileError where it is known
// that the output cannot be written there: a folder, a link into a missing folder, a name that
// this user may not replace in a sticky folder.
OutputPlace outputPlace(const std::string& path, AtLink atLink);

} // namespace oska::oskahost
