/*
 * Compares the start of a string with a table of byte-order marks until one matches or the table's
 * closing null is reached.
 */
#include "util/ByteOrderMark.h"

#include <cstring>

namespace oska::util::utf8str {

namespace {

const char* const kByteOrderMarks[] = {
    "\xEF\xBB\xBF",     // UTF-8
    "\xFE\xFF",         // UTF-16 big endian
    "\xFF\xFE",         // UTF-16 little endian
    "\xF7\x64\x4C",     // UTF-1
    "\x2B\x2F\x76\x38", // UTF-7
    "\x2B\x2F\x76\x39",
    "\x2B\x2F\x76\x2B",
    "\x2B\x2F\x76\x2F",
    "\xDD\x73\x66\x73", // UTF-EBCDIC
    nullptr,
};

} // namespace

int hasByteOrderMark(const char* bytes) {
    if (bytes == nullptr) return 0;
    // strncmp stops at the text's terminator, so a text shorter than a mark is never read past its
    // end.
    for (const char* const* mark = kByteOrderMarks; *mark != nullptr; ++mark)
        if (std::strncmp(bytes, *mark, std::strlen(*mark)) == 0) return 1;
    return 0;
}

} // namespace oska::util::utf8str
