#include "tools/oskahost/EnvelopeBlocks.h"

#include <gtest/gtest.h>
#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <cstdlib>
#include <new>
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
