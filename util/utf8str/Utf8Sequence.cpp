/*
 * Checks one UTF-8 sequence: the lead byte fixes how many bytes must follow and, for some leads,
 * narrows the range of the second byte. The position must lie inside the text, because the lead
 * byte is read without a bounds check.
 */
#include "util/utf8str/Utf8Sequence.h"

namespace oska::util::utf8str {

namespace {

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

} // namespace

long wellFormedSequenceAt(const unsigned char* text, std::size_t length, std::size_t at) {
    const unsigned char lead = text[at];
    if (lead < 0x80) return 1;
    std::size_t need = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2;
        // E0 with a second byte below A0 would encode a value that fits in two bytes; ED with one
        // above 9F would encode a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return -1;
    }
    for (std::size_t k = 1; k <= need; ++k) {
        // The text ends too early, so the bytes present are counted: E2 82 at the end gives -2.
        if (at + k >= length) return -static_cast<long>(length - at);
        const unsigned char b = text[at + k];
        const bool ok = k == 1 ? b >= low && b <= high : isContinuation(b);
        if (!ok) return -static_cast<long>(k + 1);
    }
    return static_cast<long>(need + 1);
}

} // namespace oska::util::utf8str
