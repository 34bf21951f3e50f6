/*
 * Reads and writes whole files for the host and turns system failures into FileError. An
 * OutputFile decides at construction how its path will be written: by a temporary file renamed
 * over the target, by a copy of one of this process's descriptors, or by opening the target
 * directly. Its write or discard then acts on that decision. The remaining helpers tell whether
 * two paths are one file, prepare output folders and locate the executable.
 */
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
#include <utility>

#include "tools/oskahost/DescriptorStream.h"
#include "tools/oskahost/OutputPlace.h"
#include "tools/oskahost/OwnedDescriptor.h"
#include "tools/oskahost/TemporaryFile.h"

namespace oska::oskahost {

namespace {

namespace fs = std::filesystem;

// The failure with the reason the last system call left in errno.
FileError failure(const char* doing, const std::string& path) { return fileFailure(doing, path, errno); }

// An empty path, named as what it is: the system would call it "No such file or directory".
void refuseEmpty(const std::string& path, const char* what)
{
    if (path.empty())
        throw FileError(std::string("cannot write \"\": an empty path names no ") + what);
}

void streamInto(int fd, const std::string& named, const std::function<void(std::ostream&)>& write)
{
    DescriptorStream out(fd, named);
    write(out);
    out.flush();
}

} // namespace

FileError fileFailure(const std::string& doing, const std::string& named, int reason)
{
    return FileError(doing + " " + named + ": " + std::generic_category().message(reason != 0 ? reason : EIO));
}

OutputFile::OutputFile(const std::string& path, AtLink atLink) : named_(path)
{
    refuseEmpty(path, "file");
    place_ = std::make_unique<OutputPlace>(outputPlace(path, atLink));
    // The remaining kind has no branch here: its target is opened only by write, so nothing is
    // opened or truncated before there is output for it.
    if (place_->kind == OutputPlace::REPLACE) {
        temporary_ = std::make_unique<TemporaryFile>(place_->target, named_,
                                                     place_->replaced ? &*place_->replaced : nullptr);
    } else if (place_->kind == OutputPlace::OWN_DESCRIPTOR) {
        // A copy is taken so that closing it leaves the process's own descriptor open.
        descriptor_ = ::fcntl(place_->descriptor, F_DUPFD_CLOEXEC, 0);
        const int flags = descriptor_ >= 0 ? ::fcntl(descriptor_, F_GETFL) : -1;
        // For a descriptor open only for reading, F_GETFL succeeds and errno says nothing, so
        // EBADF is given, the reason a write to it would have.
        if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) {
            // A constructor that throws runs no destructor of its own class, so the copy must be
            // closed here.
            if (descriptor_ >= 0)
                ::close(descriptor_);
            throw fileFailure("cannot write", named_, flags < 0 ? errno : EBADF);
        }
    }
}

OutputFile::~OutputFile()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

void OutputFile::write(const std::function<void(std::ostream&)>& write)
{
    // The stream is flushed before the rename, so the target's name never leads to a half-written
    // file. If `write` throws, the rename is not reached and the old file stays.
    if (temporary_) {
        streamInto(temporary_->fd(), named_, write);
        temporary_->renameTo(place_->target);
        temporary_.reset();
        return;
    }
    errno = 0;
    // The exchange leaves -1 in descriptor_, so the destructor does not close a number that now
    // belongs to `direct`.
    OwnedDescriptor direct{descriptor_ >= 0 ? std::exchange(descriptor_, -1)
                                       : ::open(place_->target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC)};
    if (direct.fd < 0)
        throw failure("cannot write", named_);
    streamInto(direct.fd, named_, write);
}

std::string OutputFile::discard()
{
    // The temporary file is dropped first, as its content is not wanted whatever stands at the
    // target.
    temporary_.reset();
    // lstat looks at the entry itself, so a link at the target is not a regular file and stays. An
    // absent file is no failure and gives the empty text.
    struct stat file {};
    if (place_->kind != OutputPlace::REPLACE || ::lstat(place_->target.c_str(), &file) != 0 ||
        !S_ISREG(file.st_mode))
        return "";
    if (::unlink(place_->target.c_str()) != 0)
        throw failure("cannot remove", place_->target.string());
    return place_->target.string();
}

std::string readFile(const std::string& path)
{
    // Cleared because standard C does not require fopen to set errno; a 0 left here is reported as
    // an input/output error, not as some older reason.
    errno = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!in)
        throw failure("cannot read", path);
    std::string text;
    char buffer[1 << 16];
    std::size_t n;
    // fread returns 0 both at the end and on an error, so the loop alone cannot tell a complete
    // read from a broken one.
    while ((n = std::fread(buffer, 1, sizeof buffer, in.get())) > 0)
        text.append(buffer, n);
    // A folder opens, but its read fails.
    if (std::ferror(in.get()))
        throw failure("cannot read", path);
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
    // A file that is not there is no other: it is read or written as itself, and that says why not.
    if (::stat(a.c_str(), &first) != 0)
        return false;
    if (::stat(b.c_str(), &second) == 0)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    // Reached when the first path exists but the second cannot be looked up, so there is no inode
    // to compare. The names are resolved instead: dir/new/../in.xml fails in stat while dir/new is
    // missing, yet resolves to dir/in.xml.
    std::error_code error, otherError;
    const fs::path resolved = fs::weakly_canonical(a, error);
    return !error && resolved == fs::weakly_canonical(b, otherError) && !otherError;
}

void refuseToReplace(const std::string& statement, const std::string& output)
{
    if (sameFile(statement, output))
        throw FileError("cannot write " + output + ": it is the statement being read");
}

void makeWritableFolder(const std::string& path)
{
    refuseEmpty(path, "folder");
    std::error_code error;
    // symlink_status sees the link itself and status sees what it leads to; a link whose target is
    // missing passes the first test and fails the second. It is refused here so that the message
    // can name that target.
    const fs::file_status link = fs::symlink_status(path, error);
    if (fs::is_symlink(link) && !fs::exists(fs::status(path, error)))
        throw FileError("cannot write " + path + ": it is a symbolic link to " +
                        fs::read_symlink(path, error).string() + ", which does not exist");
    if (fs::exists(fs::status(path, error)) && !fs::is_directory(fs::status(path, error)))
        throw FileError("cannot write " + path + ": it is not a folder");
    fs::create_directories(path, error);
    if (error)
        throw fileFailure("cannot write", path, error.value());
    // create_directories succeeds on a folder that already exists, whatever its permissions.
    // Making a file in it needs both write and search permission, so both are asked for.
    errno = 0;
    if (::access(path.c_str(), W_OK | X_OK) != 0)
        throw failure("cannot write", path);
}

std::string exeDir()
{
    // readlink adds no terminating zero, so the text is built from the returned length.
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return ".";
    // For /opt/tool/bin/host this returns /opt/tool/bin; when the link cannot be read, the current
    // folder stands in.
    std::string p(buf, static_cast<std::size_t>(n));
    return p.substr(0, p.rfind('/'));
}

} // namespace oska::oskahost
