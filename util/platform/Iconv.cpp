/*
 * Opens iconv descriptors as owning pointers, so that each one opened successfully is closed once.
 */
#include "util/platform/Iconv.h"

#include <iconv.h>

namespace oska::util::platform {

void IconvCloser::operator()(void* descriptor) const { ::iconv_close(static_cast<iconv_t>(descriptor)); }

Iconv openIconv(const char* to, const char* from)
{
    const iconv_t descriptor = ::iconv_open(to, from);
    // iconv_open reports failure as -1, not null; an unconverted -1 would reach iconv_close.
    if (descriptor == reinterpret_cast<iconv_t>(-1))
        return Iconv();
    return Iconv(descriptor);
}

} // namespace oska::util::platform
