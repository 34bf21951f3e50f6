#include "tools/oskahost/PdfName.h"

#include <iconv.h>

#include <memory>

#include "util/utf8str/Utf8Sequence.h"

namespace oska::oskahost {

namespace {

constexpr const char* REPLACEMENT = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence that starts at `at`, or 0 when none does.
std::size_t utf8SequenceAt(const std::string& text, std::size_t at)
{
    const long n = util::utf8str::wellFormedSequenceAt(reinterpret_cast<const unsigned char*>(text.data()),
                                                      text.size(), at);
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

struct IconvCloser {
    void operator()(void* cd) const { ::iconv_close(static_cast<iconv_t>(cd)); }
};

class Windows1252 {
public:
    Windows1252()
    {
        const iconv_t cd = ::iconv_open("UTF-8", "CP1252");
        if (cd != reinterpret_cast<iconv_t>(-1))
            cd_.reset(cd);
    }

    void append(char byte, std::string& text) const
    {
        char out[4];
        char* in = &byte;
        char* to = out;
        std::size_t inLeft = 1, outLeft = sizeof out;
        if (cd_ && ::iconv(static_cast<iconv_t>(cd_.get()), &in, &inLeft, &to, &outLeft) != static_cast<std::size_t>(-1))
            text.append(out, to);
        else
            text += REPLACEMENT;
    }

private:
    std::unique_ptr<void, IconvCloser> cd_;
};

} // namespace

std::string pdfNameAsUtf8(const std::string& written)
{
    std::string text;
    const Windows1252 codePage;
    for (std::size_t at = 0; at < written.size();) {
        if (const std::size_t n = utf8SequenceAt(written, at)) {
            text.append(written, at, n);
            at += n;
        } else {
            codePage.append(written[at++], text);
        }
    }
    return text;
}

} // namespace oska::oskahost
