// The utility XML reader alone: a tree of path queries (plain, positional, attribute and
// "//" steps) over the bytes, with and without a nesting limit, and a transformation.

#include "comp/oskayuq2/payload/NutzdatenIO.h"
#include "fuzz/FuzzSupport.h"
#include "util/xml/XmlReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    using namespace oska::util::xml;
    oska::fuzz::environment();
    static const XPathQuery queries = [] {
        XPathQuery root = oska::yuq2::envelopeQueries();  // the plug-in's envelope reader's, and more
        root.addChild(XPathQuery("//Info", XPathQuery::kUnlimited));
        root.addChild(XPathQuery("Sorvik//Nutzdaten//@version", 3));
        root.addChild(XPathQuery("/Sorvik[1]/DatenTeil[1]", 1));
        return root;
    }();
    if (size == 0)
        return 0;
    // The first byte picks the limit, the rest is the document.
    const char* buffer = reinterpret_cast<const char*>(data) + 1;
    const std::size_t length = size - 1;
    XmlReaderContext context;
    context.maxDepth = data[0] % 2 == 0 ? 0 : 17;
    const XmlResultSet result = XmlReader::read(buffer, length, queries, "", &context, data[0] % 3 == 0 ? "UTF-8" : "");
    try {
        for (const XmlResultSet& block : result.getSubResults("/Sorvik[1]/DatenTeil[1]/Nutzdatenblock")) {
            for (const XmlResultSet& header : block.getSubResults("NutzdatenHeader")) {
                header.getValue("NutzdatenTicket[1]");
                header.getValues("Zusatz/Info");
            }
            const char* start = nullptr;
            std::size_t laenge = 0;
            block.getElementRange(block.indexOf("Nutzdaten"), 0, start, laenge);
        }
        result.getValues("//Info");
    } catch (const XmlResultSet::ParseException&) {
        // A value that does not decode: the reader's own error.
    }
    try {
        XmlReader::transform(buffer, length, "//Info", "x");
    } catch (const std::runtime_error&) {
        // A document that does not read.
    }
    return 0;
}
