/*
 * Searches and splits text in two ways. Functions that take a substring compare raw bytes through
 * std::string, while those that take a set decode it once with decodeSet and let scanSet walk the
 * text by code points. Positions are byte offsets in both cases, so they fit substr and erase
 * directly. splitUtf8 and popLastToken build on the set searches, and the two pop functions
 * shorten the caller's string with each token.
 */
#include "util/utf8str/Utf8Search.h"

#include <algorithm>
#include <optional>

#include "util/utf8str/Utf8Codec.h"
#include "util/utf8str/Utf8Substring.h"

namespace oska::util::utf8str {

namespace {

// The code points of a set text; nothing when it is not valid UTF-8.
std::optional<std::vector<CodePoint>> decodeSet(const std::string& set)
{
    // The set searches turn the empty optional into npos, so an ill-formed set finds nothing, even
    // when characters outside the set are wanted.
    if (!isValidUtf8(set))
        return std::nullopt;
    std::vector<CodePoint> points;
    std::size_t pos = 0;
    while (pos < set.size())
        points.push_back(nextCodePoint(pos, set));
    return points;
}

// Scans the code points from `start`: returns the first (or, with
// `wantLast`, the last) start position whose membership equals `inSet`.
std::size_t scanSet(const std::string& text, const std::vector<CodePoint>& set, std::size_t start,
                    bool inSet, bool wantLast)
{
    std::size_t found = npos;
    std::size_t pos = start;
    while (pos < text.size()) {
        // The start is kept because nextCodePoint moves pos. Undecodable bytes are compared as
        // 0xFFFF, so they count as outside the set unless the set itself holds U+FFFF.
        const std::size_t at = pos;
        const CodePoint c = nextCodePoint(pos, text);
        const bool member = std::find(set.begin(), set.end(), c) != set.end();
        if (member == inSet) {
            // The last match is found by scanning forward to the end and overwriting `found` at
            // each hit, so nothing is decoded backwards.
            if (!wantLast)
                return at;
            found = at;
        }
    }
    return found;
}

} // namespace

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    // The size test must come first, because the subtraction would wrap around for a suffix longer
    // than the text.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool contains(const std::string& text, const std::string& sub) { return text.find(sub) != std::string::npos; }

std::size_t countChar(const std::string& text, char byte)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), byte));
}

std::size_t findInLeftUtf8(const std::string& text, const std::string& sub, std::size_t n)
{
    // Tested before the text and n, so an empty `sub` is found at 0 even in an empty text or with
    // n = 0.
    if (sub.empty())
        return 0;
    if (text.empty() || n == 0)
        return npos;
    return leftUtf8(text, n).find(sub);
}

std::size_t findFirstOfUtf8(const std::string& text, const std::string& set, std::size_t start)
{
    if (set.empty())
        return npos;
    const auto points = decodeSet(set);
    return points ? scanSet(text, *points, start, true, false) : npos;
}

std::size_t findFirstNotOfUtf8(const std::string& text, const std::string& set, std::size_t start)
{
    if (start >= text.size())
        return npos;
    if (set.empty())
        return 0;
    const auto points = decodeSet(set);
    return points ? scanSet(text, *points, start, false, false) : npos;
}

std::size_t findLastOfUtf8(const std::string& text, const std::string& set, std::size_t start)
{
    if (set.empty())
        return npos;
    const auto points = decodeSet(set);
    return points ? scanSet(text, *points, start, true, true) : npos;
}

std::size_t findLastNotOfUtf8(const std::string& text, const std::string& set, std::size_t start)
{
    // With an empty set every character lies outside it, so the last one in the text is the
    // answer.
    if (set.empty())
        return lastCodePointStart(npos, text);
    const auto points = decodeSet(set);
    return points ? scanSet(text, *points, start, false, true) : npos;
}

std::string textBefore(const std::string& text, const std::string& sub)
{
    const std::size_t p = text.find(sub);
    return p == std::string::npos ? text : text.substr(0, p);
}

std::string textFrom(const std::string& text, const std::string& sub)
{
    const std::size_t p = text.find(sub);
    // The match stays at the front of the result: "a=b" searched for "=" gives "=b". Without a
    // match the text comes back whole, as in textBefore.
    return p == std::string::npos ? text : text.substr(p);
}

std::string textBeforeLast(const std::string& text, const std::string& sub)
{
    const std::size_t p = text.rfind(sub);
    return p == std::string::npos ? text : text.substr(0, p);
}

std::string textAfterLast(const std::string& text, const std::string& sub)
{
    // rfind would find an empty `sub` at the very end and leave an empty result; this check
    // returns the whole text instead.
    if (sub.empty() || text.empty())
        return text;
    const std::size_t p = text.rfind(sub);
    return p == std::string::npos ? text : text.substr(p + sub.size());
}

void splitAtFirst(const std::string& separator, const std::string& text, std::string& before,
                  std::string& after)
{
    const std::size_t p = text.find(separator);
    if (p == std::string::npos) {
        // `before` is filled before `after` is cleared, because `text` may be the same string as
        // `after`.
        before = text;
        after.clear();
        return;
    }
    // Copy first: `text` may alias `before` or `after`.
    const std::string source = text;
    before = source.substr(0, p);
    after = source.substr(p + separator.size());
}

bool endsWithOccurrence(const std::string& text, const std::string& sub)
{
    if (sub.size() >= text.size())
        return false;
    // Each search continues behind the previous occurrence.
    const std::size_t step = std::max<std::size_t>(sub.size(), 1);
    // Occurrences are taken from the left without overlap. In "aaa" the string "aa" is found at 0
    // only, while ending the text would need position 1, so the result is false. The minimum step
    // of 1 keeps the loop moving for an empty `sub`.
    std::size_t last = npos;
    for (std::size_t p = text.find(sub); p != std::string::npos; p = text.find(sub, p + step))
        last = p;
    return last != npos && last == text.size() - sub.size();
}

std::vector<std::string> splitUtf8(const std::string& text, const std::string& separators)
{
    std::vector<std::string> pieces;
    std::size_t pos = 0;
    // Each separator closes a piece, so adjacent and trailing separators yield empty ones: "a,,b,"
    // split at "," gives "a", "", "b" and "". Without a hit the whole text is the only piece.
    for (;;) {
        const std::size_t hit = findFirstOfUtf8(text, separators, pos);
        if (hit == npos) {
            pieces.push_back(text.substr(std::min(pos, text.size())));
            return pieces;
        }
        pieces.push_back(text.substr(pos, hit - pos));
        // The separator is stepped over by decoding it, since it may take one to three bytes.
        pos = hit;
        nextCodePoint(pos, text);
    }
}

std::string popToken(std::string& rest, std::string delimiter)
{
    if (rest.empty())
        return {};
    // Without a delimiter one character is dropped and the token is empty, so `rest` still shrinks
    // with each call.
    if (delimiter.empty()) {
        rest.erase(0, nextCodePointPos(0, rest));
        return {};
    }
    const std::size_t p = rest.find(delimiter);
    if (p == std::string::npos) {
        std::string token;
        // No delimiter is left, so all of `rest` is the token, and the swap leaves `rest` empty.
        token.swap(rest);
        return token;
    }
    std::string token = rest.substr(0, p);
    rest.erase(0, p + delimiter.size());
    return token;
}

std::string popLastToken(std::string& text, std::string delimiters)
{
    // Any single character of `delimiters` splits here, whereas popToken needs its delimiter to
    // match as a whole.
    const std::size_t hit = findLastOfUtf8(text, delimiters, 0);
    if (hit == npos) {
        std::string token;
        token.swap(text);
        return token;
    }
    const std::size_t after = std::min(nextCodePointPos(hit, text), text.size());
    // The token has to be copied out before the resize cuts off the delimiter and everything
    // behind it.
    std::string token = text.substr(after);
    text.resize(hit);
    return token;
}

} // namespace oska::util::utf8str
