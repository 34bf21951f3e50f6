#pragma once

#include <cstdint>

namespace oska::util::platform {

// System error codes in the numbering of the target platform; the file checks
// and messages of the utility library are defined in these terms.
enum WindowsError : uint32_t {
    kErrorSuccess = 0,
    kErrorInvalidFunction = 1,
    kErrorFileNotFound = 2,
    kErrorPathNotFound = 3,
    kErrorTooManyOpenFiles = 4,
    kErrorAccessDenied = 5,
    kErrorNotEnoughMemory = 8,
    kErrorInvalidDrive = 15,
    kErrorWriteProtect = 19,
    kErrorNotReady = 21,
    kErrorGenFailure = 31,
    kErrorBadNetPath = 53,
    kErrorInvalidParameter = 87,
    kErrorDiskFull = 112,
    kErrorInsufficientBuffer = 122,
    kErrorInvalidName = 123,
    kErrorBadPathName = 161,
    kErrorBusy = 170,
    kErrorAlreadyExists = 183,
    kErrorFilenameTooLong = 206,
    kErrorIoDevice = 1117,
    kErrorNoUnicodeTranslation = 1113,
    kErrorCantResolveFilename = 1921,
};

// Maps a POSIX errno value onto the nearest system error code above;
// 0 stays 0, anything unknown becomes kErrorGenFailure.
uint32_t windowsErrorFromErrno(int errnoValue);

} // namespace oska::util::platform
