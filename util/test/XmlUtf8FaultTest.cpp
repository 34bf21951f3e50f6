#include "util/xml/XmlUtf8Fault.h"

#include <gtest/gtest.h>

namespace {

using namespace oska::util::xml;

// A fault's offset counts from the document's first byte, a byte-order mark included, and
// the place of that offset is the fault's own.
TEST(XmlUtf8FaultTest, OffsetsCountFromTheDocumentsFirstByte)
{
    struct Case {
        std::string doc;
        std::size_t offset;
    };
    const Case cases[] = {
        {"<r>\n\xF5</r>", 4},
        {"\xEF\xBB\xBF<r>\n\xF5</r>", 7},
        {"\xEF\xBB\xBF<?xml version=\"1.1\"?><r>\xc2\x85" + std::string(1, '\0') + "</r>", 29},
    };
    for (const Case& c : cases) {
        const XmlDocumentStart start = readDocumentStart(c.doc.data(), c.doc.size());
        const std::optional<XmlUtf8Fault> fault = findUtf8Fault(c.doc.data(), c.doc.size(), start, "UTF-8");
        ASSERT_TRUE(fault) << c.doc;
        EXPECT_EQ(fault->offset, c.offset) << c.doc;
        const XmlPlace place = placeOf(c.doc.data(), c.doc.size(), start, fault->offset);
        EXPECT_EQ(place.line, fault->line) << c.doc;
        EXPECT_EQ(place.column, fault->column) << c.doc;
    }
}

} // namespace
