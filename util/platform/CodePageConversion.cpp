/*
 * Converts text one code point at a time between UTF-8 and UTF-16; malformed UTF-8 ends the
 * conversion with an error, whereas a lone surrogate is replaced and the conversion goes on.
 */
#include "util/platform/CodePageConversion.h"

#include "util/platform/WindowsErrorCodes.h"
#include "util/utf8str/AppendCodePoint.h"
#include "util/utf8str/Utf8Sequence.h"

namespace oska::util::platform {

uint32_t utf8ToUtf16(const std::string& in, std::u16string& out) {
    out.clear();
    const auto* s = reinterpret_cast<const unsigned char*>(in.data());
    size_t n = in.size();
    for (size_t i = 0; i < n;) {
        const long length = utf8str::wellFormedSequenceAt(s, n, i);
        // The units converted so far stay in out, so it holds usable text only when the result is
        // kErrorSuccess.
        if (length < 0) return kErrorNoUnicodeTranslation;
        // Well formed: the lead byte's payload, then six bits per continuation byte.
        const int extra = static_cast<int>(length) - 1;
        // For E2 82 AC extra is 2, the mask 0x0F leaves 2, and the two continuation bytes make it
        // 0x20AC.
        uint32_t cp = extra == 0 ? s[i] : s[i] & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (s[i + k] & 0x3F);
        if (cp >= 0x10000) {
            // U+1F600 becomes 0xF600 here, which splits into D83D and DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += static_cast<size_t>(extra) + 1;
    }
    return kErrorSuccess;
}

uint32_t utf16ToUtf8(const char16_t* in, std::string& out, bool& usedDefaultChar) {
    out.clear();
    usedDefaultChar = false;
    if (in == nullptr) return kErrorSuccess;
    for (const char16_t* p = in; *p != 0; ++p) {
        uint32_t unit = *p;
        // Reading p[1] stays in bounds: at worst it is the terminating zero, which fails the range
        // test.
        if (unit >= 0xD800 && unit <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
            utf8str::appendCodePoint(out, 0x10000 + ((unit - 0xD800) << 10) + (p[1] - 0xDC00));
            ++p;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            utf8str::appendCodePoint(out, 0xFFFD);
            usedDefaultChar = true;
        } else {
            utf8str::appendCodePoint(out, unit);
        }
    }
    return kErrorSuccess;
}

} // namespace oska::util::platform
