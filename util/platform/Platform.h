#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "util/platform/CodePageConversion.h"

// Stands in for the system services the utility library was designed against:
// file attributes, current and temporary directory, the executable's and a
// module's own file, absolute paths and the file-API code page (UTF-8 here).
// Paths come in with backslash separators; the layer turns them into '/'
// where it touches the file system, a leading separator naming the root.
// Every failure is reported as a code of WindowsErrorCodes.h.
namespace oska::util::platform {

// Strips an extended-length prefix (\\?\) and turns backslashes into '/'.
std::string toNativePath(const std::string& path);

struct FileAttributes {
    bool valid = false;      // false: the call failed, see error
    bool directory = false;
    uint32_t error = 0;
};

FileAttributes getFileAttributes(const std::string& path);
// The same for a UTF-16 path (the extended-length form).
FileAttributes getFileAttributesWide(const std::u16string& path);

// Absolute form of a path, with "." and ".." steps resolved lexically and
// backslash separators; the file need not exist. Absent when the current
// directory cannot be read.
std::optional<std::string> fullPath(const std::string& path);

// Each answers 0 and sets out, or answers the error code.
uint32_t getCurrentDirectory(std::string& out);
uint32_t getTempDirectory(std::string& out);   // always ends with a separator
uint32_t getExecutablePath(std::string& out);
uint32_t getModulePath(const void* address, std::string& out);

} // namespace oska::util::platform
