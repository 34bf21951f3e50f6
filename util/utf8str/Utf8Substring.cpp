/*
 * Cuts text by a number of code points, decoding it and encoding the kept part again. Cuts counted
 * from the left run in one pass through leftPart, while those counted from the right decode the
 * whole text first, because the cut depends on the total. The take functions combine a cut with
 * the matching drop.
 */
#include "util/utf8str/Utf8Substring.h"

#include <vector>

#include "util/utf8str/Utf8Codec.h"

namespace oska::util::utf8str {

namespace {

std::vector<CodePoint> decodeAll(const std::string& text)
{
    std::vector<CodePoint> points;
    std::size_t pos = 0;
    while (pos < text.size())
        points.push_back(nextCodePoint(pos, text));
    return points;
}

// Re-encodes the code points from index `from` to index `to` (exclusive).
std::string encodeRange(const std::vector<CodePoint>& points, std::size_t from, std::size_t to)
{
    std::string out;
    for (std::size_t i = from; i < to; ++i)
        appendUtf8(out, points[i]);
    return out;
}

// The code points of `text` split at index n: the first n, or those after them.
std::string leftPart(const std::string& text, std::size_t n, bool keepFirst)
{
    std::string out;
    std::size_t pos = 0;
    for (std::size_t index = 0; pos < text.size(); ++index) {
        const CodePoint c = nextCodePoint(pos, text);
        // With n = 2, "abcd" gives "ab" when keepFirst is set, and the loop stops at index 2.
        // Otherwise indexes 0 and 1 are skipped and "cd" is collected.
        if ((index < n) == keepFirst)
            appendUtf8(out, c);
        else if (keepFirst)
            break;
    }
    return out;
}

} // namespace

std::string leftUtf8(const std::string& text, std::size_t n) { return leftPart(text, n, true); }

std::string dropLeftUtf8(const std::string& text, std::size_t n) { return leftPart(text, n, false); }

std::string rightUtf8(const std::string& text, std::size_t n)
{
    const std::vector<CodePoint> points = decodeAll(text);
    // This also keeps the subtraction below from wrapping around.
    if (points.size() <= n)
        return text;
    return encodeRange(points, points.size() - n, points.size());
}

std::string dropRightUtf8(const std::string& text, std::size_t n)
{
    const std::vector<CodePoint> points = decodeAll(text);
    if (points.size() <= n)
        return {};
    return encodeRange(points, 0, points.size() - n);
}

std::string takeLeftUtf8(std::string& text, std::size_t n)
{
    // The taken part is read first, because the next line overwrites `text` with the remainder.
    std::string taken = leftUtf8(text, n);
    text = dropLeftUtf8(text, n);
    return taken;
}

std::string takeRightUtf8(std::string& text, std::size_t n)
{
    std::string taken = rightUtf8(text, n);
    text = dropRightUtf8(text, n);
    return taken;
}

} // namespace oska::util::utf8str
