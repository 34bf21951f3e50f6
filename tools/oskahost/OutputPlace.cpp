#include "tools/oskahost/OutputPlace.h"

#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>

namespace oska::oskahost {
namespace {

namespace fs = std::filesystem;

// The links that the system follows on one path before it gives up with ELOOP.
constexpr int MAX_LINKS = 40;

fs::path folderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// A link in /proc stands for an open file, not for the path its text shows.
bool isProcLink(const fs::path& link)
{
    struct statfs system {};
    return ::statfs(folderOf(link).c_str(), &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

// The number of this process's descriptor that the link in /proc names (in /proc/self/fd, a
// thread's folder or the process's by its number), or -1.
int ownDescriptor(const fs::path& link)
{
    const std::string number = link.filename().string();
    if (number.empty() || number.size() > 9 || number.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const int fd = std::stoi(number);
    struct stat linked {};
    struct stat own {};
    if (::stat(link.c_str(), &linked) != 0 || ::fstat(fd, &own) != 0 || linked.st_dev != own.st_dev ||
        linked.st_ino != own.st_ino)
        return -1;
    return fd;
}

// A rename in a sticky folder replaces only a file of this user, in a folder of another.
void refuseOthersFileInStickyFolder(const fs::path& target, const struct stat& file, const std::string& named)
{
    struct stat folder {};
    const uid_t user = ::geteuid();
    if (user != 0 && ::stat(folderOf(target).c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) &&
        file.st_uid != user && folder.st_uid != user)
        throw fileFailure("cannot write", named, EPERM);
}

OutputPlace descriptorPlace(const fs::path& link, const std::string& named)
{
    struct stat file {};
    if (::stat(link.c_str(), &file) == 0 && S_ISDIR(file.st_mode))
        throw fileFailure("cannot write", named, EISDIR);
    OutputPlace place{OutputPlace::IN_PLACE, link, std::nullopt, ownDescriptor(link)};
    if (place.descriptor >= 0)
        place.kind = OutputPlace::OWN_DESCRIPTOR;
    return place;
}

} // namespace

OutputPlace outputPlace(const std::string& path, AtLink atLink)
{
    fs::path at = path;
    for (int links = 0; links <= MAX_LINKS; ++links) {
        struct stat file {};
        if (::lstat(at.c_str(), &file) != 0) {
            if (errno != ENOENT)
                throw fileFailure("cannot write", path, errno);
            // A new file: its folder has to be there.
            struct stat folder {};
            if (::stat(folderOf(at).c_str(), &folder) != 0)
                throw fileFailure("cannot write", path, errno);
            if (!S_ISDIR(folder.st_mode))
                throw fileFailure("cannot write", path, ENOTDIR);
            return {OutputPlace::REPLACE, at, std::nullopt, -1};
        }
        if (S_ISDIR(file.st_mode))
            throw fileFailure("cannot write", path, EISDIR);
        if (S_ISLNK(file.st_mode) && atLink == AtLink::Follow) {
            if (isProcLink(at))
                return descriptorPlace(at, path);
            char text[PATH_MAX];
            const ssize_t length = ::readlink(at.c_str(), text, sizeof text - 1);
            if (length < 0)
                throw fileFailure("cannot write", path, errno);
            const fs::path next(std::string(text, static_cast<std::size_t>(length)));
            at = next.is_absolute() ? next : folderOf(at) / next;
            continue;
        }
        if (S_ISREG(file.st_mode) || atLink == AtLink::Replace) {
            refuseOthersFileInStickyFolder(at, file, path);
            return {OutputPlace::REPLACE, at, S_ISREG(file.st_mode) ? std::optional(file) : std::nullopt, -1};
        }
        return {OutputPlace::IN_PLACE, at, std::nullopt, -1};
    }
    throw fileFailure("cannot write", path, ELOOP);
}

} // namespace oska::oskahost
