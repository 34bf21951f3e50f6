#include "tools/oskahost/BlockFiles.h"

#include <filesystem>
#include <regex>

#include "tools/oskahost/Files.h"

namespace oska::oskahost {

std::string blockFileName(std::size_t block) { return "block-" + std::to_string(block) + ".json"; }

void refuseBlockFilesOverStatement(const std::string& folder, std::size_t blocks, const std::string& statement)
{
    for (std::size_t block = 0; block < blocks; ++block)
        refuseToReplace(statement, folder + "/" + blockFileName(block));
}

void removeEarlierBlockFiles(const std::string& folder, std::size_t written, const std::string& statement)
{
    // The names blockFileName gives: a number without leading zeros.
    static const std::regex blockName(R"(block-(0|[1-9][0-9]*)\.json)");
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::smatch number;
        if (!std::regex_match(name, number, blockName))
            continue;
        // Numbers too long for a count are never this run's.
        const bool earlier = number[1].length() > 9 || std::stoul(number[1]) >= written;
        if (earlier && !sameFile(entry->path().string(), statement))
            removeRegularFile(entry->path().string());
    }
    if (error)
        throw FileError("cannot read " + folder + ": " + error.message());
}

} // namespace oska::oskahost
