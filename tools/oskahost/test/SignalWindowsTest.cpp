// A signal that comes while the run gives up a temporary name, or while a name is not yet
// given up, finds the table and the folder in agreement: it removes no file of another, and
// leaves none of this run's.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/oskahost/SignalCleanup.h"
#include "tools/oskahost/Spool.h"
#include "tools/oskahost/TemporaryFile.h"
#include "tools/oskahost/test/InterposedCalls.h"

namespace oska::oskahost {
namespace {

namespace fs = std::filesystem;

fs::path freshFolder(const std::string& name)
{
    const fs::path folder = fs::temp_directory_path() / ("oskahost-test-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

volatile sig_atomic_t nameSeenBySignal = -1;
const char* watchedName = nullptr;

// A handler keeps errno as it found it: the code it interrupts may be about to read it.
extern "C" void noteWhetherWatchedNameExists(int)
{
    const int savedErrno = errno;
    nameSeenBySignal = ::access(watchedName, F_OK) == 0;
    errno = savedErrno;
}

// The spool's file has a name between its creation and its unlink; a signal waits for the unlink.
TEST(SignalWindows, SpoolNameIsGoneWhenASignalArrives)
{
    const fs::path folder = freshFolder("spool");
    ::setenv("TMPDIR", folder.c_str(), 1);
    static std::string made;
    struct sigaction note {};
    note.sa_handler = noteWhetherWatchedNameExists;
    struct sigaction before {};
    ::sigaction(SIGUSR1, &note, &before);
    nameSeenBySignal = -1;
    test::afterMkostemp([](const char* name) {
        made = name;
        watchedName = made.c_str();
        ::raise(SIGUSR1);
    });
    {
        Spool spool;
        EXPECT_EQ(nameSeenBySignal, 0) << made << " was there when the signal came";
    }
    ::sigaction(SIGUSR1, &before, nullptr);
    ::unsetenv("TMPDIR");
    EXPECT_TRUE(fs::is_empty(folder));
    fs::remove_all(folder);
}

// Another process's file that takes the temporary name just after the rename survives this
// run's end by a signal that arrives then.
TEST(SignalWindowsDeathTest, RenamedNameIsNoLongerRemovedBySignal)
{
    const fs::path folder = freshFolder("rename");
    const fs::path target = folder / "payload.xml";
    EXPECT_EXIT(
        {
            removeTemporaryFilesOnSignal();
            TemporaryFile file(target, target.string(), nullptr);
            test::afterRename(1, [](const char* from, const char*) {
                std::ofstream(from) << "another's";
                ::raise(SIGINT);
            });
            file.renameTo(target);
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGINT), "");
    int others = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        others += entry.path().filename().string().rfind(".payload.xml.", 0) == 0;
    EXPECT_EQ(others, 1) << "the file that took the temporary name";
    EXPECT_TRUE(fs::exists(target));
    fs::remove_all(folder);
}

} // namespace
} // namespace oska::oskahost
