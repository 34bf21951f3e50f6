#pragma once
// The block records that `print --out DIR` leaves in DIR: block-0.json, block-1.json, ...

#include <cstddef>
#include <string>

namespace oska::oskahost {

std::string blockFileName(std::size_t block);

// True when `name` in `folder` is the statement's own path, where its bytes are: the same folder
// (by device and inode, so also through a bind mount) and the same name, links followed. A hard
// link of the statement elsewhere is another name, which a record replaces without harm.
bool isStatementsOwnPath(const std::string& folder, const std::string& name, const std::string& statement);

// Throws FileError when one of the first `blocks` records in `folder` would replace the statement.
void refuseBlockFilesOverStatement(const std::string& folder, std::size_t blocks, const std::string& statement);

// Removes the block records of an earlier run from `folder`: every regular file named as a block
// record (block-N.json exactly) beyond the `written` of this run. Nothing else in it is touched,
// nor the statement being read.
void removeEarlierBlockFiles(const std::string& folder, std::size_t written, const std::string& statement);

} // namespace oska::oskahost
