#include "tools/oskahost/TemporaryFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <utility>

#include "tools/oskahost/Files.h"
#include "util/utf8str/Utf8Sequence.h"

namespace oska::oskahost {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t RANDOM_CHARS = 6;
// ".", "." and the random characters.
constexpr std::size_t ADDED = 2 + RANDOM_CHARS;
constexpr std::size_t DEFAULT_NAME_MAX = 255;
constexpr int ATTEMPTS = 100;

std::size_t nameMaxOf(const fs::path& folder)
{
    const long max = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return max > 0 ? static_cast<std::size_t>(max) : DEFAULT_NAME_MAX;
}

std::string randomChars()
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 2);
    std::string chars;
    for (std::size_t i = 0; i < RANDOM_CHARS; ++i)
        chars += alphabet[pick(random)];
    return chars;
}

// The mode a new file gets from the umask, which can only be read by setting it.
mode_t newFileMode()
{
    static const mode_t mode = [] {
        const mode_t mask = ::umask(077);
        ::umask(mask);
        return 0666 & ~mask;
    }();
    return mode;
}


} // namespace

std::string temporaryNamePattern(const std::string& filename, std::size_t nameMax)
{
    std::string base = filename;
    if (base.size() + ADDED > nameMax) {
        base.resize(nameMax > ADDED ? nameMax - ADDED : 0);
        // Not half a UTF-8 character: the last one is dropped only when the cut fell inside it.
        std::size_t lead = base.size();
        while (lead > 0 && (static_cast<unsigned char>(base[lead - 1]) & 0xC0) == 0x80)
            --lead;
        const auto* bytes = reinterpret_cast<const unsigned char*>(base.data());
        if (lead > 0 && bytes[lead - 1] >= 0xC0 && util::utf8str::wellFormedSequenceAt(bytes, base.size(), lead - 1) < 0)
            base.resize(lead - 1);
    }
    return "." + base + "." + std::string(RANDOM_CHARS, 'X');
}

TemporaryFile::TemporaryFile(const fs::path& target, const std::string& named, const struct stat* replaced)
    : named_(named)
{
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string pattern = temporaryNamePattern(target.filename().string(), nameMaxOf(folder));
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        const std::string name = (folder / (pattern.substr(0, pattern.size() - RANDOM_CHARS) + randomChars())).string();
        // Listed in the table as it is made, and only when it was made here: a name that is
        // taken belongs to another file, which no signal of this run may remove.
        const SignalsHeld held;
        // Readable by this user only until it is whole: its final mode is set before its rename.
        fd_ = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd_ >= 0) {
            cleanup_.emplace(name);
            path_ = name;
            break;
        }
        if (errno != EEXIST)
            throw fileFailure("cannot write", named_, errno);
    }
    if (fd_ < 0)
        throw fileFailure("cannot write", named_, EEXIST);
    if (replaced)
        replaced_ = *replaced;
}

TemporaryFile::~TemporaryFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    const SignalsHeld held;
    cleanup_.reset();
    if (!path_.empty())
        ::unlink(path_.c_str());
}

void giveFinalMode(int fd, const struct stat* replaced, const std::string& named)
{
    if (!replaced) {
        if (::fchmod(fd, newFileMode()) != 0)
            throw fileFailure("cannot write", named, errno);
        return;
    }
    // The owner first, as a change of owner clears the set-user-ID bits.
    if (::fchown(fd, replaced->st_uid, replaced->st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), replaced->st_gid);
    if (::fchmod(fd, replaced->st_mode & 07777) != 0)
        throw fileFailure("cannot write", named, errno);
}

void TemporaryFile::closeFile()
{
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        throw fileFailure("cannot write", named_, errno);
}

void TemporaryFile::renameTo(const fs::path& target)
{
    giveFinalMode(fd_, replaced_ ? &*replaced_ : nullptr, named_);
    closeFile();
    // Unlisted before the name is given up, so that a signal never removes a file that takes it.
    const SignalsHeld held;
    cleanup_.reset();
    const std::string path = std::exchange(path_, std::string());
    if (std::rename(path.c_str(), target.c_str()) != 0) {
        const int reason = errno;
        ::unlink(path.c_str());
        throw fileFailure("cannot write", named_, reason);
    }
}

} // namespace oska::oskahost
