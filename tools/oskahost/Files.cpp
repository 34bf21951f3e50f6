#include "tools/oskahost/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "tools/oskahost/DescriptorStream.h"
#include "tools/oskahost/TemporaryFile.h"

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

// An empty path, named as what it is: the system would call it "No such file or directory".
void refuseEmpty(const std::string& path, const char* what)
{
    if (path.empty())
        throw FileError(std::string("cannot write \"\": an empty path names no ") + what);
}

// The file that a write to `path` replaces: the target of a followed link, else the path itself.
fs::path replacedFile(const std::string& path, AtLink atLink)
{
    std::error_code error;
    if (atLink == AtLink::Replace || !fs::is_symlink(fs::symlink_status(path, error)))
        return path;
    const fs::path target = fs::canonical(path, error);
    return error ? fs::path() : target;
}

void streamInto(int fd, const std::string& named, const std::function<void(std::ostream&)>& write)
{
    DescriptorStream out(fd, named);
    write(out);
    out.flush();
}

} // namespace

OutputFile::OutputFile(const std::string& path, AtLink atLink) : named_(path)
{
    refuseEmpty(path, "file");
    target_ = replacedFile(path, atLink);
    struct stat replaced {};
    const bool exists = !target_.empty() && ::lstat(target_.c_str(), &replaced) == 0;
    // A device, a pipe, a folder (which fails) or a followed link that leads nowhere is written
    // as named; in place of the tool's own file, anything is replaced.
    if (atLink == AtLink::Follow && (target_.empty() || (exists && !S_ISREG(replaced.st_mode))))
        return;
    temporary_ =
        std::make_unique<TemporaryFile>(target_, named_, exists && S_ISREG(replaced.st_mode) ? &replaced : nullptr);
}

OutputFile::~OutputFile() = default;

void OutputFile::write(const std::function<void(std::ostream&)>& write)
{
    if (temporary_) {
        streamInto(temporary_->fd(), named_, write);
        temporary_->renameTo(target_);
        temporary_.reset();
        return;
    }
    errno = 0;
    struct Descriptor {
        int fd;
        ~Descriptor()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } direct{::open(named_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)};
    if (direct.fd < 0)
        throw failure("cannot write ", named_);
    streamInto(direct.fd, named_, write);
}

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

void writeFile(const std::string& path, const std::function<void(std::ostream&)>& write, AtLink atLink)
{
    OutputFile(path, atLink).write(write);
}

bool sameFile(const std::string& a, const std::string& b)
{
    struct stat first {};
    struct stat second {};
    if (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    std::error_code error, otherError;
    const fs::path resolved = fs::weakly_canonical(a, error);
    return !error && resolved == fs::weakly_canonical(b, otherError) && !otherError;
}

void refuseToReplace(const std::string& statement, const std::string& output)
{
    if (sameFile(statement, output))
        throw FileError("cannot write " + output + ": it is the statement being read");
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
    refuseEmpty(path, "folder");
    std::error_code error;
    const fs::file_status link = fs::symlink_status(path, error);
    if (fs::is_symlink(link) && !fs::exists(fs::status(path, error)))
        throw FileError("cannot write " + path + ": it is a symbolic link to " +
                        fs::read_symlink(path, error).string() + ", which does not exist");
    if (fs::exists(fs::status(path, error)) && !fs::is_directory(fs::status(path, error)))
        throw FileError("cannot write " + path + ": it is not a folder");
    fs::create_directories(path, error);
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
