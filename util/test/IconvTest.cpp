// The self-closing iconv conversion shared by the plug-in and the command-line host.
#include "util/platform/Iconv.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace {

using namespace oska::util::platform;

// Takes the text by value because iconv wants a writable input pointer. Four output bytes for each
// input byte are enough here, since a Windows-1252 character needs at most three in UTF-8.
std::string convert(const Iconv& cd, std::string text)
{
    std::string out(text.size() * 4, '\0');
    char* in = text.data();
    char* to = out.data();
    std::size_t inLeft = text.size(), outLeft = out.size();
    if (::iconv(static_cast<iconv_t>(cd.get()), &in, &inLeft, &to, &outLeft) == static_cast<std::size_t>(-1))
        return "(failed)";
    // outLeft counts the unused bytes, so the difference is the length written.
    out.resize(out.size() - outLeft);
    return out;
}

TEST(Iconv, TheFileNameCodePageBothWays)
{
    const Iconv toCodePage = openIconv(kWindows1252, "UTF-8");
    const Iconv toUtf8 = openIconv("UTF-8", kWindows1252);
    ASSERT_TRUE(toCodePage && toUtf8);
    EXPECT_EQ(convert(toCodePage, "K\xC3\xB6ln \xE2\x82\xAC"), "K\xF6ln \x80");
    EXPECT_EQ(convert(toUtf8, "K\xF6ln \x80"), "K\xC3\xB6ln \xE2\x82\xAC");
}

// A failed open gives an object that tests as false; callers check it before use.
TEST(Iconv, AnUnknownCodePageOpensNothing) { EXPECT_FALSE(openIconv("NO-SUCH-CODE-PAGE", "UTF-8")); }

} // namespace
