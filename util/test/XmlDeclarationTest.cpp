#include "util/xml/XmlDeclaration.h"

#include <gtest/gtest.h>

namespace {

using namespace oska::util::xml;

// "<?xml version='1.0'" in UTF-16, big-endian, behind its mark.
const char kUtf16Declaration[] = "\xFE\xFF\0<\0?\0x\0m\0l\0 \0v\0e\0r\0s\0i\0o\0n\0=\0'\0\x31\0.\0\x30\0'";

// The start of a document as it is read before any parser decodes it.
TEST(XmlDeclarationTest, FormMarkAndNamesOfTheDocumentStart)
{
    struct Case {
        std::string doc;
        std::size_t mark;
        bool singleByte;
        std::optional<std::string> version;
        std::optional<std::string> encoding;
    };
    const Case cases[] = {
        {"<r/>", 0, true, std::nullopt, std::nullopt},
        {"<?xml version=\"1.0\"?><r/>", 0, true, "1.0", std::nullopt},
        {"\xEF\xBB\xBF<?xml version='1.1' encoding='utf-8'?>", 3, true, "1.1", "utf-8"},
        {"<?xml\r\n version = \"1.0\"\tencoding\n=\n\"ISO-8859-15\" standalone='yes'?>", 0, true, "1.0", "ISO-8859-15"},
        // Not in the form of the grammar: left to the parser.
        {"<?xml encoding=\"latin1\"?><r/>", 0, true, std::nullopt, std::nullopt},
        {"<?xml version=\"1.0\" encoding=latin1?>", 0, true, "1.0", std::nullopt},
        {"<?xml-stylesheet version=\"1.0\"?><r/>", 0, true, std::nullopt, std::nullopt},
        {"<?xml version=\"1.0\" encoding=\"\xC3\xA4\"?>", 0, true, "1.0", std::nullopt},
        {std::string(kUtf16Declaration, sizeof kUtf16Declaration - 1), 2, false, "1.0", std::nullopt},
        {std::string("\0\0\0<", 4), 0, false, std::nullopt, std::nullopt},
        {"\x4C\x6F\xA7\x94\x93\x40", 0, false, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const XmlDocumentStart start = readDocumentStart(c.doc.data(), c.doc.size());
        EXPECT_EQ(start.markLength, c.mark) << c.doc;
        EXPECT_EQ(start.singleByteForm, c.singleByte) << c.doc;
        EXPECT_EQ(start.version, c.version) << c.doc;
        EXPECT_EQ(start.encoding, c.encoding) << c.doc;
    }
}

// The parser takes a version of any text that begins with "1." and reads on (the fuzzer found
// one that ran over the declaration's end); where such a version leaves '1.' [0-9]+ is kept.
// What the parser refuses itself is left to it, so its message stays.
TEST(XmlDeclarationTest, WhereAVersionThatTheParserTakesLeavesTheGrammar)
{
    struct Case {
        std::string doc;
        std::optional<std::size_t> fault;
    };
    const Case cases[] = {
        {"<?xml version=\"1.0\"?><r/>", std::nullopt},
        {"\xEF\xBB\xBF<?xml version='1.1' encoding='utf-8'?>", std::nullopt},
        {"<?xml\r\n version = \"1.10\"\tencoding\n=\n\"ISO-8859-15\" standalone='no' ?>", std::nullopt},
        {"<?xml version=\"1.5\"?>", std::nullopt},
        {"<?xml version=\"1.>\n<a>1</a0\" encoding=\"UTF-8\"?><r/>", 17},
        {"<?xml version=\"1.\"?>", 17},
        {"<?xml version=\"1.0'?><r a=\"x\"/>", 18},
        {"\xEF\xBB\xBF<?xml version=\"1.0 \"?>", 21},
        // Refused by the parser with its own message.
        {"<r/>", std::nullopt},
        {"<?xml version=\"1\"?>", std::nullopt},
        {"<?xml version=\"2.0\"?>", std::nullopt},
        {"<?xml version=\" 1.0\"?>", std::nullopt},
        {"<?xml encoding=\"UTF-8\"?>", std::nullopt},
        {"<?xml version=1.0?>", std::nullopt},
        {"<?xml version=\"1.>", std::nullopt},
        {"<?xml-stylesheet version=\"1.x\"?><r/>", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readDocumentStart(c.doc.data(), c.doc.size()).versionFault, c.fault) << c.doc;
    // In a form of more bytes a character, the parser reads the declaration itself.
    EXPECT_EQ(readDocumentStart(kUtf16Declaration, sizeof kUtf16Declaration - 1).versionFault, std::nullopt);
}

TEST(XmlDeclarationTest, WhetherTheParserDecodesUtf8)
{
    const XmlDocumentStart undeclared = readDocumentStart("<r/>", 4);
    const std::string latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
    const XmlDocumentStart declaredLatin1 = readDocumentStart(latin1.data(), latin1.size());
    const XmlDocumentStart utf16 = readDocumentStart("\xFF\xFE<\0", 4);
    EXPECT_TRUE(decodesAsUtf8(undeclared, ""));
    EXPECT_FALSE(decodesAsUtf8(declaredLatin1, ""));
    EXPECT_TRUE(decodesAsUtf8(declaredLatin1, " utf-8 ")) << "told to, the parser decodes UTF-8 whatever is declared";
    EXPECT_FALSE(decodesAsUtf8(undeclared, "ISO-8859-1"));
    EXPECT_FALSE(decodesAsUtf8(utf16, ""));
    EXPECT_TRUE(decodesAsUtf8(utf16, "UTF-8"));
    EXPECT_EQ(utf8TextStart(utf16), 0u) << "told to read UTF-8, the mark is text";
    EXPECT_TRUE(isUtf8Name("UTF8"));
}

} // namespace
