#include "tools/oskahost/EnvelopeBlocks.h"

#include "util/xml/XmlAttributeBound.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/TransService.hpp>

#include <memory>
#include <new>
#include <optional>
#include <utility>

namespace oska::oskahost {
namespace {

using namespace xercesc;

std::string utf8(const XMLCh* text)
{
    TranscodeToStr t(text, "UTF-8");
    return std::string(reinterpret_cast<const char*>(t.str()), t.length());
}

// Thrown to end the parse where the plug-in ends its own: each further level would cost
// the parser more than the one before.
struct TooDeep {};

// Thrown at a document type declaration, which the plug-in refuses: an entity declared in it
// could hold markup that no scan of the bytes sees, such as a crowded start tag written with "&#60;".
struct HasDocumentType {};

// The levels of the path the plug-in reads: Sorvik, DatenTeil, Nutzdatenblock, NutzdatenHeader,
// NutzdatenTicket.
enum Level : std::size_t { ROOT = 1, DATEN_TEIL, BLOCK, HEADER, TICKET };

struct Block {
    std::string ticket;
    std::size_t headers = 0;
    std::size_t ticketsInFirstHeader = 0;
};

class BlockReader : public DefaultHandler {
public:
    explicit BlockReader(std::size_t maxDepth) : maxDepth_(maxDepth) {}

    void startDTD(const XMLCh*, const XMLCh*, const XMLCh*) override { throw HasDocumentType{}; }
    void startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) override
    {
        if (*prefix == 0)
            pendingDefault_ = utf8(uri);
    }
    void startElement(const XMLCh* uri, const XMLCh* localname, const XMLCh*, const Attributes&) override
    {
        if (++depth_ > maxDepth_)
            throw TooDeep{};
        const bool declaresDefault = pendingDefault_.has_value();
        if (declaresDefault)
            defaults_.emplace_back(depth_, *std::exchange(pendingDefault_, std::nullopt));
        // Inside the elements the plug-in reads only the ticket's own text counts.
        if (depth_ != readDepth_ + 1)
            return;
        const std::string name = utf8(localname);
        if (depth_ == ROOT && name == "Sorvik") {
            readDepth_ = ROOT;
        } else if (depth_ == DATEN_TEIL && name == "DatenTeil" && ++datenTeile == 1) {
            readDepth_ = DATEN_TEIL;
            // The blocks written back are unprefixed: they stay in the envelope's namespace only
            // where that is the default namespace inside DatenTeil, declared on it or above it.
            const std::string ns = utf8(uri);
            if ((defaults_.empty() ? std::string() : defaults_.back().second) != ns)
                datenTeilNamespaceToDeclare = ns;
        } else if (depth_ == BLOCK && name == "Nutzdatenblock") {
            blocks.emplace_back();
            readDepth_ = BLOCK;
        } else if (depth_ == HEADER && name == "NutzdatenHeader" && ++blocks.back().headers == 1) {
            readDepth_ = HEADER;
        } else if (depth_ == TICKET && name == "NutzdatenTicket" && ++blocks.back().ticketsInFirstHeader == 1) {
            readDepth_ = TICKET;
        }
    }
    void endElement(const XMLCh*, const XMLCh*, const XMLCh*) override
    {
        if (!defaults_.empty() && defaults_.back().first == depth_)
            defaults_.pop_back();
        if (depth_-- == readDepth_)
            --readDepth_;
    }
    void characters(const XMLCh* chars, const XMLSize_t) override
    {
        // The ticket's own text, not that of an element inside it.
        if (readDepth_ == TICKET && depth_ == TICKET)
            blocks.back().ticket += utf8(chars);
    }

    std::vector<Block> blocks;
    std::size_t datenTeile = 0;
    std::string datenTeilNamespaceToDeclare;

private:
    std::size_t maxDepth_;
    std::size_t depth_ = 0;
    std::size_t readDepth_ = 0;  // the deepest open element on the plug-in's path
    // The default namespace declarations of the open elements, with the depth of each.
    std::vector<std::pair<std::size_t, std::string>> defaults_;
    std::optional<std::string> pendingDefault_;
};

EnvelopeBlocks described(const BlockReader& reader)
{
    EnvelopeBlocks result;
    result.datenTeilNamespaceToDeclare = reader.datenTeilNamespaceToDeclare;
    if (reader.datenTeile > 1)
        result.unread.push_back("the envelope holds " + std::to_string(reader.datenTeile) +
                                " DatenTeil elements; the plug-in reads only the first");
    for (std::size_t i = 0; i < reader.blocks.size(); ++i) {
        const Block& b = reader.blocks[i];
        result.tickets.push_back(b.ticket);
        const std::string block = "Nutzdatenblock " + std::to_string(i + 1);
        if (b.headers > 1)
            result.unread.push_back(block + " holds " + std::to_string(b.headers) +
                                    " NutzdatenHeader elements; the plug-in reads only the first");
        if (b.ticketsInFirstHeader > 1)
            result.unread.push_back("the NutzdatenHeader of " + block + " holds " +
                                    std::to_string(b.ticketsInFirstHeader) +
                                    " NutzdatenTicket elements; the plug-in reads only the first");
    }
    return result;
}

} // namespace

EnvelopeBlocks envelopeBlocks(const std::string& envelope)
{
    // Read as the plug-in reads it, as UTF-8 without a document type: then the parser sees the
    // bytes that the bound counts. A crowded element is refused by the plug-in's reader before
    // its parse, as a parse of it would take time that grows with the square.
    if (util::xml::findCrowdedStartTag(envelope.data(), envelope.size(), util::xml::kMaxAttributesPerElement))
        return EnvelopeBlocks();
    try {
        std::unique_ptr<SAX2XMLReader> reader(XMLReaderFactory::createXMLReader());
        reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
        reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
        // Nothing outside the text is fetched: no external DTD, no external entities.
        reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
        reader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
        BlockReader blocks(ENVELOPE_MAX_DEPTH);
        reader->setContentHandler(&blocks);
        reader->setErrorHandler(&blocks);
        reader->setLexicalHandler(&blocks);
        MemBufInputSource source(reinterpret_cast<const XMLByte*>(envelope.data()), envelope.size(), "envelope");
        source.setEncoding(XMLUni::fgUTF8EncodingString);
        try {
            reader->parse(source);
        } catch (const OutOfMemoryException&) {
            throw;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (...) {
            // The plug-in reports what is wrong with the text; the host keeps the blocks it saw.
        }
        return described(blocks);
    } catch (const OutOfMemoryException&) {
        // Not a fault of the text: the host is out of memory.
        throw std::bad_alloc();
    }
}

void warnAboutUnread(const EnvelopeBlocks& blocks, std::ostream& err)
{
    for (const std::string& note : blocks.unread)
        err << "oskahost: warning: " << note << "\n";
}

} // namespace oska::oskahost
