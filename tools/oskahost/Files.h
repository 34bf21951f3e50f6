#pragma once
// Whole-file reads and writes of the command-line host; failures throw FileError with the
// system's reason ("cannot read FILE: No such file or directory").

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace oska::oskahost {

// A file that cannot be read or written; the command exits with 2.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string readFile(const std::string& path);
// A regular file is written beside itself and renamed into place, so that a reader sees the
// whole old file or the whole new one; a device or pipe is written directly.
void writeFile(const std::string& path, const std::string& text);
// The file written as `write` streams it.
void writeFile(const std::string& path, const std::function<void(std::ostream&)>& write);
// Removes the file when it is a regular one (or a link to one); false when there was none.
bool removeRegularFile(const std::string& path);
// Makes the folder and its parents where they are missing; fails unless files can be made in it.
void makeWritableFolder(const std::string& path);
// The folder of the running executable.
std::string exeDir();

} // namespace oska::oskahost
