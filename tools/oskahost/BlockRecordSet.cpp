/*
 * Collects numbered records in a hidden staging folder and moves them into the target folder by
 * rename. Each add writes the next number; commit then takes the lock, checks every destination,
 * sets the modes, renames and clears what is left over. A set destroyed without a commit takes
 * only its staging folder with it, and the existing records stay as they were.
 */
#include "tools/oskahost/BlockRecordSet.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "tools/oskahost/BlockFiles.h"
#include "tools/oskahost/DescriptorStream.h"
#include "tools/oskahost/Files.h"
#include "tools/oskahost/OutputPlace.h"
#include "tools/oskahost/OwnedDescriptor.h"
#include "tools/oskahost/TemporaryFile.h"

namespace oska::oskahost {
namespace {

// The lock that one print at a time holds while it changes the folder's records.
void lockFolder(const OwnedDescriptor& folder, const std::string& named)
{
    // The caller passes the result of its open unchecked, so errno must still be that of the open
    // here.
    if (folder.fd < 0)
        throw fileFailure("cannot write", named, errno);
    // The call waits for another holder; a signal that interrupts the wait only starts it again.
    // The lock lasts as long as the open folder does, which commit keeps to its end.
    while (::flock(folder.fd, LOCK_EX) != 0)
        if (errno != EINTR)
            throw fileFailure("cannot lock", named, errno);
}

} // namespace

BlockRecordSet::BlockRecordSet(std::string folder, std::string statement)
    : folder_(std::move(folder)), statement_(std::move(statement))
{
    // mkdtemp replaces the X characters in place, so it needs a writable string. The folder lies
    // inside the target so that the later renames stay within one folder tree.
    std::string name = folder_ + "/.block-records.XXXXXX";
    // Held until the cleanup entry exists, so that no ending signal falls between making the
    // folder and registering it.
    const SignalsHeld held;
    if (!::mkdtemp(name.data()))
        throw fileFailure("cannot write", folder_, errno);
    staging_ = name;
    cleanup_.emplace(staging_, SignalCleanupEntry::FOLDER);
}

BlockRecordSet::~BlockRecordSet() { removeStaged(); }

void BlockRecordSet::removeStaged() noexcept
{
    // Withdrawing the cleanup entry and deleting the folder belong together, so signals wait for
    // both.
    const SignalsHeld held;
    cleanup_.reset();
    std::error_code ignored;
    if (!staging_.empty())
        std::filesystem::remove_all(staging_, ignored);
    // The empty name makes a second call harmless, as when the destructor follows a commit.
    staging_.clear();
}

std::string BlockRecordSet::recordPath(std::size_t block) const { return folder_ + "/" + blockFileName(block); }

std::string BlockRecordSet::stagedPath(std::size_t block) const { return staging_ + "/" + blockFileName(block); }

void BlockRecordSet::add(const std::function<void(std::ostream&)>& write)
{
    // Messages name the final path, since the user never sees the staging one.
    const std::string named = recordPath(records_);
    // Readable by this user only until its place is known, which sets its final mode.
    const OwnedDescriptor file{::open(stagedPath(records_).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)};
    if (file.fd < 0)
        throw fileFailure("cannot write", named, errno);
    DescriptorStream out(file.fd, named);
    write(out);
    out.flush();
    // Counted only after the flush succeeded, so a record whose writing threw is not among those
    // that commit moves.
    ++records_;
}

void BlockRecordSet::commit()
{
    const OwnedDescriptor folder{::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    lockFolder(folder, folder_);
    // Every place is checked before the first rename: the set moves whole or not at all.
    for (std::size_t block = 0; block < records_; ++block) {
        const std::string named = recordPath(block);
        if (isStatementsOwnPath(folder_, blockFileName(block), statement_))
            throw FileError("cannot write " + named + ": it is the statement being read");
        const OutputPlace place = outputPlace(named, AtLink::Replace);
        const OwnedDescriptor staged{::open(stagedPath(block).c_str(), O_RDONLY | O_CLOEXEC)};
        if (staged.fd < 0)
            throw fileFailure("cannot write", named, errno);
        // The mode is set while the record is still staged, so it appears under its final name
        // with its final permissions.
        giveFinalMode(staged.fd, place.replaced ? &*place.replaced : nullptr, named);
    }
    // Signals are held only from here, so a run can still be ended while it waits for the lock or
    // checks places.
    const SignalsHeld held;
    for (std::size_t block = 0; block < records_; ++block)
        if (std::rename(stagedPath(block).c_str(), recordPath(block).c_str()) != 0)
            throw fileFailure("cannot write", recordPath(block), errno);
    // With two records, the renames replaced block-0.json and block-1.json, and this clears
    // block-2.json and beyond; an empty set clears them all.
    removeEarlierBlockFiles(folder_, records_, statement_);
    removeStaged();
}

} // namespace oska::oskahost
