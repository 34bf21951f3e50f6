/*
 * Trims, pads, filters, replaces and joins text, returning a new string or changing the caller's
 * string where a non-const reference is taken. Exact substrings are matched on raw bytes, while
 * padding widths, right trimming, removal by set and the keep filters work on code points through
 * the codec and search functions. The copying and in-place forms share their work: trimInPlace
 * calls trimString, and removeChars calls removeCharsInPlace on a copy.
 */
#include "util/utf8str/Utf8Edit.h"

#include <array>

#include "util/utf8str/Utf8Search.h"

namespace oska::util::utf8str {

namespace {

// The left side is trimmed byte-wise against the bytes of the set.
std::size_t leftTrimEnd(const std::string& text, const std::string& set)
{
    std::array<bool, 256> member{};
    for (unsigned char b : set)
        member[b] = true;
    std::size_t i = 0;
    while (i < text.size() && member[static_cast<unsigned char>(text[i])])
        ++i;
    return i;
}

// The right side is trimmed by code points.
std::string cutRight(const std::string& text, const std::string& set)
{
    // Finds the last character to keep and cuts behind it: for "ab" followed by two spaces it
    // starts at 1, so two bytes stay. npos means that no such character was found and the result
    // is empty. The clamp covers a text that stops inside a sequence.
    const std::size_t p = findLastNotOfUtf8(text, set, 0);
    if (p == npos)
        return {};
    return text.substr(0, std::min(nextCodePointPos(p, text), text.size()));
}

std::string padding(const std::string& text, std::size_t width, CodePoint fill)
{
    // The width counts code points, not bytes, so "ä" padded to 3 gets two fill characters. A text
    // already at or above the width gets none.
    const std::size_t length = lengthUtf8(text);
    std::string pad;
    for (std::size_t i = length; i < width; ++i)
        appendUtf8(pad, fill);
    return pad;
}

// Decodes the text and re-encodes the code points that the predicate accepts. Undecodable bytes
// arrive as 0xFFFF, which the predicates used here refuse, so they drop out.
template <typename Keep>
std::string keepOnly(const std::string& text, Keep keep)
{
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const CodePoint c = nextCodePoint(pos, text);
        if (keep(c))
            appendUtf8(out, c);
    }
    return out;
}

bool isGermanLetterOrDigit(CodePoint c)
{
    // These are Ä, Ö, Ü, ß, ä, ö and ü; the remaining characters are left to the ASCII test.
    switch (c) {
    case 0x00C4: case 0x00D6: case 0x00DC: case 0x00DF:
    case 0x00E4: case 0x00F6: case 0x00FC:
        return true;
    default:
        return isAsciiLetterOrDigit(c);
    }
}

} // namespace

std::string trimLeft(const std::string& text, const std::string& set)
{
    return text.substr(leftTrimEnd(text, set));
}

std::string trimRight(const std::string& text, const std::string& set) { return cutRight(text, set); }

std::string trimString(const std::string& text, const std::string& set)
{
    return cutRight(trimLeft(text, set), set);
}

std::string& trimInPlace(std::string& text, const std::string& set)
{
    text = trimString(text, set);
    return text;
}

std::string padLeft(const std::string& text, std::size_t width, CodePoint fill)
{
    return padding(text, width, fill) + text;
}

std::string padRight(const std::string& text, std::size_t width, CodePoint fill)
{
    return text + padding(text, width, fill);
}

std::string replaceAll(const std::string& text, const std::string& from, const std::string& to)
{
    std::string result = text;
    // find matches an empty string at every position, so the loop below would not come to an end.
    if (from.empty())
        return result;
    std::size_t pos = 0;
    while ((pos = result.find(from, pos)) != std::string::npos) {
        result.replace(pos, from.size(), to);
        // Continuing behind the inserted text keeps a replacement that contains `from` from being
        // replaced again: "a" to "aa" turns "aba" into "aabaa".
        pos += to.size();
    }
    return result;
}

std::string removeAll(const std::string& text, const std::string& sub)
{
    std::string result = text;
    if (sub.empty())
        return result;
    // Removal may join the pieces into a new occurrence, so the search
    // restarts a little before the cut.
    std::size_t pos = 0;
    while ((pos = result.find(sub, pos)) != std::string::npos) {
        result.erase(pos, sub.size());
        // Going back sub.size() - 1 bytes reaches any occurrence that the cut has joined. Removing
        // "ab" from "xaabb" hits at 2 and leaves "xab"; pos becomes 1, the next hit is there, and
        // "x" remains. Nearer to the start the search restarts at 0.
        pos = pos >= sub.size() ? pos - sub.size() + 1 : 0;
    }
    return result;
}

std::string removeChar(const std::string& text, CodePoint c)
{
    std::string encoded;
    appendUtf8(encoded, c);
    return removeAll(text, encoded);
}

std::string& removeCharsInPlace(std::string& text, const std::string& set)
{
    if (text.empty() || set.empty())
        return text;
    std::size_t pos = 0;
    std::size_t hit;
    while ((hit = findFirstOfUtf8(text, set, pos)) != npos) {
        // Erases the whole character, clamped to the text's end. The search then goes on at the
        // same position, because the following text has moved there.
        text.erase(hit, std::min(nextCodePointPos(hit, text), text.size()) - hit);
        pos = hit;
    }
    return text;
}

std::string removeChars(const std::string& text, const std::string& set)
{
    std::string result = text;
    return removeCharsInPlace(result, set);
}

std::string keepDigits(const std::string& text) { return keepOnly(text, isDigitChar); }

std::string keepLettersAndDigits(const std::string& text) { return keepOnly(text, isAsciiLetterOrDigit); }

std::string keepGermanLettersAndDigits(const std::string& text) { return keepOnly(text, isGermanLetterOrDigit); }

std::string joinWithOder(const std::vector<std::string>& items)
{
    if (items.empty())
        return "{ leer! }";
    std::string result = items.front();
    // The bound i + 1 leaves out the last item, which is joined with " oder " after the loop. With
    // two items the loop does not run.
    for (std::size_t i = 1; i + 1 < items.size(); ++i)
        result += ", " + items[i];
    if (items.size() >= 2)
        result += " oder " + items.back();
    return result;
}

std::string joinSet(const std::set<std::string>& items, const std::string& separator)
{
    std::string result;
    for (const std::string& item : items)
        result += item + separator;
    return result;
}

std::string ensurePrefix(const std::string& text, const std::string& prefix)
{
    return startsWith(text, prefix) ? text : prefix + text;
}

std::string ensureSuffix(const std::string& text, const std::string& suffix)
{
    return endsWith(text, suffix) ? text : text + suffix;
}

std::int32_t digitSum(const std::string& text)
{
    std::int32_t sum = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const CodePoint c = nextCodePoint(pos, text);
        // Characters other than the ASCII digits add nothing, so "a12b3" gives 1 + 2 + 3 = 6.
        if (isDigitChar(c))
            sum += c - '0';
    }
    return sum;
}

} // namespace oska::util::utf8str
