#pragma once
// An unnamed temporary file: text that has to wait for what is written after it, held on
// disk rather than in memory.

#include <fstream>
#include <ostream>

namespace oska::oskahost {

class Spool {
public:
    // In the system's temporary folder; throws FileError when none can be made.
    Spool();
    Spool(const Spool&) = delete;
    Spool& operator=(const Spool&) = delete;

    std::ostream& out() { return file_; }
    // Starts over: what was written before is gone.
    void clear();
    // Everything written since the last clear; throws FileError when the file failed.
    void copyTo(std::ostream& out);

private:
    std::fstream file_;
};

} // namespace oska::oskahost
