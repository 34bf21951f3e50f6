#pragma once
// iconv conversions that close themselves, and the code page PDF file names are written in.

#include <memory>

namespace oska::util::platform {

// The host's ANSI code page of file names, as iconv names it.
inline constexpr const char* kWindows1252 = "CP1252";

struct IconvCloser {
    void operator()(void* descriptor) const;
};

// An open iconv descriptor (an iconv_t); empty when iconv cannot convert between the two.
using Iconv = std::unique_ptr<void, IconvCloser>;

Iconv openIconv(const char* to, const char* from);

} // namespace oska::util::platform
