#include "tools/oskahost/Spool.h"

#include "tools/oskahost/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace oska::oskahost {

namespace {

FileError failure(const std::string& what)
{
    return FileError(what + ": " + std::generic_category().message(errno != 0 ? errno : EIO));
}

} // namespace

Spool::Spool()
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    std::string name = (error ? std::filesystem::path("/tmp") : folder) / "oskahost-XXXXXX";
    errno = 0;
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        throw failure("cannot make a temporary file in " + name.substr(0, name.rfind('/')));
    ::close(fd);
    file_.open(name, std::ios::in | std::ios::out | std::ios::binary | std::ios::trunc);
    // Open files outlive their name: nothing is left behind, whatever happens next.
    ::unlink(name.c_str());
    if (!file_)
        throw failure("cannot open the temporary file " + name);
}

void Spool::clear()
{
    file_.clear();
    file_.seekp(0);
}

void Spool::copyTo(std::ostream& out)
{
    errno = 0;
    file_.flush();
    const std::streamoff length = file_.tellp();
    file_.seekg(0);
    char buffer[1 << 16];
    for (std::streamoff left = length; left > 0 && file_;) {
        const std::streamsize n = std::min<std::streamoff>(left, sizeof buffer);
        file_.read(buffer, n);
        out.write(buffer, file_.gcount());
        left -= file_.gcount();
    }
    if (!file_ || length < 0)
        throw failure("cannot write a temporary file");
}

} // namespace oska::oskahost
