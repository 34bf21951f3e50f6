/*
 * Turns raw XML text into plain characters and back. decodeEntities copies the stretches between
 * references and hands each '&' to decodeNamed or decodeNumeric, which append the character and
 * answer the offset to go on from; one empty answer discards everything decoded so far.
 * removeComments and attributeValueText work independently of that path.
 */
#include "util/xml/XmlEntities.h"

#include "util/xml/XmlResultSet.h"
#include "util/xml/XmlTextEscape.h"

#include "util/utf8str/AppendCodePoint.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <optional>

namespace oska::util::xml {

namespace {

struct NamedEntity {
    const char* spelling;   // after the '&', in lower case
    char value;
};

constexpr NamedEntity kNamedEntities[] = {
    {"amp;", '&'}, {"apos;", '\''}, {"gt;", '>'}, {"lt;", '<'}, {"quot;", '"'},
};

constexpr uint32_t kMaxCodePoint = 0x10FFFF;


// Decodes the reference whose '&' stands at pos; answers the offset behind
// it, or nothing when it cannot be decoded.
std::optional<size_t> decodeNamed(const char* s, size_t n, size_t pos, std::string& out) {
    for (const NamedEntity& entity : kNamedEntities) {
        size_t len = std::strlen(entity.spelling);
        // The whole spelling including its ';' must fit into the range, so a reference cut off at
        // the end matches no entry and nothing is read past n.
        if (pos + 1 + len > n) continue;
        bool same = true;
        // Only the input is lowered, which is why the table has to stay in lower case.
        for (size_t k = 0; k < len && same; ++k)
            same = std::tolower(static_cast<unsigned char>(s[pos + 1 + k])) == entity.spelling[k];
        if (!same) continue;
        out += entity.value;
        return pos + 1 + len;
    }
    return std::nullopt;
}

// Answers the digit's value, -1 for a character that ends the digits, or -2 for a letter that
// makes a decimal reference undecodable at once.
int digitValue(char c, bool hex) {
    if (c >= '0' && c <= '9') return c - '0';
    bool letter = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!letter) return -1;
    if (!hex) return -2;   // a hexadecimal letter in a decimal reference
    return 10 + (std::tolower(static_cast<unsigned char>(c)) - 'a');
}

std::optional<size_t> decodeNumeric(const char* s, size_t n, size_t pos, std::string& out) {
    size_t i = pos + 2;   // behind "&#"
    // Only a small x selects hexadecimal. In "&#X41;" the X ends the digits immediately, and the
    // missing ';' makes the reference undecodable.
    bool hex = i < n && s[i] == 'x';
    if (hex) ++i;
    uint32_t value = 0;
    size_t digits = 0;
    bool tooLarge = false;
    for (; i < n; ++i) {
        int d = digitValue(s[i], hex);
        if (d == -2) return std::nullopt;
        if (d < 0) break;
        // For "&#x41;" the value goes 4, then 4 * 16 + 1 = 65, which is 'A'.
        value = value * (hex ? 16 : 10) + static_cast<uint32_t>(d);
        // The flag must stick, because further digits may wrap the 32-bit value back into range.
        // The first excess is always noticed, as 0x10FFFF * 16 + 15 still fits.
        tooLarge = tooLarge || value > kMaxCodePoint;
        ++digits;
    }
    if (i >= n || s[i] != ';') return std::nullopt;
    // Reached only when the ';' follows directly, as in "&#;" or "&#x;"; without the ';' the
    // reference was already given up above.
    if (digits == 0)
        throw XmlResultSet::ParseException("Fehler beim Aufloesen einer XML-Entitaet: Zeichen #" +
                                           std::to_string(value) + " nicht zulaessig bei ");
    // Not a Unicode scalar value: undecodable like any broken reference.
    if (tooLarge || value == 0 || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    utf8str::appendCodePoint(out, value);
    return i + 1;
}

} // namespace

std::string decodeEntities(const char* start, size_t length) {
    std::string out;
    if (start == nullptr || length == 0) return out;
    out.reserve(length);
    size_t pos = 0;
    while (pos < length) {
        const void* found = std::memchr(start + pos, '&', length - pos);
        if (found == nullptr) {
            out.append(start + pos, length - pos);
            break;
        }
        size_t amp = static_cast<size_t>(static_cast<const char*>(found) - start);
        out.append(start + pos, amp - pos);
        // A '&' as the last character begins no reference, and the check also guards the look at
        // the next character below.
        if (amp + 1 >= length) return std::string();
        std::optional<size_t> next = start[amp + 1] == '#' ? decodeNumeric(start, length, amp, out)
                                                           : decodeNamed(start, length, amp, out);
        if (!next) return std::string();
        pos = *next;
    }
    return out;
}

std::string& removeComments(std::string& text) {
    // Write position of the compaction, never ahead of i, so no unread character is overwritten.
    // "a<!--b-->c" leaves "ac" with kept at 2.
    size_t kept = 0;
    bool inComment = false;
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 4, "<!--") == 0) {
            inComment = true;
            i += 4;
            continue;
        }
        char c = text[i];
        if (inComment) {
            // Nothing is written while inside a comment, so the two characters looked back at are
            // still those of the input.
            if (c == '>' && i >= 2 && text[i - 1] == '-' && text[i - 2] == '-') inComment = false;
        } else {
            text[kept++] = c;
        }
        ++i;
    }
    text.resize(kept);
    return text;
}

std::string attributeValueText(const std::string& text) { return attributeValueText(text, XmlVersion::V1_0); }

std::string attributeValueText(const std::string& text, XmlVersion version) {
    static const AsciiEntities entities = asciiEntities(
        {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\t', "&#9;"}, {'\n', "&#10;"}, {'\r', "&#13;"}});
    std::string out;
    out.reserve(text.size());
    appendEscaped(out, text, entities, version);
    return out;
}

} // namespace oska::util::xml
