#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "util/platform/CodePageConversion.h"

// The few system services the utilities need (file attributes, current and temporary
// directory, the module's own file, absolute paths, the file-API code page, UTF-8 here),
// in the Windows shape the rest of the code expects, so that only this layer knows it
// runs on POSIX: paths come in with backslashes and become '/' only where the file system
// is touched, and failures are codes of WindowsErrorCodes.h.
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
