/*
 * Compares the numbered block records of a folder with the path of the statement being read, and
 * clears records that a longer earlier run left behind. The refusal before writing and the removal
 * afterwards share one path test, so both agree on which name is the statement. No state is kept
 * between calls.
 */
#include "tools/oskahost/BlockFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <regex>

#include "tools/oskahost/Files.h"

namespace oska::oskahost {

namespace fs = std::filesystem;

std::string blockFileName(std::size_t block) { return "block-" + std::to_string(block) + ".json"; }

bool isStatementsOwnPath(const std::string& folder, const std::string& name, const std::string& statement)
{
    std::error_code error;
    const fs::path own = fs::canonical(statement, error);
    // The name compared is the one after links are followed: a statement given as in.xml that
    // links to out/block-2.json counts as block-2.json. A path that cannot be resolved matches
    // nothing.
    if (error || own.filename() != name)
        return false;
    struct stat ownFolder {};
    struct stat recordFolder {};
    return ::stat(own.parent_path().c_str(), &ownFolder) == 0 && ::stat(folder.c_str(), &recordFolder) == 0 &&
           ownFolder.st_dev == recordFolder.st_dev && ownFolder.st_ino == recordFolder.st_ino;
}

void refuseBlockFilesOverStatement(const std::string& folder, std::size_t blocks, const std::string& statement)
{
    for (std::size_t block = 0; block < blocks; ++block)
        if (isStatementsOwnPath(folder, blockFileName(block), statement))
            throw FileError("cannot write " + folder + "/" + blockFileName(block) + ": it is the statement being read");
}

void removeEarlierBlockFiles(const std::string& folder, std::size_t written, const std::string& statement)
{
    // The names blockFileName gives: a number without leading zeros.
    static const std::regex blockName(R"(block-(0|[1-9][0-9]*)\.json)");
    std::error_code error;
    // The error_code forms do not throw: a failed open or step ends the loop, and the reason is
    // reported after it.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // With `written` at 3, block-2.json stays while block-3.json and block-10.json go;
        // block-03.json does not match at all. The length is tested first, so stoul only sees
        // numbers of at most nine digits.
        std::smatch number;
        if (!std::regex_match(name, number, blockName))
            continue;
        // Numbers too long for a count are never this run's.
        const bool earlier = number[1].length() > 9 || std::stoul(number[1]) >= written;
        // A record that vanishes between the listing and the unlink gives ENOENT, which is as good
        // as removed.
        struct stat file {};
        // A record's name in the folder: the file, or a link to one, is removed; never what a link leads to.
        if (earlier && !isStatementsOwnPath(folder, name, statement) &&
            ::stat(entry->path().c_str(), &file) == 0 && S_ISREG(file.st_mode) &&
            ::unlink(entry->path().c_str()) != 0 && errno != ENOENT)
            throw fileFailure("cannot remove", entry->path().string(), errno);
    }
    if (error)
        throw fileFailure("cannot read", folder, error.value());
}

} // namespace oska::oskahost
