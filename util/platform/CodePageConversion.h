#pragma once

#include <cstdint>
#include <string>

// The code page of the file API is UTF-8 here; these are its conversions.
namespace oska::util::platform {

// Fails with kErrorNoUnicodeTranslation on malformed or overlong input.
uint32_t utf8ToUtf16(const std::string& in, std::u16string& out);
// Writes U+FFFD for an unpaired surrogate and reports it through usedDefaultChar.
uint32_t utf16ToUtf8(const char16_t* in, std::string& out, bool& usedDefaultChar);

} // namespace oska::util::platform
