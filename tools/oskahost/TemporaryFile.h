#pragma once
// A new file beside the one it is to replace, under a name that fits the folder however long
// the replaced file's name is; removed again unless it was renamed into place, also when a
// signal ends the run.

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tools/oskahost/SignalCleanup.h"

namespace oska::oskahost {

class TemporaryFile {
public:
    // `replaced`: the regular file now at `target`, whose mode and owner the new one takes; none
    // for a new file, which gets the mode any new file gets. `named`: the output as messages name it.
    TemporaryFile(const std::filesystem::path& target, const std::string& named, const struct stat* replaced);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    // Gives the file its final mode, closes it and renames it to `target`.
    void renameTo(const std::filesystem::path& target);

private:
    void closeFile();

    std::string named_;
    std::string path_;
    int fd_ = -1;
    std::optional<struct stat> replaced_;
    std::optional<SignalCleanupEntry> cleanup_;
};

// Sets, by its descriptor, the mode and owner of the file that `replaced` describes, or for a new
// file (none replaced) the mode that the umask leaves.
void giveFinalMode(int fd, const struct stat* replaced, const std::string& named);

// The temporary name beside `filename`: ".NAME.XXXXXX", NAME shortened where the folder's limit
// of `nameMax` bytes per name needs it.
std::string temporaryNamePattern(const std::string& filename, std::size_t nameMax);

} // namespace oska::oskahost
