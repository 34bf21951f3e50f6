/*
 * Translates errno values to Windows error codes by searching a fixed table, with a general
 * failure for values not listed.
 */
#include "util/platform/WindowsErrorCodes.h"

#include <cerrno>
#include <iterator>

namespace oska::util::platform {

namespace {

struct ErrnoMapping {
    int errnoValue;
    uint32_t windowsError;
};

// The row for 0 is needed because callers pass results through without testing for success first;
// without it, success would turn into kErrorGenFailure. Several errno values may share one code,
// as EACCES and EPERM do, so the mapping cannot be reversed.
constexpr ErrnoMapping kErrnoMappings[] = {
    {0, kErrorSuccess},
    {ENOENT, kErrorFileNotFound},
    {ENOTDIR, kErrorPathNotFound},
    {EACCES, kErrorAccessDenied},
    {EPERM, kErrorAccessDenied},
    {EROFS, kErrorWriteProtect},
    {ENOMEM, kErrorNotEnoughMemory},
    {EMFILE, kErrorTooManyOpenFiles},
    {ENFILE, kErrorTooManyOpenFiles},
    {EINVAL, kErrorInvalidParameter},
    {ENAMETOOLONG, kErrorFilenameTooLong},
    {ELOOP, kErrorCantResolveFilename},
    {EIO, kErrorIoDevice},
    {ENODEV, kErrorInvalidDrive},
    {ENXIO, kErrorInvalidDrive},
    {ENOMEDIUM, kErrorNotReady},
    {EHOSTUNREACH, kErrorBadNetPath},
    {ENETUNREACH, kErrorBadNetPath},
    {EHOSTDOWN, kErrorBadNetPath},
    {EILSEQ, kErrorInvalidName},
    {EBUSY, kErrorBusy},
    {EEXIST, kErrorAlreadyExists},
    {ENOSPC, kErrorDiskFull},
    {ERANGE, kErrorInsufficientBuffer},
    {ENOSYS, kErrorInvalidFunction},
};

} // namespace

uint32_t windowsErrorFromErrno(int errnoValue) {
    // The first matching row wins, so a second row for the same errno value would have no effect.
    for (const ErrnoMapping& m : kErrnoMappings)
        if (m.errnoValue == errnoValue) return m.windowsError;
    return kErrorGenFailure;
}

} // namespace oska::util::platform
