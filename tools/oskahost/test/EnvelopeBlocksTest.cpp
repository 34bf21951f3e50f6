#include "tools/oskahost/EnvelopeBlocks.h"

#include <gtest/gtest.h>
#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <iconv.h>

#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/oskahost/test/FailingAllocation.h"

namespace oska::oskahost {
namespace {

// The parser's own memory, kept apart from the failing allocations: a failure inside it leaves
// what it had allocated unreleased, which is the parser's, not the envelope reader's.
class ParserMemory : public xercesc::MemoryManager {
public:
    xercesc::MemoryManager* getExceptionMemoryManager() override { return this; }
    void* allocate(XMLSize_t size) override
    {
        if (void* memory = std::malloc(size != 0 ? size : 1))
            return memory;
        throw xercesc::OutOfMemoryException();
    }
    void deallocate(void* memory) override { std::free(memory); }
};

class EnvelopeBlocksTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static ParserMemory parserMemory;
        xercesc::XMLPlatformUtils::Initialize(xercesc::XMLUni::fgXercescDefaultLocale, nullptr, nullptr, &parserMemory);
    }
    static void TearDownTestSuite() { xercesc::XMLPlatformUtils::Terminate(); }
};

std::string envelope(const std::string& firstTicket)
{
    const std::string block = "<Nutzdatenblock><NutzdatenHeader><NutzdatenTicket>";
    return "<Sorvik><DatenTeil>" + block + firstTicket + "</NutzdatenTicket></NutzdatenHeader></Nutzdatenblock>" +
           block + "T-2</NutzdatenTicket></NutzdatenHeader></Nutzdatenblock></DatenTeil></Sorvik>";
}

// The ticket is the ticket element's own text, wherever it stands between its children.
TEST_F(EnvelopeBlocksTest, TicketIsItsOwnTextOnly)
{
    const struct {
        const char* ticket;
        const char* read;
    } cases[] = {
        {"T-1", "T-1"},
        {"T-1<Notiz>not the ticket</Notiz>", "T-1"},
        {"T-<Notiz>x<Tiefer>y</Tiefer></Notiz>1", "T-1"},
        {"<Notiz>x</Notiz>", ""},
    };
    for (const auto& c : cases) {
        const EnvelopeBlocks blocks = envelopeBlocks(envelope(c.ticket));
        EXPECT_EQ(blocks.tickets, (std::vector<std::string>{c.read, "T-2"})) << c.ticket;
    }
}

// UTF-8 text in another encoding, as iconv writes it.
std::string encoded(const std::string& text, const char* encoding)
{
    const iconv_t convert = iconv_open(encoding, "UTF-8");
    if (convert == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("no conversion to ") + encoding);
    std::string out(4 * text.size() + 4, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    const std::size_t converted = iconv(convert, &in, &inLeft, &to, &outLeft);
    iconv_close(convert);
    if (converted == static_cast<std::size_t>(-1))
        throw std::runtime_error(std::string("cannot write the text in ") + encoding);
    out.resize(out.size() - outLeft);
    return out;
}

// An element with more attributes than the plug-in's reader takes, their names sharing a local
// part as the parser's slowest comparison needs; `nameEnd` follows each local name.
std::string crowdedTag(const std::string& nameEnd, char quote)
{
    std::string tag = "Crowd";
    for (int k = 0; k < 200; ++k) {
        const std::string p = "p" + std::to_string(k);
        tag += " xmlns:" + p + "=" + quote + "urn:" + p + quote + " " + p + ":a" + nameEnd + "=" + quote + "v" + quote;
    }
    return tag + "/";
}

std::string declared(const std::string& encoding, const std::string& rest)
{
    return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>" + rest;
}

// The blocks are read as the plug-in reads them, as UTF-8 without a document type, so the
// parser never sees a crowded element that the bound cannot count in the bytes: written in an
// entity's text with "&#60;", in UTF-16 with U+3E00 (a '>' byte) in each name, in EBCDIC.
TEST_F(EnvelopeBlocksTest, CrowdedElementHiddenFromTheBytesIsNotParsed)
{
    const std::string inEntity = declared("UTF-8", "<!DOCTYPE Sorvik [<!ENTITY crowd \"&#60;" + crowdedTag("", '\'') +
                                                       ">\">]>" + envelope("T-1&crowd;"));
    const std::string utf16 = encoded(declared("UTF-16", envelope("T-1<" + crowdedTag("\u3e00", '"') + ">")), "UTF-16");
    const std::string ebcdic = encoded(declared("IBM037", envelope("T-1<" + crowdedTag("", '"') + ">")), "IBM037");
    const struct {
        const char* shape;
        const std::string& text;
    } cases[] = {{"entity", inEntity}, {"UTF-16", utf16}, {"IBM037", ebcdic}};
    for (const auto& c : cases)
        EXPECT_EQ(envelopeBlocks(c.text).tickets, std::vector<std::string>()) << c.shape;
    // Read as the plug-in reads it, the same element in UTF-8 text is refused by the bound.
    EXPECT_EQ(envelopeBlocks(envelope("T-1<" + crowdedTag("", '"') + ">")).tickets, std::vector<std::string>());
    EXPECT_EQ(envelopeBlocks(declared("UTF-8", envelope("T-1"))).tickets, (std::vector<std::string>{"T-1", "T-2"}));
}

// Running out of memory while the blocks are read is not a fault of the text: it is thrown, never
// taken for the end of the blocks.
TEST_F(EnvelopeBlocksTest, RunningOutOfMemoryIsThrown)
{
    const std::string text = envelope("T-1");
    const std::vector<std::string> whole{"T-1", "T-2"};
    bool failed = false;
    for (long allowed = 0;; ++allowed) {
        test::failAllocationsAfter(allowed);
        try {
            const EnvelopeBlocks blocks = envelopeBlocks(text);
            test::failAllocationsAfter(-1);
            EXPECT_EQ(blocks.tickets, whole) << "with " << allowed << " allocations";
            break;
        } catch (const std::bad_alloc&) {
            test::failAllocationsAfter(-1);
            failed = true;
        }
    }
    EXPECT_TRUE(failed);
}

} // namespace
} // namespace oska::oskahost
