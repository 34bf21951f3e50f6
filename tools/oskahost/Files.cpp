#include "tools/oskahost/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

namespace oska::oskahost {

namespace {

namespace fs = std::filesystem;

FileError failure(const std::string& what, const std::error_code& reason)
{
    return FileError(what + ": " + reason.message());
}

// The failure with the reason the last system call left in errno.
FileError failure(const char* what, const std::string& path)
{
    return failure(what + path, std::error_code(errno != 0 ? errno : EIO, std::generic_category()));
}

void writeStream(const std::string& written, const std::string& named,
                 const std::function<void(std::ostream&)>& write)
{
    errno = 0;
    std::ofstream out(written, std::ios::binary);
    if (!out)
        throw failure("cannot write ", named);
    write(out);
    out.close();
    if (!out)
        throw failure("cannot write ", named);
}

// The file that a write to `path` replaces: the target of a link, else the path itself.
fs::path replacedFile(const std::string& path)
{
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error)))
        return path;
    const fs::path target = fs::canonical(path, error);
    return error ? fs::path() : target;
}

// A new file beside `target`, removed again unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& target, const std::string& named)
    {
        const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
        std::string name = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
        errno = 0;
        const int fd = ::mkstemp(name.data());
        if (fd < 0)
            throw failure("cannot write ", named);
        // The mode a newly created file gets, not mkstemp's private one.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
        ::close(fd);
        path_ = name;
    }
    ~TemporaryFile()
    {
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return path_; }
    void renameTo(const fs::path& target, const std::string& named)
    {
        errno = 0;
        if (std::rename(path_.c_str(), target.c_str()) != 0)
            throw failure("cannot write ", named);
        path_.clear();
    }

private:
    std::string path_;
};

} // namespace

std::string readFile(const std::string& path)
{
    errno = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!in)
        throw failure("cannot read ", path);
    std::string text;
    char buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in.get())) > 0)
        text.append(buffer, n);
    // A folder opens, but its read fails.
    if (std::ferror(in.get()))
        throw failure("cannot read ", path);
    return text;
}

void writeFile(const std::string& path, const std::string& text)
{
    writeFile(path, [&](std::ostream& out) { out << text; });
}

void writeFile(const std::string& path, const std::function<void(std::ostream&)>& write)
{
    const fs::path target = replacedFile(path);
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    // A device, a pipe, a folder (which fails) or a link that leads nowhere: written as named.
    if (target.empty() || (fs::exists(status) && !fs::is_regular_file(status)))
        return writeStream(path, path, write);
    TemporaryFile temporary(target, path);
    writeStream(temporary.path(), path, write);
    temporary.renameTo(target, path);
}

bool removeRegularFile(const std::string& path)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return false;
    if (!fs::remove(path, error) && error)
        throw failure("cannot remove " + path, error);
    return true;
}

void makeWritableFolder(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        throw failure("cannot write " + path, error);
    errno = 0;
    if (::access(path.c_str(), W_OK | X_OK) != 0)
        throw failure("cannot write ", path);
}

std::string exeDir()
{
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return ".";
    std::string p(buf, static_cast<std::size_t>(n));
    return p.substr(0, p.rfind('/'));
}

} // namespace oska::oskahost
