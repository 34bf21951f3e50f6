#include "tools/oskahost/Spool.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "tools/oskahost/Files.h"

namespace oska::oskahost {

namespace {

FileError failure(const std::string& what, int reason)
{
    return FileError(what + ": " + std::generic_category().message(reason != 0 ? reason : EIO));
}

} // namespace

Spool::Spool()
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    std::string name = (error ? std::filesystem::path("/tmp") : folder) / "oskahost-XXXXXX";
    named_ = "a temporary file in " + name.substr(0, name.rfind('/'));
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0)
        throw failure("cannot make " + named_, errno);
    // Open files outlive their name: nothing is left behind, whatever happens next.
    ::unlink(name.c_str());
    stream_.emplace(fd_, named_);
}

Spool::~Spool()
{
    stream_.reset();
    ::close(fd_);
}

void Spool::clear()
{
    stream_->flush();
    stream_->clear();
    if (::lseek(fd_, 0, SEEK_SET) != 0)
        throw failure("cannot write " + named_, errno);
}

void Spool::copyTo(std::ostream& out)
{
    stream_->flush();
    const off_t length = ::lseek(fd_, 0, SEEK_CUR);
    if (length < 0)
        throw failure("cannot read " + named_, errno);
    char buffer[1 << 16];
    for (off_t at = 0; at < length;) {
        const ssize_t n =
            ::pread(fd_, buffer, static_cast<std::size_t>(std::min<off_t>(length - at, sizeof buffer)), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw failure("cannot read " + named_, n < 0 ? errno : EIO);
        out.write(buffer, n);
        at += n;
    }
}

} // namespace oska::oskahost
