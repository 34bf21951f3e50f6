#pragma once
// The block records of one print, changed in their folder as one set: each is written into a
// private folder inside it first; once all are written, every record's place is checked, and
// then they are renamed into place and the earlier ones beyond them removed, with the signals
// that end a run held and an exclusive lock on the folder, so that a second print waits. A reader
// of the folder sees the earlier set or the new one, whole.

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "tools/oskahost/SignalCleanup.h"

namespace oska::oskahost {

class BlockRecordSet {
public:
    // Makes the private folder in `folder`; throws FileError when it cannot. `statement`: the
    // file being read, which no record replaces or removes.
    BlockRecordSet(std::string folder, std::string statement);
    // Removes the private folder with what is left in it.
    ~BlockRecordSet();
    BlockRecordSet(const BlockRecordSet&) = delete;
    BlockRecordSet& operator=(const BlockRecordSet&) = delete;

    // The next record, written as `write` streams it.
    void add(const std::function<void(std::ostream&)>& write);
    // Moves the records into place; throws FileError, with nothing moved, when a place cannot take one.
    void commit();

private:
    std::string recordPath(std::size_t block) const;
    std::string stagedPath(std::size_t block) const;
    void removeStaged() noexcept;

    std::string folder_;
    std::string statement_;
    std::string staging_;
    std::size_t records_ = 0;
    std::optional<SignalCleanupEntry> cleanup_;
};

} // namespace oska::oskahost
