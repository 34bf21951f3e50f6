#include "util/platform/CodePageConversion.h"

#include "util/platform/WindowsErrorCodes.h"
#include "util/utf8str/AppendCodePoint.h"

namespace oska::util::platform {

uint32_t utf8ToUtf16(const std::string& in, std::u16string& out) {
    out.clear();
    const auto* s = reinterpret_cast<const unsigned char*>(in.data());
    size_t n = in.size();
    for (size_t i = 0; i < n;) {
        unsigned char lead = s[i];
        int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0 || n - i <= static_cast<size_t>(extra)) return kErrorNoUnicodeTranslation;
        uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) return kErrorNoUnicodeTranslation;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        static constexpr uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kErrorNoUnicodeTranslation;
        if (cp >= 0x10000) {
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
