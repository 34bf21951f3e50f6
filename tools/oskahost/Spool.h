#pragma once
// An unnamed temporary file: text that has to wait for what is written after it, held on
// disk rather than in memory.

#include <optional>
#include <ostream>
#include <string>

#include "tools/oskahost/DescriptorStream.h"

namespace oska::oskahost {

class Spool {
public:
    // In the system's temporary folder; throws FileError when none can be made.
    Spool();
    ~Spool();
    Spool(const Spool&) = delete;
    Spool& operator=(const Spool&) = delete;

    // Throws FileError with the system's reason at the first write that fails.
    std::ostream& out() { return *stream_; }
    // Starts over: what was written before is gone.
    void clear();
    // Everything written since the last clear; throws FileError when the file failed.
    void copyTo(std::ostream& out);

private:
    std::string named_; // the folder, as messages name the file
    int fd_ = -1;
    std::optional<DescriptorStream> stream_;
};

} // namespace oska::oskahost
