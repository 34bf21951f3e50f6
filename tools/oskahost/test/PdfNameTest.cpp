#include "tools/oskahost/PdfName.h"

#include <gtest/gtest.h>

namespace oska::oskahost {
namespace {

TEST(PdfName, TheConfiguredPathStaysTheTicketIsReadAsWindows1252)
{
    struct Case {
        const char* configured;
        const char* written;
        const char* shown;
    };
    const Case cases[] = {
        {"", "", ""},
        // one block: the configured path alone, UTF-8 folder and all
        {"/tmp/\xC3\x96l/print.pdf", "\\tmp\\\xC3\x96l\\print.pdf", "\\tmp\\\xC3\x96l\\print.pdf"},
        // the ticket in Windows-1252: Ü, the euro sign, a right quote
        {"print.pdf", "print_\xDC" "1.pdf", "print_\xC3\x9C" "1.pdf"},
        {"a.pdf", "a_\x80\x92.pdf", "a_\xE2\x82\xAC\xE2\x80\x99.pdf"},
        // the folder in UTF-8 and the ticket in Windows-1252, in one name
        {"/tmp/\xC3\x96l/u.pdf", "\\tmp\\\xC3\x96l\\u_\xDC" "1.pdf", "\\tmp\\\xC3\x96l\\u_\xC3\x9C" "1.pdf"},
        {"\xE2\x9C\x93.pdf", "\xE2\x9C\x93_\xE4.pdf", "\xE2\x9C\x93_\xC3\xA4.pdf"},
        // a folder given with a separator at its end
        {"\xC3\x96l//\xC3\xA4.pdf", "\xC3\x96l\\\xC3\xA4_\xFC.pdf", "\xC3\x96l\\\xC3\xA4_\xC3\xBC.pdf"},
        // tickets ü and Ã¼: the second one's bytes are valid UTF-8 as well, but not its code page
        {"d/t.pdf", "d\\t_\xFC.pdf", "d\\t_\xC3\xBC.pdf"},
        {"d/t.pdf", "d\\t_\xC3\xBC.pdf", "d\\t_\xC3\x83\xC2\xBC.pdf"},
        // the ticket where the path marks it, as often as it does
        {"x/%t.pdf", "x\\\xE4.pdf", "x\\\xC3\xA4.pdf"},
        {"\xC3\xB6%t-%t", "\xC3\xB6\xC3\xBC-\xC3\xBC", "\xC3\xB6\xC3\x83\xC2\xBC-\xC3\x83\xC2\xBC"},
        // a byte that Windows-1252 leaves unused
        {"a.pdf", "a_\x81" "b.pdf", "a_\xEF\xBF\xBD" "b.pdf"},
        // a name not built from the configured path is read as Windows-1252 as a whole
        {"a.pdf", "\xC3\xBC", "\xC3\x83\xC2\xBC"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pdfNameAsUtf8(c.written, c.configured), c.shown) << c.written;
}

} // namespace
} // namespace oska::oskahost
