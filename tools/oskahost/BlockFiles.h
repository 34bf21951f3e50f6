#pragma once
// The block records that `print --out DIR` leaves in DIR: block-0.json, block-1.json, ...

#include <cstddef>
#include <string>

namespace oska::oskahost {

std::string blockFileName(std::size_t block);

// Removes the block records of an earlier run from `folder`: every regular file named as a block
// record (block-N.json exactly) beyond the `written` of this run. Nothing else in it is touched.
void removeEarlierBlockFiles(const std::string& folder, std::size_t written);

} // namespace oska::oskahost
