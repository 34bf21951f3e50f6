// Text conversion, the encoding check and the transformation table.
#include "util/xml/XmlEncodingHandler.h"
#include "util/xml/XmlTransformation.h"
#include "util/xml/XmlTranscoding.h"
#include "XercesTestSupport.h"

#include <stdexcept>

namespace {

using namespace oska::util::xml;

class XmlTranscodingTest : public XercesTest {};

TEST_F(XmlTranscodingTest, RoundTripThroughXmlCh) {
    XmlTranscoderPtr utf8 = makeUtf8Converter();
    ASSERT_TRUE(utf8);
    // The last literal is split because "\xACB" would be read as one hex escape that swallows the
    // B.
    const std::string text = "A\xC3\xA4\xE2\x82\xAC" "B";
    XmlChString wide = toXmlCh(text, utf8);
    // The two bytes C3 A4 have become the single unit 0xE4, so indices into the wide text count
    // units, not UTF-8 bytes.
    EXPECT_EQ(wide.get()[1], 0xE4);
    EXPECT_EQ(toUtf8(wide.get(), utf8, TranscodeFailureMode::Throw), text);
    // The length argument also counts wide units: two of them, A and U+00E4, give three bytes of
    // UTF-8.
    EXPECT_EQ(toUtf8(wide.get(), 2, utf8, TranscodeFailureMode::Throw), "A\xC3\xA4");
    EXPECT_EQ(toUtf8(wide.get(), 0, utf8, TranscodeFailureMode::Throw), "");
    EXPECT_EQ(toUtf8(nullptr, utf8, TranscodeFailureMode::Throw), "");
    EXPECT_EQ(toUtf8(toXmlCh("", utf8).get(), XmlTranscoderPtr(), TranscodeFailureMode::Throw), "")
        << "an empty text never asks the converter";
    EXPECT_FALSE(makeUtf8Converter(ConverterKind::EmptyName));
}

TEST_F(XmlTranscodingTest, FailureModes) {
    XmlTranscoderPtr utf8 = makeUtf8Converter();
    XmlTranscoderPtr ascii = makeConverter("US-ASCII", 128);
    ASSERT_TRUE(ascii);
    XmlChString wide = toXmlCh("A\xC3\xA4" "B", utf8);
    // US-ASCII has no U+00E4, and the one unit becomes one "?" while its neighbours A and B are
    // kept.
    EXPECT_EQ(toUtf8(wide.get(), ascii, TranscodeFailureMode::Replace), "A?B");
    EXPECT_EQ(toUtf8(wide.get(), ascii, TranscodeFailureMode::Empty), "");
    try {
        toUtf8(wide.get(), ascii, TranscodeFailureMode::Throw);
        // Reached only when no exception came; without it the test would pass on a silent return.
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        // With start position 0, rfind can match only at the very beginning, so a result of 0
        // means that the message starts with this text.
        EXPECT_EQ(std::string(e.what()).rfind("Fehler beim Transkodieren von Unicode: \"", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find("\" Fehlercode: "), std::string::npos);
    }
}

TEST_F(XmlTranscodingTest, EncodingHandlerComparesDeclaredWithExpected) {
    XmlTranscoderPtr utf8 = makeUtf8Converter();
    // The last two fields hold what the handler must report after XMLDecl, whether or not the
    // declaration was accepted.
    struct Case { const char* expected; const char* declared; bool accepted; const char* encoding; bool declaredFlag; };
    // Letter case and surrounding blanks do not count in the comparison, yet getEncoding must
    // return the declared text as written, blanks included.
    const Case cases[] = {
        {"UTF-8", "utf-8", true, "utf-8", true},
        {"UTF-8", " utf-8 ", true, " utf-8 ", true},
        {"UTF-8", "", true, "UTF-8", false},
        {"", "ISO-8859-1", true, "UTF-8", true},
        {"UTF-8", "ISO-8859-15", false, "ISO-8859-15", true},
    };
    for (const Case& c : cases) {
        XmlEncodingHandler handler(c.expected, utf8);
        XmlChString version = toXmlCh("1.0", utf8);
        XmlChString declared = toXmlCh(c.declared, utf8);
        try {
            handler.XMLDecl(version.get(), declared.get(), nullptr, nullptr);
            EXPECT_TRUE(c.accepted) << c.declared;
        } catch (const WrongEncodingException& e) {
            EXPECT_FALSE(c.accepted) << c.declared;
            // The names can be fixed here because the last row is the only one that is refused.
            EXPECT_STREQ(e.what(),
                         "Falsches Encoding der XML-Daten: \"ISO-8859-15\". Erwartetes Encoding ist \"UTF-8\"");
        }
        // Checked after a throw as well: the refused row still expects "ISO-8859-15" and a set
        // flag, so the handler has to store the declaration before it throws.
        EXPECT_EQ(handler.getEncoding(), c.encoding) << c.declared;
        EXPECT_EQ(handler.isEncodingDeclared(), c.declaredFlag) << c.declared;
    }
}

class CountingFunction : public ITransformationFunction {
public:
    // Keeps a reference, so the counter must outlive the object; the test declares it outside the
    // inner block for that reason.
    explicit CountingFunction(int& destroyed) : destroyed_(destroyed) {}
    ~CountingFunction() override { ++destroyed_; }
    std::string transform(const std::string& source) override { return "[" + source + "]"; }

private:
    int& destroyed_;
};

TEST(XmlTransformationTable, EntriesRangesAndOwnership) {
    int destroyed = 0;
    {
        // Declared before the table and therefore destroyed after it, so the table never holds a
        // pointer to a dead function.
        CountingFunction outside(destroyed);
        XmlTransformationTable table;
        // Each add returns the index of its entry, and a path added twice gets two entries, 0 and
        // 1.
        EXPECT_EQ(table.addStaticTransformation("/r/a", "x"), 0u);
        EXPECT_EQ(table.addTransformation("/r/a", &outside), 1u);
        EXPECT_EQ(table.getEntries()[0].second->transform("anything"), "x");
        table.addRange(0, {3, 1});
        table.addRange(1, {9, 2});
        // No entry 7 exists; the call must neither fail nor disturb the ranges checked below.
        table.addRange(7, {1, 1});
        // Looking up by path finds the first of the two equal paths, hence {3, 1}; the second
        // entry's ranges are reached by index 1.
        EXPECT_EQ(table.getRanges("/r/a"), (std::vector<OutputRange> {{3, 1}}));
        EXPECT_EQ(table.getRanges(1), (std::vector<OutputRange> {{9, 2}}));
        EXPECT_TRUE(table.getRanges(5).empty());
        EXPECT_TRUE(table.getRanges("/none").empty());
    }
    EXPECT_EQ(destroyed, 1) << "the caller's function is destroyed by the caller only";
}

} // namespace
