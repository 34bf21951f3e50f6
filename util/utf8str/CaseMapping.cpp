/*
 * Maps UTF-8 text to lower or upper case one code point at a time and builds the caseless
 * comparisons on the lower-case form. mapText decodes the text and hands each code point to a
 * small function, which asks partner for the table's counterpart. Only j with caron bypasses the
 * table, as its capital takes two code points.
 */
#include "util/utf8str/CaseMapping.h"

#include <algorithm>
#include <cstring>

#include "util/utf8str/CharTable.h"
#include "util/utf8str/Utf8Codec.h"

namespace oska::util::utf8str {

namespace {

constexpr CodePoint lastMappedCodePoint = 0x20AC;
constexpr CodePoint smallJ = 0x006A;
constexpr CodePoint capitalJ = 0x004A;
constexpr CodePoint combiningCaron = 0x030C;
constexpr CodePoint smallJWithCaron = 0x01F0;

// The case partner of `c` when its row has the given subcategory, else `c`.
CodePoint partner(CodePoint c, CharSubcategory from)
{
    if (c > lastMappedCodePoint)
        return c;
    const CharInfo& info = getCharInfo(c);
    // The table links partners in both directions, so without the subcategory test toLowerUtf8
    // would turn "a" into "A".
    if (info.isEmpty() || info.subcategory != from || info.caseMapping == 0)
        return c;
    return info.caseMapping;
}

// Decodes `text` and hands each code point to `emit`; undecodable bytes
// pass through unchanged, after which `onRaw` is told.
template <typename Emit, typename OnRaw>
std::string mapText(const std::string& text, Emit emit, OnRaw onRaw)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        // nextCodePoint moves pos on, so the old position is kept to copy the undecodable bytes.
        const std::size_t at = pos;
        const CodePoint c = nextCodePoint(pos, text);
        if (c == invalidCodePoint) {
            out.append(text, at, pos - at);
            onRaw();
        } else {
            emit(out, c);
        }
    }
    return out;
}

} // namespace

std::string toLowerUtf8(const std::string& text)
{
    CodePoint last = 0;
    return mapText(text, [&last](std::string& out, CodePoint c) {
        // `last` holds the code point as written, after mapping, so "J" followed by U+030C is
        // caught too: J has already become j, and the pair turns into U+01F0.
        if (c == combiningCaron && last == smallJ) {
            // Removing one byte is enough because j is a single byte in UTF-8.
            out.pop_back();
            c = smallJWithCaron;
        } else {
            c = partner(c, CharSubcategory::Uppercase);
        }
        appendUtf8(out, c);
        // After raw bytes `last` is set to invalid, so a caron behind them does not join a j in
        // front of them.
        last = c;
    }, [&last] { last = invalidCodePoint; });
}

std::string toUpperUtf8(const std::string& text)
{
    return mapText(text, [](std::string& out, CodePoint c) {
        if (c == smallJWithCaron) {
            appendUtf8(out, capitalJ);
            appendUtf8(out, combiningCaron);
            return;
        }
        appendUtf8(out, partner(c, CharSubcategory::Lowercase));
    }, [] {});
}

int compareIgnoreCase(const std::string& a, const std::string& b)
{
    const std::string la = toLowerUtf8(a);
    const std::string lb = toLowerUtf8(b);
    const std::size_t common = std::min(la.size(), lb.size());
    // memcmp compares unsigned bytes, and its result is passed on as is, so callers may rely on
    // the sign only.
    if (const int byBytes = std::memcmp(la.data(), lb.data(), common))
        return byBytes;
    if (la.size() == lb.size())
        return 0;
    return la.size() < lb.size() ? -1 : 1;
}

int isTrueText(const std::string& text)
{
    // The text is not trimmed: " yes" gives 0.
    if (text == "1")
        return 1;
    const std::string lower = toLowerUtf8(text);
    for (const char* yes : {"true", "yes", "ja", "ok"})
        if (lower == yes)
            return 1;
    return 0;
}

} // namespace oska::util::utf8str
