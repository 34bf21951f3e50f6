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

std::string readFile(const std::string& path);

// What a write does with a symbolic link at its path: a path the user names is followed to the
// file it leads to, as cp does; the tool's own files in a folder replace the link itself, so that
// nothing outside the folder is written.
enum class AtLink { Follow, Replace };

// An output opened before the work that fills it, so that a place that cannot take it fails
// first. A regular file (or a new one) is written beside itself and renamed into place, so that
// a reader sees the whole old file or the whole new one; the replaced file's permission bits (and
// owner, where the process may) are kept. A device or pipe is written directly.
class OutputFile {
public:
    explicit OutputFile(const std::string& path, AtLink atLink = AtLink::Follow);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // The file written as `write` streams it; once only.
    void write(const std::function<void(std::ostream&)>& write);

private:
    std::string named_;
    std::filesystem::path target_;
    std::unique_ptr<TemporaryFile> temporary_; // none for a device or pipe
};

void writeFile(const std::string& path, const std::string& text);
void writeFile(const std::string& path, const std::function<void(std::ostream&)>& write,
               AtLink atLink = AtLink::Follow);
// True when both paths lead to one file: the same device and inode, or the same path once resolved.
bool sameFile(const std::string& a, const std::string& b);
// Throws FileError when `output` is the statement being read, which no output replaces.
void refuseToReplace(const std::string& statement, const std::string& output);
// Removes the file when it is a regular one (or a link to one); false when there was none.
bool removeRegularFile(const std::string& path);
// Makes the folder and its parents where they are missing; fails unless files can be made in it.
void makeWritableFolder(const std::string& path);
// The folder of the running executable.
std::string exeDir();

} // namespace oska::oskahost
