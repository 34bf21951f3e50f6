/*
 * Text is written through a stream onto a file whose name is already gone, and read back by its
 * descriptor. The file position marks the end of the current text, so clear() only moves it back
 * and copyTo() takes it as the length.
 */
#include "tools/oskahost/Spool.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/oskahost/Files.h"
#include "tools/oskahost/SignalCleanup.h"

namespace oska::oskahost {

Spool::Spool()
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    std::string name = (error ? std::filesystem::path("/tmp") : folder) / "oskahost-XXXXXX";
    named_ = "a temporary file in " + name.substr(0, name.rfind('/'));
    {
        // Open files outlive their name: nothing is left behind, whatever happens next; a signal
        // that comes while it has a name waits until the name is gone.
        const SignalsHeld held;
        fd_ = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd_ >= 0)
            ::unlink(name.c_str());
    }
    if (fd_ < 0)
        throw fileFailure("cannot make", named_, errno);
    stream_.emplace(fd_, named_);
}

Spool::~Spool()
{
    stream_.reset();
    ::close(fd_);
}

void Spool::clear()
{
    // Flushed before the seek, or text still buffered would land at the start of the new content.
    // The file is not shortened; older bytes past the position are not copied.
    stream_->flush();
    stream_->clear();
    if (::lseek(fd_, 0, SEEK_SET) != 0)
        throw fileFailure("cannot write", named_, errno);
}

void Spool::copyTo(std::ostream& out)
{
    stream_->flush();
    const off_t length = ::lseek(fd_, 0, SEEK_CUR);
    if (length < 0)
        throw fileFailure("cannot read", named_, errno);
    char buffer[1 << 16];
    // pread leaves the position alone, so writing can go on after a copy. 100000 bytes take at
    // least two reads, 65536 and 34464.
    for (off_t at = 0; at < length;) {
        const ssize_t n =
            ::pread(fd_, buffer, static_cast<std::size_t>(std::min<off_t>(length - at, sizeof buffer)), at);
        if (n < 0 && errno == EINTR)
            continue;
        // An end of file before the expected length sets no errno, so it is reported as EIO.
        if (n <= 0)
            throw fileFailure("cannot read", named_, n < 0 ? errno : EIO);
        out.write(buffer, n);
        at += n;
    }
}

} // namespace oska::oskahost
