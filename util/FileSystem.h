#pragma once

#include "util/ErrorCodes.h"
#include "util/FilePath.h"

#include <string>

// File-system access on FilePath values. Failures raise
// oska::exception::OskaException with the codes of util/ErrorCodes.h; the
// absence of a file is no failure.
namespace oska::util {

enum FileType : int {
    kFileTypeAbsent = 0,
    kFileTypeFile = 2,
    kFileTypeDirectory = 3,
};

enum PathForm : int {
    kPathFormDevice = 0,      // \\?\... or \\.\...
    kPathFormNetwork = 1,     // \\server\...
    kPathFormDriveAbsolute = 2,
    kPathFormOther = 3,
};

int getFileType(const FilePath& path);
bool fileExists(const FilePath& path);
FilePath canonicalPath(const FilePath& path);
// Absolute UTF-16 form with the extended-length prefix (network paths and
// prefixed paths keep their form).
std::u16string toWidePath(const FilePath& path);
std::string fromWidePath(const char16_t* path);
int classifyPath(const FilePath& path);
bool isAbsolutePath(const FilePath& path);
FilePath getCurrentDirectory();
FilePath getTempDirectory();       // ends with a separator
FilePath getExecutablePath();      // empty when unknown
FilePath getModulePath(const void* addressInModule);   // null: this library
FilePath getModuleDirectory(const void* addressInModule);
std::string addDllExtension(const std::string& name);

} // namespace oska::util
