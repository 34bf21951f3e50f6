/*
 * Finds the table row for a code point and can print the whole mapping. Code points below 512
 * index the table directly; higher ones are searched row by row.
 */
#include "util/utf8str/CharTable.h"

#include <iomanip>
#include <iostream>

namespace oska::util::utf8str {

namespace {

constexpr std::size_t indexedRows = 512;

std::size_t rowIndexOf(char16_t c)
{
    if (c < indexedRows)
        return c;
    std::size_t i = indexedRows;
    // The empty last row ends the search, so it must stay in place; nothing else bounds the loop.
    while (charTable[i].codePoint != c && !charTable[i].isEmpty())
        ++i;
    return i;
}

} // namespace

const CharInfo& getCharInfo(char16_t c) { return charTable[rowIndexOf(c)]; }

void dumpCharTable()
{
    std::ostream& out = std::cout;
    // Later output of the process must not come out in hexadecimal.
    const std::ios::fmtflags flags = out.flags();
    const char fill = out.fill();
    for (std::uint32_t c = 0; c <= 0x20AC; ++c) {
        const std::size_t row = rowIndexOf(static_cast<char16_t>(c));
        // Comparing code points catches empty rows below 512 as well as the closing one; both
        // print as 0xffff.
        const std::size_t shown = charTable[row].codePoint == c ? row : 0xFFFF;
        out << "0x" << std::hex << std::nouppercase << std::setw(4) << std::setfill('0') << shown << ", ";
        if ((c + 1) % 16 == 0)
            out << std::endl;
    }
    out.flags(flags);
    out.fill(fill);
}

} // namespace oska::util::utf8str
