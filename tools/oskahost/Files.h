#pragma once
// Whole-file reads and writes of the command-line host; failures throw FileError with the
// system's reason ("cannot read FILE: No such file or directory").

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace oska::oskahost {

class TemporaryFile;

// A file that cannot be read or written; the command exits with 2.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The failure "DOING NAMED: REASON", as "cannot write out.xml: No space left on device"; a
// reason of 0 is taken for an input/output error.
FileError fileFailure(const std::string& doing, const std::string& named, int reason);

std::string readFile(const std::string& path);

// What a write does with a symbolic link at its path: a path the user names is followed to the
// file it leads to, as cp does; the tool's own files in a folder replace the link itself, so that
// nothing outside the folder is written.
enum class AtLink { Follow, Replace };

struct OutputPlace;

// An output opened before the work that fills it, so that a place that cannot take it fails
// first. A regular file (or a new one) is written beside itself and renamed into place, so that
// a reader sees the whole old file or the whole new one; the replaced file's permission bits (and
// owner, where the process may) are kept. Anything else (a device, a pipe, a descriptor of this
// process such as /dev/stdout) is written as it stands, never renamed over nor removed.
class OutputFile {
public:
    explicit OutputFile(const std::string& path, AtLink atLink = AtLink::Follow);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // The file written as `write` streams it; once only.
    void write(const std::function<void(std::ostream&)>& write);
    // Writes nothing and removes the regular file that the path reaches, if one is there now
    // (never a link, a device or a pipe); the path of the removed file, else the empty text.
    std::string discard();

private:
    std::string named_;
    std::unique_ptr<OutputPlace> place_;
    std::unique_ptr<TemporaryFile> temporary_; // for a file that is replaced
    int descriptor_ = -1;                      // a copy of this process's descriptor
};

void writeFile(const std::string& path, const std::string& text);
void writeFile(const std::string& path, const std::function<void(std::ostream&)>& write,
               AtLink atLink = AtLink::Follow);
// True when both paths lead to one file: the same device and inode, or the same path once resolved;
// never when the first is not there.
bool sameFile(const std::string& a, const std::string& b);
// Throws FileError when `output` is the statement being read, which no output replaces.
void refuseToReplace(const std::string& statement, const std::string& output);
// Makes the folder and its parents where they are missing; fails unless files can be made in it.
void makeWritableFolder(const std::string& path);
// The folder of the running executable.
std::string exeDir();

} // namespace oska::oskahost
