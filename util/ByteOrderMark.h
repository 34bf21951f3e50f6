#pragma once

namespace oska::util::utf8str {

// 1 when the zero-terminated bytes begin with the byte-order mark of UTF-8,
// UTF-16 (either order), UTF-1, UTF-7 or UTF-EBCDIC; 0 otherwise and for null.
int hasByteOrderMark(const char* bytes);

} // namespace oska::util::utf8str
