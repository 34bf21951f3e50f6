/*
 * Copies text while swapping single characters for the caller's entities or for decimal
 * references. appendEscaped consults the entity table first, so an entity wins over a reference;
 * then mayNeedReference, a test of one byte, decides whether referenceLength has to look closer.
 * The input is taken as UTF-8 and is not validated.
 */
#include "util/xml/XmlTextEscape.h"

namespace oska::util::xml {

namespace {

void appendReference(std::string& out, unsigned codePoint)
{
    out += "&#";
    out += std::to_string(codePoint);
    out += ';';
}

// The length of the character at `at` when the version needs it written as a reference, else 0;
// `codePoint` is then its code point.
std::size_t referenceLength(std::string_view text, std::size_t at, XmlVersion version, unsigned& codePoint)
{
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
        codePoint = c;
        return 1;
    }
    if (version != XmlVersion::V1_1)
        return 0;
    // Gives 0 beyond the end, so a sequence that is cut off matches none of the patterns below.
    const auto next = [&](std::size_t k) {
        return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0u;
    };
    if (c == 0x7F) {
        codePoint = c;
        return 1;
    }
    // In this range the second byte equals the code point: 0xC2 0x85 is U+0085 and is written as
    // &#133;.
    if (c == 0xC2 && next(1) >= 0x80 && next(1) <= 0x9F) {
        codePoint = next(1);
        return 2;
    }
    if (c == 0xE2 && next(1) == 0x80 && next(2) == 0xA8) {
        codePoint = 0x2028;
        return 3;
    }
    return 0;
}

// Has to accept each first byte that referenceLength acts on, but may accept more: a tab or 0xC2
// 0xA9 passes here and then gets length 0.
bool mayNeedReference(unsigned char c, XmlVersion version)
{
    return c < 0x20 || (version == XmlVersion::V1_1 && (c == 0x7F || c == 0xC2 || c == 0xE2));
}

} // namespace

AsciiEntities asciiEntities(std::initializer_list<std::pair<char, const char*>> entries)
{
    // The empty braces set each slot to null, which appendEscaped takes as no entity.
    AsciiEntities table{};
    for (const auto& [c, entity] : entries)
        table[static_cast<unsigned char>(c) & 0x7F] = entity;
    return table;
}

void appendEscaped(std::string& out, std::string_view text, const AsciiEntities& entities, XmlVersion version)
{
    // Runs that need nothing are copied in one piece.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const char* entity = c < entities.size() ? entities[c] : nullptr;
        unsigned codePoint = 0;
        const std::size_t length =
            entity == nullptr && mayNeedReference(c, version) ? referenceLength(text, i, version, codePoint) : 0;
        if (entity == nullptr && length == 0) {
            ++i;
            continue;
        }
        out.append(text, run, i - run);
        if (entity != nullptr)
            out += entity;
        else
            appendReference(out, codePoint);
        i += entity != nullptr ? 1 : length;
        run = i;
    }
    out.append(text, run, std::string_view::npos);
}

} // namespace oska::util::xml
