/*
 * Checks text against one of two sources: the byte automaton, which judges the whole text in one
 * call, or the character table, which is asked about each decoded code point. The table loops rely
 * on nextCodePoint moving the position by at least one byte inside the text, so they end on
 * ill-formed input too.
 */
#include "util/utf8str/PermittedChars.h"

#include "util/utf8str/CharTable.h"
#include "util/utf8str/PermittedCharAutomaton.h"
#include "util/utf8str/Utf8Codec.h"

namespace oska::util::utf8str {

namespace {

constexpr CodePoint lastTableCodePoint = 0x20AC;

bool isPermittedInTable(CodePoint c)
{
    // Testing the bound first keeps getCharInfo from being asked about anything above U+20AC. It
    // also rejects 0xFFFF, the marker for undecodable bytes.
    if (c > lastTableCodePoint)
        return false;
    const CharInfo& info = getCharInfo(c);
    return !info.isEmpty() && info.permitted != 0;
}

bool isLineControl(CodePoint c) { return c == 0x09 || c == 0x0A || c == 0x0D; }

} // namespace

bool checkPermittedChars(const std::string& text, bool useTable, std::size_t& errorPos)
{
    if (!useTable)
        return !findFirstNonPermittedByte(text).has_value();
    errorPos = npos;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // nextCodePoint moves pos, so the start of the character is kept for errorPos.
        const std::size_t at = pos;
        if (!isPermittedInTable(nextCodePoint(pos, text))) {
            errorPos = at;
            return false;
        }
    }
    return true;
}

bool containsOnlyPermittedChars(const std::string& text, bool useTable)
{
    std::size_t ignored = npos;
    return checkPermittedChars(text, useTable, ignored);
}

std::size_t findFirstNotPermitted(const std::string& text, bool allowControls)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        const CodePoint c = nextCodePoint(pos, text);
        const bool accepted = (allowControls && isLineControl(c)) || getCharInfo(c).permitted != 0;
        if (!accepted)
            return pos;
    }
    return npos;
}

} // namespace oska::util::utf8str
