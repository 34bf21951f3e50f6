#pragma once
// The block records that `print --out DIR` leaves in DIR: block-0.json, block-1.json, ...

#include <cstddef>
#include <string>

namespace oska::oskahost {

std::string blockFileName(std::size_t block);

// Throws FileError when one of the first `blocks` records in `folder` would replace the statement.
void refuseBlockFilesOverStatement(const std::string& folder, std::size_t blocks, const std::string& statement);

// Removes the block records of an earlier run from `folder`: every regular file named as a block
// record (block-N.json exactly) beyond the `written` of this run. Nothing else in it is touched,
// nor the statement being read.
void removeEarlierBlockFiles(const std::string& folder, std::size_t written, const std::string& statement);

} // namespace oska::oskahost
