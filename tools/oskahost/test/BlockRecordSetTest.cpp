// A print's block records replace the earlier set in their folder as one set, also when a signal
// ends the run while they are renamed into place.

#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tools/oskahost/BlockFiles.h"
#include "tools/oskahost/BlockRecordSet.h"
#include "tools/oskahost/Files.h"
#include "tools/oskahost/SignalCleanup.h"
#include "tools/oskahost/test/InterposedCalls.h"

namespace oska::oskahost {
namespace {

namespace fs = std::filesystem;

// The earlier set is the larger one, so replacing it also means removing the records beyond the
// tenth; a leftover shows up in the file count.
constexpr std::size_t EARLIER = 200;
constexpr std::size_t PRINTED = 10;

// A folder with the earlier statement's records, each holding "earlier".
fs::path folderOfEarlierRecords()
{
    // The process id keeps simultaneous test runs apart, and clearing the folder first removes
    // what an aborted run with the same id left behind.
    const fs::path folder = fs::temp_directory_path() / ("oskahost-records-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (std::size_t block = 0; block < EARLIER; ++block)
        std::ofstream(folder / blockFileName(block)) << "earlier";
    return folder;
}

void printInto(const fs::path& folder)
{
    BlockRecordSet records(folder.string(), "/nonexistent/statement.xml");
    for (std::size_t block = 0; block < PRINTED; ++block)
        records.add([&](std::ostream& out) { out << "new " << block; });
    records.commit();
}

// What the folder holds: "new" when it is exactly the new set, "earlier" when exactly the earlier one.
std::string setIn(const fs::path& folder)
{
    std::set<std::string> contents;
    std::size_t files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        // Keeps the first word only: "new 7" becomes "new", and "earlier", having no space, stays
        // whole. The set therefore has one element when all files come from the same statement.
        contents.insert(text.str().substr(0, text.str().find(' ')));
        ++files;
    }
    if (contents == std::set<std::string>{"new"} && files == PRINTED)
        return "new";
    if (contents == std::set<std::string>{"earlier"} && files == EARLIER)
        return "earlier";
    return std::to_string(files) + " files, a mix";
}

// Even a signal after the first rename must end with the new set complete, not with the earlier
// one restored.
TEST(BlockRecordSetDeathTest, SignalAtAnyRenameLeavesOneWholeSet)
{
    for (int rename = 1; rename <= static_cast<int>(PRINTED); ++rename) {
        const fs::path folder = folderOfEarlierRecords();
        // The statement runs in a child process, so the signal handling and the intercepted rename
        // do not touch the test itself. If the signal never ends the child, it exits with 0 and
        // the expectation fails.
        EXPECT_EXIT(
            {
                removeTemporaryFilesOnSignal();
                test::afterRename(rename, [](const char*, const char*) { ::raise(SIGINT); });
                printInto(folder);
                std::_Exit(0);
            },
            testing::KilledBySignal(SIGINT), "");
        EXPECT_EQ(setIn(folder), "new") << "SIGINT at rename " << rename;
        fs::remove_all(folder);
    }
}

// A directory in a record's place cannot be replaced by a file, so the print must fail with that
// path in its message and leave the other records as they were.
TEST(BlockRecordSet, PlaceThatCannotTakeARecordLeavesTheEarlierSet)
{
    const fs::path folder = folderOfEarlierRecords();
    fs::remove(folder / "block-3.json");
    fs::create_directory(folder / "block-3.json");
    try {
        printInto(folder);
        ADD_FAILURE() << "a folder in a record's place taken";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "cannot write " + (folder / "block-3.json").string() + ": Is a directory");
    }
    // Puts back the record the test itself took away, because setIn answers "earlier" only for
    // exactly 200 files with that content.
    fs::remove(folder / "block-3.json");
    std::ofstream(folder / "block-3.json") << "earlier";
    EXPECT_EQ(setIn(folder), "earlier");
    fs::remove_all(folder);
}

} // namespace
} // namespace oska::oskahost
