#include "tools/oskahost/PdfName.h"

#include <gtest/gtest.h>

namespace oska::oskahost {
namespace {

TEST(PdfName, ShownAsUtf8)
{
    struct Case {
        const char* written;
        const char* shown;
    };
    const Case cases[] = {
        {"", ""},
        {"X:\\out\\print_T1.pdf", "X:\\out\\print_T1.pdf"},
        // the ticket in Windows-1252: Ü, the euro sign, a right quote
        {"print_\xDC" "1.pdf", "print_\xC3\x9C" "1.pdf"},
        {"a_\x80\x92.pdf", "a_\xE2\x82\xAC\xE2\x80\x99.pdf"},
        // the folder in UTF-8 and the ticket in Windows-1252, in one name
        {"\\tmp\\\xC3\x96l\\u_\xDC" "1.pdf", "\\tmp\\\xC3\x96l\\u_\xC3\x9C" "1.pdf"},
        {"\xE2\x9C\x93_\xE4", "\xE2\x9C\x93_\xC3\xA4"},
        // a lead byte without its continuation, at the end and before ASCII
        {"T\xC3", "T\xC3\x83"},
        {"\xE4x", "\xC3\xA4x"},
        // a byte that Windows-1252 leaves unused
        {"a\x81" "b", "a\xEF\xBF\xBD" "b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pdfNameAsUtf8(c.written), c.shown) << c.written;
}

} // namespace
} // namespace oska::oskahost
