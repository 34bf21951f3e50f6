/*
 * Decodes UTF-8 in two layers: the lower one reads the byte structure of a sequence, the upper one
 * also rejects code points that are not allowed. Length and substring walk the text with the upper
 * layer, passing one position from call to call. They stop at the first failure, which is
 * essential because a truncated sequence does not move the position.
 */
#include "rules-runtime/core/support/RuntimeUtf8.h"

#include "util/utf8str/AppendCodePoint.h"

#include <limits>

namespace sorvikrules_52_0 {

namespace {

uint32_t fuehrendeEinsen(unsigned char b)
{
    uint32_t k = 0;
    while (k < 8 && (b & (0x80u >> k)) != 0) {
        ++k;
    }
    return k;
}

bool istGueltig(const Utf8Folge& f)
{
    // Indexed by sequence length, this rejects overlong forms: C0 80 decodes to 0, below the 0x80
    // that two bytes require.
    static constexpr uint32_t KLEINSTER_WERT[5] = {0, 0, 0x80, 0x800, 0x10000};
    return f.ok && f.codepoint >= KLEINSTER_WERT[f.laenge] && f.codepoint <= 0x10FFFF &&
           !(f.codepoint >= 0xD800 && f.codepoint <= 0xDFFF);
}

} // namespace

Utf8Folge dekodiereUtf8Folge(const std::string& text, std::size_t& position)
{
    if (position >= text.size()) {
        position = std::numeric_limits<std::size_t>::max();
        return {false, 0, 0};
    }
    const auto lead = static_cast<unsigned char>(text[position]);
    const uint32_t k = fuehrendeEinsen(lead);
    // Checked before the loop below reads text[position + i], so no read goes past the end.
    if (position + k > text.size()) {
        return {false, 0, 0};
    }
    if (k == 0) {
        ++position;
        return {true, 1, lead};
    }
    // One leading bit marks a continuation byte, and more than four start no valid sequence.
    // Skipping a single byte lets a caller resume at the next one.
    if (k == 1 || k > 4) {
        ++position;
        return {false, 1, 0};
    }
    // The mask keeps the payload of the lead byte. For E2 82 AC, k is 3 and the value grows from 2
    // over 0x82 to 0x20AC.
    uint32_t codepoint = lead & (0x7Fu >> k);
    bool ok = true;
    for (uint32_t i = 1; i < k; ++i) {
        const auto folge = static_cast<unsigned char>(text[position + i]);
        ok = ok && (folge & 0xC0u) == 0x80u;
        codepoint = (codepoint << 6) | (folge & 0x3Fu);
    }
    position += k;
    return {ok, k, codepoint};
}

Utf8Zeichen naechstesUtf8Zeichen(const std::string& text, std::size_t& position)
{
    const Utf8Folge f = dekodiereUtf8Folge(text, position);
    return {istGueltig(f), f.codepoint};
}

uint64_t utf8Laenge(const std::string& text)
{
    uint64_t anzahl = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        if (!naechstesUtf8Zeichen(text, position).ok) {
            return text.size();
        }
        ++anzahl;
    }
    return anzahl;
}

std::string utf8Teilstring(const std::string& text, std::size_t start, std::size_t anzahl)
{
    // The sum is capped, because a huge anzahl would otherwise wrap around to a small ende and cut
    // the result short.
    const std::size_t ende =
        anzahl > std::numeric_limits<std::size_t>::max() - start ? std::numeric_limits<std::size_t>::max() : start + anzahl;
    std::string ergebnis;
    std::size_t position = 0;
    for (std::size_t nummer = 0; nummer < ende && position < text.size(); ++nummer) {
        const Utf8Zeichen z = naechstesUtf8Zeichen(text, position);
        // Characters before start are decoded too, so an invalid sequence there yields U+FFFD
        // alone.
        if (!z.ok) {
            oska::util::utf8str::appendCodePoint(ergebnis, 0xFFFD);
            break;
        }
        if (nummer >= start) {
            oska::util::utf8str::appendCodePoint(ergebnis, z.codepoint);
        }
    }
    return ergebnis;
}

} // namespace sorvikrules_52_0
